#include "app/ownership/kesu_sahiplik.h"
#include "app/ownership/makine_kimligi.h"

#include "tests/destek/denetleyici_duzenegi.h"

namespace vek {
namespace {

using test::bekle;

struct SabitKaynak : DonanimKaynagi {
  void oku(std::function<void(DonanimBilgisi)> bitti) override {
    DonanimBilgisi b;
    b.seri = "SERI1";
    b.uretici = "apple";
    bitti(b);
  }
};

// Answers every question with the next scripted answer (none when out of them).
struct SahteSahiplik : KesuSahiplik {
  SahteSahiplik(Saat& s) : KesuSahiplik(QUrl(), s, nullptr) {}
  std::vector<std::optional<Json>> cevaplar;
  int soru = 0;
  void sor(const QString&, const QString&, const Json&,
           std::function<void(std::optional<Json>)> c) override {
    ++soru;
    if (cevaplar.empty()) return c(std::nullopt);
    auto x = cevaplar.front();
    cevaplar.erase(cevaplar.begin());
    c(x);
  }
};

class SahiplikTest : public test::DenetleyiciDuzenegi {
 protected:
  void kur(std::vector<std::optional<Json>> cevaplar) {
    sahiplik_.cevaplar = std::move(cevaplar);
    ayar_.anahtar = "koltuk-anahtari";
    baslat([this](AnaEkranHizmetleri& h) {
      h.makineKimligiServisi = &kimlik_;
      h.sahiplik = &sahiplik_;
    });
  }
  int gunlukSay(const QString& s) const { return static_cast<int>(gunluk().filter(s).size()); }

  MakineKimligi kimlik_{std::make_unique<SabitKaynak>(), nullptr, "masa-1"};
  SahteSahiplik sahiplik_{saat_};
};

TEST_F(SahiplikTest, CalintiBirKezKilitlerSonraAcilir) {
  bagla();  // paired by code, connected
  s_->bitir();
  kur({Json{{"durum", "calinti"}, {"firma", "Hız Sim"}}, Json{{"durum", "calinti"}},
       Json{{"durum", "sahipsiz"}}});
  EXPECT_TRUE(ayar_.calinti);
  EXPECT_TRUE(ayar_.kod.isEmpty());
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  ASSERT_TRUE(std::holds_alternative<CalintiGirdileri>(s_->ekranTanimi()));
  EXPECT_EQ(std::get<CalintiGirdileri>(s_->ekranTanimi()).firma, "Hız Sim");
  ilerle(15'000);  // the setup view asks every 15 s
  EXPECT_EQ(gunlukSay("KESU: makine kayıp / çalıntı bildirildi, kilitlendi"), 1);
  ilerle(15'000);
  EXPECT_FALSE(ayar_.calinti);
  EXPECT_TRUE(gunluk().contains("KESU: firma makinenin kilidini açtı"));
  EXPECT_TRUE(Ayar::oku(ortam_).sahipli == false);
}

TEST_F(SahiplikTest, SahipsizHicSahiplenilmemisteBirSeyDegistirmez) {
  ayar_.kod = "123456";
  kur({Json{{"durum", "sahipsiz"}, {"kod", "ABCD1234"}}});
  EXPECT_TRUE(gunluk().filter("KESU").isEmpty());
  EXPECT_EQ(s_->sahiplikYoklamasi().sahiplikDurumu(), QString("sahipsiz"));
  EXPECT_EQ(s_->sahiplikYoklamasi().eslesmeKodu(), "ABCD1234");
  // Other views ask again only after five minutes.
  ilerle(285'000);
  EXPECT_EQ(sahiplik_.soru, 1);
  ilerle(15'000);
  EXPECT_EQ(sahiplik_.soru, 2);
}

TEST_F(SahiplikTest, BaskasininEslesmiKoltuguEngeller) {
  ayar_.kod = "123456";
  ayar_.kasaAdres = "10.0.0.5";
  kur({Json{{"durum", "baskasinin"}, {"firma", "Öteki"}}});
  EXPECT_EQ(ayar_.engelFirma, "Öteki");
  EXPECT_TRUE(ayar_.kod.isEmpty());
  EXPECT_TRUE(ayar_.kasaAdres.isEmpty());
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  const auto k = std::get<KurulumGirdileri>(s_->ekranTanimi());
  EXPECT_FALSE(k.elleEslesme);
  EXPECT_EQ(k.firmaKutusu.engelFirma, "Öteki");
}

TEST_F(SahiplikTest, SahipliKirasizKodluKoltuguBosaltir) {
  bagla();
  durumGonder({{"durum", "kilitli"}});
  s_->sahiplikYoklamasi().sahiplikUygula(
      {{"durum", "sahipli"}, {"firma", "Hız Sim"}, {"makine", "Sim 3"}});
  EXPECT_TRUE(ayar_.sahipli);
  EXPECT_TRUE(ayar_.kod.isEmpty());
  EXPECT_FALSE(s_->oturum().durum());
  EXPECT_FALSE(s_->baglanti().bagli());
  EXPECT_FALSE(s_->baglanti().baglaniyor());  // incomplete now: no new attempt
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  EXPECT_EQ(std::get<KurulumGirdileri>(s_->ekranTanimi()).firmaKutusu.makineAdi, "Sim 3");
  EXPECT_TRUE(gunluk().filter("koptu").isEmpty());
}

TEST_F(SahiplikTest, YeniKiraKiraAnahtariylaBaglanir) {
  bagla();
  durumGonder({{"durum", "kilitli"}});
  const Json kira = {{"kiraId", "k1"}, {"anahtar", "ra"}, {"salon", "Mavi"}};
  s_->sahiplikYoklamasi().sahiplikUygula({{"durum", "sahipli"}, {"firma", "F"}, {"kira", kira}});
  EXPECT_EQ(ayar_.kira, "k1");
  EXPECT_EQ(ayar_.kiraAnahtar, "ra");
  EXPECT_EQ(ayar_.salon, "Mavi");
  EXPECT_TRUE(ayar_.kasaAdres.isEmpty());
  EXPECT_FALSE(s_->oturum().durum());
  EXPECT_TRUE(gunluk().contains("KESU: kiralama k1 · Mavi kasasına kendiliğinden bağlanılıyor"));
  // The same rental again changes nothing and does not reconnect.
  const auto yazilan = Ayar::oku(ortam_);
  s_->sahiplikYoklamasi().sahiplikUygula({{"durum", "sahipli"}, {"firma", "F"}, {"kira", kira}});
  EXPECT_EQ(gunluk().filter("kiralama").size(), 1);
  EXPECT_EQ(Ayar::oku(ortam_).kira, yazilan.kira);
}

// An answer whose "durum" is none of the four, or missing, changes nothing: a stolen
// seat stays on its stolen screen, in memory as in the file.
TEST_F(SahiplikTest, BilinmeyenDurumHicbirSeyDegistirmez) {
  ayar_.calinti = true;
  ayar_.sahipli = true;
  ayar_.firma = "Hız Sim";
  ayar_.yaz();
  kur({});
  const Json cevaplar[] = {
      {{"durum", "bakimda"}, {"firma", "Başka"}},
      {{"durum", "CALINTI"}},
      {{"durum", 42}},
      {{"durum", Json::array({"sahipsiz"})}},
      {{"firma", "Başka"}, {"kod", "ABCDEFGH"}},
      Json::object(),
  };
  for (const Json& c : cevaplar) {
    SCOPED_TRACE(c.dump());
    s_->sahiplikYoklamasi().sahiplikUygula(c);
    ilerle(1000);
    EXPECT_TRUE(ayar_.calinti);
    EXPECT_TRUE(ayar_.sahipli);
    EXPECT_EQ(ayar_.firma, "Hız Sim");
    EXPECT_TRUE(Ayar::oku(ortam_).calinti);
    EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
    EXPECT_TRUE(std::holds_alternative<CalintiGirdileri>(s_->ekranTanimi()));
    EXPECT_EQ(s_->sahiplikYoklamasi().sahiplikDurumu(), std::nullopt);
  }
  EXPECT_TRUE(gunluk().filter("KESU:").isEmpty()) << gunluk().join('\n').toStdString();
}

// A cashier that answers every hello with a rejection and keeps the link open (as the
// demo cashier does) gets the rejected code once; a new code on the same link is greeted
// once more. The ownership service is asked at the setup view's pace, not per rejection.
TEST_F(SahiplikTest, RedSonrasiMerhabaVeSoruYagmuruYok) {
  kodlaEslestir(kasa_.adres());
  kasa_.gelince = [this](const Json& j) {
    if (j.value("tip", "") == "merhaba")
      kasa_.gonder({{"tip", "hata"}, {"mesaj", "Kod geçersiz."}});
  };
  kur({});
  ASSERT_TRUE(bekle([&] { return s_->kurulumGerekli(); }));
  auto sure = [&](int saniye) {
    for (int i = 0; i < saniye; ++i) {
      ilerle(1000);
      bekle([] { return false; }, 20);  // the cashier's answers travel
    }
  };
  sure(60);
  EXPECT_EQ(kasa_.tipi("merhaba").size(), 1u);
  EXPECT_EQ(gunlukSay("kasa reddetti: Kod geçersiz."), 1);
  EXPECT_EQ(sahiplik_.soru, 5);  // at the start, then every 15 s on the setup view
  EXPECT_TRUE(s_->baglanti().bagli());

  kasa_.gonder({{"tip", "yeniKod"}, {"kod", "654321"}});
  ASSERT_TRUE(bekle([&] { return ayar_.kod == "654321"; }));
  sure(20);
  ASSERT_EQ(kasa_.tipi("merhaba").size(), 2u);
  EXPECT_EQ(kasa_.tipi("merhaba").back()["kod"], "654321");
  EXPECT_EQ(gunlukSay("kasa reddetti: Kod geçersiz."), 2);
  EXPECT_EQ(sahiplik_.soru, 6);
}

TEST_F(SahiplikTest, AnahtarsizVeyaKimliksizSorulmaz) {
  baslat([this](AnaEkranHizmetleri& h) {
    h.makineKimligiServisi = &kimlik_;
    h.sahiplik = &sahiplik_;
  });
  ilerle(60'000);
  EXPECT_EQ(sahiplik_.soru, 0);  // no seat key
}

// Leaving the code pairing takes its staff code with it: after a rental starts, the
// pairing is emptied or the seat is locked, the code the last salon's cashier accepted
// opens nothing offline, now or after a restart. So too for a rental whose file still
// holds the tag (older builds kept it).
struct KodBirakma {
  const char* ad;
  std::optional<Json> cevap;  // none: the file of an older build, read at start
};
void PrintTo(const KodBirakma& k, std::ostream* os) { *os << k.ad; }

class SahiplikKodBirakmaTest : public SahiplikTest,
                               public ::testing::WithParamInterface<KodBirakma> {
 protected:
  std::optional<QString> dene(const QString& kod) {
    std::optional<std::optional<QString>> cevap;
    s_->yetkiliDene(QStringLiteral("ayar"), kod, [&](std::optional<QString> c) { cevap = c; });
    return cevap.value_or(QStringLiteral("<cevap yok>"));
  }
};

TEST_P(SahiplikKodBirakmaTest, EskiKodCevrimdisiYetkiVermez) {
  const KodBirakma& d = GetParam();
  ayar_.kod = QStringLiteral("123456");
  ayar_.koduOnayla();  // the salon's cashier accepted it
  if (!d.cevap) {
    ayar_.kod.clear();
    ayar_.kira = QStringLiteral("k1");
    ayar_.kiraAnahtar = QStringLiteral("ra");
    ayar_.sahipli = true;
  }
  ayar_.yaz();
  ayar_ = Ayar::oku(ortam_);
  ASSERT_FALSE(ayar_.kurcalama);
  baslat();
  ASSERT_FALSE(s_->baglanti().bagli());
  if (d.cevap) {
    ASSERT_EQ(dene(QStringLiteral("123456")), std::nullopt) << "the staff code before";
    s_->sahiplikYoklamasi().sahiplikUygula(*d.cevap);
  }
  EXPECT_TRUE(ayar_.kod.isEmpty());
  EXPECT_EQ(dene(QStringLiteral("123456")), QStringLiteral("Kod yanlış."));
  EXPECT_EQ(dene(QString()), QStringLiteral("Kod yanlış."));
  if (d.cevap) EXPECT_FALSE(Ayar::oku(ortam_).kasaninOnayladigiKod(QStringLiteral("123456")));
}

const Json kKira = {{"kiraId", "k1"}, {"anahtar", "ra"}, {"salon", "Mavi"}};

INSTANTIATE_TEST_SUITE_P(
    Cevaplar, SahiplikKodBirakmaTest,
    ::testing::Values(KodBirakma{"kiralama",
                                 Json{{"durum", "sahipli"}, {"firma", "F"}, {"kira", kKira}}},
                      KodBirakma{"kirasiz_sahipli", Json{{"durum", "sahipli"}, {"firma", "F"}}},
                      KodBirakma{"baskasinin", Json{{"durum", "baskasinin"}, {"firma", "Öteki"}}},
                      KodBirakma{"calinti", Json{{"durum", "calinti"}, {"firma", "F"}}},
                      KodBirakma{"eski_dosyada_kira", std::nullopt}),
    [](const ::testing::TestParamInfo<KodBirakma>& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace vek
