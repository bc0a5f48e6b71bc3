#include "app/controller/ana_ekran_state.h"

#include "app/link/kasa_mesajlari.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/denetleyici_duzenegi.h"
#include "tests/destek/sahte_pencere.h"

#include <climits>
#include <type_traits>
#include <variant>

namespace vek {
namespace {

using test::bekle;

// Records what the host operations were asked.
struct SayanBaslatici : OyunBaslatici {
  int sorulma = 0;
  void kuruluOlanlar(const std::vector<Json>& o, std::function<void(QSet<QString>)> s) override {
    ++sorulma;
    OyunBaslatici::kuruluOlanlar(o, std::move(s));
  }
};

struct KayitliKilit : YerelKilit {
  QStringList cagrilar;
  void oyunuUnut() override { cagrilar << "unut"; }
  void oyunuIndir() override { cagrilar << "indir"; }
  void oyunuGetir() override { cagrilar << "getir"; }
};

// The controller without a link: frames are handed to it directly.
class DenetleyiciTest : public test::DenetleyiciDuzenegi {
 protected:
  void SetUp() override {
    DenetleyiciDuzenegi::SetUp();
    ayar_.kod = "123456";  // complete, but no cashier address: nothing connects
    baslat([this](AnaEkranHizmetleri& h) {
      h.oyunBaslatici = &baslatici_;
      h.yerelKilit = &kayitliKilit_;
    });
  }
  void ver(Json m) { s_->mesaj(qs(jsonYaz(m))); }
  void durum(Json kayit) {
    kayit["tip"] = "durum";
    ver(std::move(kayit));
  }

  SayanBaslatici baslatici_;
  KayitliKilit kayitliKilit_;
};

TEST_F(DenetleyiciTest, SureliOturumGeriSayarVeDolar) {
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 600}, {"gecen", 100}});
  EXPECT_EQ(s_->oturum().kalan(), 600);
  ilerle(10'000);
  EXPECT_EQ(s_->oturum().kalan(), 590);
  EXPECT_EQ(s_->oturum().gecen(), 110);
  ilerle(589'000);
  EXPECT_EQ(s_->oturum().durumAdi(), "acik");
  ilerle(1000);
  EXPECT_EQ(s_->oturum().durumAdi(), "doldu");
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);
  // Moving the wall clock does not touch the count.
  saat_.duvarKaydir(-3600'000);
  EXPECT_EQ(s_->oturum().kalan(), 0);
}

TEST_F(DenetleyiciTest, KayitTurlerindeSayim) {
  struct Durum {
    Json kayit;
    std::optional<std::int64_t> kalan;
    std::int64_t gecen;
    const char* ad;
  };
  const Durum durumlar[] = {
      {{{"durum", "duraklatildi"}, {"kalan", 600}}, 600, 0, "duraklatildi"},
      {{{"durum", "bitti"}, {"gecen", 100}}, std::nullopt, 100, "bitti"},
      {{{"durum", "acik"}}, std::nullopt, 50, "acik"},
      {{{"durum", "acik"}, {"sureli", true}, {"kalan", "600"}}, std::nullopt, 50, "acik"},
      {{{"durum", "acik"}, {"sureli", true}, {"kalan", 600.0}}, std::nullopt, 50, "acik"},
  };
  for (const auto& d : durumlar) {
    durum(d.kayit);
    ilerle(50'000);
    EXPECT_EQ(s_->oturum().kalan(), d.kalan) << d.kayit.dump();
    EXPECT_EQ(s_->oturum().gecen(), d.gecen) << d.kayit.dump();
    EXPECT_EQ(s_->oturum().durumAdi(), d.ad) << d.kayit.dump();
  }
}

TEST_F(DenetleyiciTest, SonUyariBirKezVeEkSureyleYeniden) {
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 400}, {"uyariDk", 5}});
  EXPECT_TRUE(s_->oturumSaati().panelAcik());  // a session that starts opens the panel
  ilerle(20'000);
  EXPECT_FALSE(s_->oturumSaati().panelAcik());  // collapsed after twenty seconds
  ilerle(79'000);               // K = 301
  EXPECT_FALSE(s_->oturumSaati().panelAcik());
  ilerle(1000);  // K = 300
  EXPECT_TRUE(s_->oturumSaati().panelAcik());
  s_->oturumSaati().panelKapat();
  ilerle(5000);
  EXPECT_FALSE(s_->oturumSaati().panelAcik());  // not repeated
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 900}, {"uyariDk", 5}});
  ilerle(1000);
  EXPECT_FALSE(s_->oturumSaati().uyarildi());  // re-armed by the extra time
  s_->oturumSaati().panelKapat();
  ilerle(600'000);
  EXPECT_TRUE(s_->oturumSaati().uyarildi());

  // The next session, open-ended at first and then given little time, is warned too.
  durum({{"durum", "kilitli"}});
  ilerle(1000);
  durum({{"durum", "acik"}, {"gecen", 0}});
  ilerle(1000);
  s_->oturumSaati().panelKapat();
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 200}, {"uyariDk", 5}});
  ilerle(1000);
  EXPECT_TRUE(s_->oturumSaati().panelAcik());
}

// Time up does not re-arm the warning: extra time at or below the threshold shows the
// mini counter, not the panel; extra time above it warns again on the way down.
TEST_F(DenetleyiciTest, SureDolduktanSonraEkSureUyarisi) {
  struct Durum {
    int ekSure;
    bool yenidenUyarir;
  };
  for (const Durum d : {Durum{120, false}, Durum{300, false}, Durum{900, true}}) {
    SCOPED_TRACE(d.ekSure);
    durum({{"durum", "kilitli"}});
    ilerle(1000);
    durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 400}, {"uyariDk", 5}});
    s_->oturumSaati().panelKapat();
    ilerle(100'000);  // K = 300: warned
    ASSERT_TRUE(s_->oturumSaati().panelAcik());
    s_->oturumSaati().panelKapat();
    ilerle(300'000);
    ASSERT_EQ(s_->oturum().durumAdi(), "doldu");
    ASSERT_EQ(s_->gorunum(), Gorunum::kilit);
    for (int i = 0; i < 5; ++i) ilerle(1000);  // a while on the time-up screen

    durum({{"durum", "acik"}, {"sureli", true}, {"kalan", d.ekSure}, {"uyariDk", 5}});
    ilerle(1000);
    EXPECT_FALSE(s_->oturumSaati().panelAcik());
    EXPECT_EQ(s_->gorunum(), Gorunum::mini);
    bool acildi = false;
    for (int k = d.ekSure - 1; k > 1; --k) {
      ilerle(1000);
      acildi = acildi || s_->oturumSaati().panelAcik();
    }
    EXPECT_EQ(acildi, d.yenidenUyarir);
  }
}

TEST_F(DenetleyiciTest, UyariSiparisAcikkenPaneliAcmazVeSifirDakikadaYok) {
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 301}});
  s_->oturumSaati().panelKapat();
  s_->oturumSaati().siparisAcikAyarla(true);
  ilerle(1000);
  EXPECT_TRUE(s_->oturumSaati().uyarildi());
  EXPECT_FALSE(s_->oturumSaati().panelAcik());
  s_->oturumSaati().siparisAcikAyarla(false);
  ilerle(1000);
  EXPECT_FALSE(s_->oturumSaati().panelAcik());

  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 100}, {"uyariDk", 0}});
  s_->oturumSaati().uyariyiYenile();
  s_->oturumSaati().panelKapat();
  ilerle(1000);
  EXPECT_FALSE(s_->oturumSaati().uyarildi());
}

TEST_F(DenetleyiciTest, PanelYirmiSaniyeSonraKapanirBasmaYeniler) {
  durum({{"durum", "acik"}});
  ilerle(19'000);
  s_->panelBasildi();  // a press on the panel
  ilerle(19'000);
  EXPECT_EQ(s_->gorunum(), Gorunum::panel);
  ilerle(1000);
  EXPECT_EQ(s_->gorunum(), Gorunum::mini);
}

// The supervisor's watchdog beats from the controller's own clock: once a second while
// the screen is up, never before the first tick, and no more once it is down.
TEST_F(DenetleyiciTest, TikteCagrisiSaatinHerVurusunda) {
  s_->bitir();
  int vurus = 0;
  baslat([&](AnaEkranHizmetleri& h) { h.tikte = [&] { ++vurus; }; });
  EXPECT_EQ(vurus, 0);
  ilerle(999);
  EXPECT_EQ(vurus, 0);
  ilerle(1);
  EXPECT_EQ(vurus, 1);
  ilerle(3000);
  EXPECT_EQ(vurus, 4);
  s_->bitir();
  ilerle(5000);
  EXPECT_EQ(vurus, 4);
}

TEST_F(DenetleyiciTest, OkunmamisArtinceBirKezPanelAcar) {
  durum({{"durum", "acik"}, {"okunmamis", 0}});
  s_->oturumSaati().panelKapat();
  durum({{"durum", "acik"}, {"okunmamis", 1}});
  EXPECT_TRUE(s_->oturumSaati().panelAcik());
  s_->oturumSaati().panelKapat();
  durum({{"durum", "acik"}, {"okunmamis", 1}});
  EXPECT_FALSE(s_->oturumSaati().panelAcik());
  s_->oturumSaati().siparisAcikAyarla(true);
  durum({{"durum", "acik"}, {"okunmamis", 3}});
  EXPECT_FALSE(s_->oturumSaati().panelAcik());
  EXPECT_EQ(s_->oturumSaati().okunmamis(), 3);
  durum({{"durum", "acik"}, {"okunmamis", "4"}});  // not a count: kept as it was
  EXPECT_EQ(s_->oturumSaati().okunmamis(), 3);
  // Two open records in a row open the panel only on the first.
  s_->oturumSaati().siparisAcikAyarla(false);
  durum({{"durum", "acik"}});
  EXPECT_FALSE(s_->oturumSaati().panelAcik());
}

// Monitors that report changes; the controller listens while it runs.
struct DegisenEkranlar : EkranBilgisi {
  QList<Ekran> liste;
  mutable std::function<void()> dinleyici;
  QList<Ekran> ekranlar() const override { return liste; }
  QPoint imlec() const override { return {}; }
  void degisinceBildir(std::function<void()> d) const override { dinleyici = std::move(d); }
};

// A burst of monitor changes (removed, added, new primary) lays the lock out once, on
// the arrangement after the burst.
class EkranDegisimiTest : public test::DenetleyiciDuzenegi {
 protected:
  test::SahtePencere pencere_;
  DegisenEkranlar ekranlar_;
};

TEST_F(EkranDegisimiTest, DegisimDalgasiBirKezYerlestirir) {
  const auto monitor = [](QRect r, bool birincil) { return Ekran{r.size(), 1.0, r, r, birincil}; };
  ekranlar_.liste = {monitor(QRect(0, 0, 1920, 1080), true)};
  ayar_.kod = "123456";
  baslat([&](AnaEkranHizmetleri& h) {
    h.pencere = &pencere_;
    h.ekranlar = &ekranlar_;
  });
  ASSERT_TRUE(ekranlar_.dinleyici);
  QCoreApplication::processEvents();  // the rest of the arrangement comes from the event loop
  ASSERT_TRUE(pencere_.kayit.contains("sinirlar(0,0,1920,1080)"));
  pencere_.kayit.clear();
  ekranlar_.liste = {monitor(QRect(0, 0, 1920, 1080), false),
                     monitor(QRect(1920, 0, 1920, 1080), true)};
  for (int i = 0; i < 3; ++i) ekranlar_.dinleyici();
  ilerle(199);
  EXPECT_FALSE(pencere_.kayit.contains("sinirlar(1920,0,1920,1080)"));
  ilerle(1);
  EXPECT_EQ(pencere_.kayit.filter("sinirlar(1920,0,1920,1080)").size(), 1);
  EXPECT_TRUE(pencere_.kayit.contains("ortuler(true;0,0,1920,1080)"));
  s_->bitir();
  EXPECT_FALSE(ekranlar_.dinleyici);
  s_.reset();  // before the window and monitors it was given
}

// The output staff choose: kept in the settings, the view moved there at once; back to
// the primary with "Otomatik".
TEST_F(EkranDegisimiTest, SecilenEkranaHemenTasinir) {
  const auto monitor = [](QRect r, bool birincil, QString ad) {
    return Ekran{r.size(), 1.0, r, r, birincil, ad};
  };
  ekranlar_.liste = {monitor(QRect(0, 0, 1920, 1080), true, "DP-1"),
                     monitor(QRect(1920, 0, 2560, 1440), false, "HDMI-A-1")};
  ayar_.kod = "123456";
  baslat([&](AnaEkranHizmetleri& h) {
    h.pencere = &pencere_;
    h.ekranlar = &ekranlar_;
  });
  QCoreApplication::processEvents();
  ASSERT_TRUE(pencere_.kayit.contains("sinirlar(0,0,1920,1080)"));
  pencere_.kayit.clear();
  s_->ekranSec("HDMI-A-1");
  QCoreApplication::processEvents();
  EXPECT_EQ(ayar_.ekran, "HDMI-A-1");
  EXPECT_TRUE(pencere_.kayit.contains("sinirlar(1920,0,2560,1440)"));
  EXPECT_TRUE(pencere_.kayit.contains("ortuler(true;0,0,1920,1080)"));
  pencere_.kayit.clear();
  s_->ekranSec("");
  QCoreApplication::processEvents();
  EXPECT_TRUE(pencere_.kayit.contains("sinirlar(0,0,1920,1080)"));
  s_->bitir();
  s_.reset();
}

TEST_F(DenetleyiciTest, KapaliDurumBayraklariSilerVeKilitliOyunuUnutturur) {
  durum({{"durum", "acik"}});
  s_->oturumSaati().mesajAcikAyarla(true);
  s_->oturumSaati().siparisAcikAyarla(true);
  s_->oturumSaati().oyunlarAcikAyarla(true);
  durum({{"durum", "kilitli"}});
  const OturumSaati& o = s_->oturumSaati();
  EXPECT_FALSE(o.panelAcik() || o.mesajAcik() || o.siparisAcik() || o.oyunlarAcik());
  EXPECT_TRUE(kayitliKilit_.cagrilar.contains("unut"));
  EXPECT_TRUE(kayitliKilit_.cagrilar.contains("indir"));  // from a session view back to the lock
}

TEST_F(DenetleyiciTest, DurumKoltukTuruSalonVeAdresiAlir) {
  ayar_.pc = true;
  durum({{"durum", "kilitli"}, {"salon", "Mavi"}});  // no "cihaz": a simulator
  EXPECT_FALSE(ayar_.pc);
  EXPECT_FALSE(s_->bilgisayarMi());
  Ayar okunan = Ayar::oku(ortam_);
  EXPECT_FALSE(okunan.pc);
  EXPECT_EQ(okunan.salon, "Mavi");
  durum({{"durum", "kilitli"}, {"cihaz", "pc"}, {"salon", ""}});
  EXPECT_TRUE(Ayar::oku(ortam_).pc);
  EXPECT_EQ(Ayar::oku(ortam_).salon, "Mavi");  // an empty salon changes nothing
}

TEST_F(DenetleyiciTest, BakimBitisiVeDakikaKurallari) {
  const std::pair<Json, std::int64_t> durumlar[] = {
      {0, 15}, {121, 15}, {"30", 15}, {30.0, 15}, {120, 120}, {1, 1}, {nullptr, 15}};
  for (const auto& [dakika, beklenen] : durumlar) {
    ver({{"tip", "bakim"}, {"dakika", dakika}});
    EXPECT_EQ(*s_->oturumSaati().bakimBitisMs() - saat_.monotonMs(), beklenen * 60'000) << dakika.dump();
    EXPECT_EQ(s_->gorunum(), Gorunum::bakim);
  }
  EXPECT_TRUE(gunluk().contains("kasadan bakım modu: 120 dk"));
  ver({{"tip", "bakim"}, {"dakika", 10}});
  ilerle(600'000);
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);  // back by itself within one step
  ver({{"tip", "bakim"}});
  ver({{"tip", "bakimBitir"}});
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);
  EXPECT_TRUE(gunluk().contains("kasadan bakım bitti"));
}

TEST_F(DenetleyiciTest, YeniKodYalnizcaAltiKarakter) {
  const std::pair<Json, const char*> durumlar[] = {
      {12345, "123456"}, {" 654321 ", "654321"}, {"abcdef", "abcdef"}, {nullptr, "abcdef"}};
  for (const auto& [kod, beklenen] : durumlar) {
    ver({{"tip", "yeniKod"}, {"kod", kod}});
    EXPECT_EQ(ayar_.kod, beklenen);
    EXPECT_EQ(Ayar::oku(ortam_).kod, ayar_.kod == "123456" ? "" : beklenen);
  }
  EXPECT_EQ(gunluk().count("kasa yeni kod gönderdi, kaydedildi"), 2);
}

TEST_F(DenetleyiciTest, TanimsizVeBozukCercevelerBirSeyDegistirmez) {
  durum({{"durum", "kilitli"}, {"masa", "M1"}});
  const auto once = *s_->oturum().durum();
  // A record nested this deep used to be taken whole, and copying it overflowed the stack.
  const std::string derin = R"({"tip":"durum","durum":)" + std::string(500'000, '[') +
                            std::string(500'000, ']') + "}";
  for (const std::string& metin :
       {std::string("{bozuk"), std::string("[1,2]"), std::string("42"),
        std::string(R"({"tip":"bilinmeyen"})"), std::string(R"({"durum":"acik"})"),
        std::string(R"({"tip":7})"), std::string(), derin}) {
    s_->mesaj(QString::fromStdString(metin));
  }
  EXPECT_EQ(*s_->oturum().durum(), once);
  EXPECT_FALSE(s_->oturumSaati().bakimBitisMs());
}

TEST_F(DenetleyiciTest, UyeVeYetkiliSonuclari) {
  s_->uyeGiris("7", "x");
  ASSERT_TRUE(s_->uyeBekliyor());
  ver({{"tip", "uyeSonuc"}});
  EXPECT_FALSE(s_->uyeBekliyor());
  EXPECT_EQ(s_->uyeHata(), QString("Giriş yapılamadı."));
  ver({{"tip", "uyeSonuc"}, {"ok", false}, {"mesaj", "Bakiye yok."}});
  EXPECT_EQ(s_->uyeHata(), QString("Bakiye yok."));
  ver({{"tip", "uyeSonuc"}, {"ok", true}});
  EXPECT_FALSE(s_->uyeHata());

  std::vector<std::optional<QString>> cevaplar;
  auto bekleyen = std::make_shared<BekleyenCevap>();
  bekleyen->cevapla = [&](std::optional<QString> c) { cevaplar.push_back(c); };
  s_->yetkiliKontrolu().bekleyenAyarla(bekleyen);
  ver({{"tip", "yetkiliSonuc"}, {"ok", "true"}});
  ver({{"tip", "yetkiliSonuc"}, {"ok", true}});  // nothing pending any more
  ASSERT_EQ(cevaplar.size(), 1u);
  EXPECT_EQ(cevaplar[0], QString("Şifre yanlış."));
  EXPECT_FALSE(s_->yetkiliKontrolu().cevapBekleniyor());
}

TEST_F(DenetleyiciTest, OyunListesiDegismedikceSorulmaz) {
  const Json oyunlar = Json::array({{{"id", 7}, {"ad", "A"}}, {{"id", "7"}}, "yazı"});
  ver({{"tip", "kurallar"}, {"oyunlar", oyunlar}, {"duyuru", " Hoş geldiniz "}});
  ver({{"tip", "kurallar"}, {"oyunlar", oyunlar}, {"duyuru", "başka"}});
  EXPECT_EQ(baslatici_.sorulma, 1);
  ASSERT_TRUE(s_->kurulu());
  EXPECT_EQ(*s_->kurulu(), QSet<QString>{"7"});
  EXPECT_EQ(s_->oyunlar().size(), 2u);
  ver({{"tip", "kurallar"}});
  EXPECT_EQ(baslatici_.sorulma, 2);
  EXPECT_TRUE(s_->oyunlar().empty());
}

TEST_F(DenetleyiciTest, EkranIzlemeBirKezGunlugeYazilir) {
  ver({{"tip", "ekranIste"}, {"kucuk", true}});
  ilerle(5000);
  ver({{"tip", "ekranIste"}, {"kucuk", true}});
  EXPECT_EQ(gunluk().count("kasa ekranı izlemeye başladı"), 1);
  EXPECT_TRUE(s_->izleniyor());
  EXPECT_FALSE(s_->buyukEkran());
  ver({{"tip", "ekranIste"}});
  EXPECT_TRUE(s_->buyukEkran());
  ilerle(12'000);
  EXPECT_FALSE(s_->buyukEkran());
  ilerle(3000);
  EXPECT_FALSE(s_->izleniyor());
  EXPECT_FALSE(s_->ekranIzlemesi().ekranGonderiliyor());
}

TEST_F(DenetleyiciTest, MenuVeMesajListeleri) {
  ver({{"tip", "menu"}, {"urunler", Json::array({{{"id", 1}}, 5, {{"id", 2}}})}});
  EXPECT_EQ(s_->urunler().size(), 2u);
  ver({{"tip", "menu"}, {"urunler", "yok"}});
  EXPECT_TRUE(s_->urunler().empty());
  ver({{"tip", "mesajlar"}, {"liste", Json::array({{{"metin", "a"}, {"kasadan", true}}})}});
  EXPECT_EQ(s_->mesajListesi().size(), 1u);
  ver({{"tip", "tuz"}});
  EXPECT_EQ(s_->yetkiliKontrolu().tuz(), QString(""));
  ver({{"tip", "tuz"}, {"deger", 42}});
  EXPECT_EQ(s_->yetkiliKontrolu().tuz(), QString("42"));
}

TEST_F(DenetleyiciTest, GucKomutuGunlugeYazilir) {
  ver({{"tip", "guc"}, {"islem", "yenidenBaslat"}});
  ver({{"tip", "guc"}, {"islem", "baska"}});
  EXPECT_TRUE(gunluk().contains("kasadan güç komutu: yeniden başlat"));
  EXPECT_TRUE(gunluk().contains("kasadan güç komutu: kapat"));
}

// The cashier's numbers at the ends of int64: counting on, the warning threshold and
// every screen's inputs stay defined (the sanitizer build aborts on an overflow), and
// what the screens add up or subtract (remaining + elapsed, total − orders) fits.
TEST_F(DenetleyiciTest, KasaninUcSayilariTasmaz) {
  constexpr std::int64_t kEnBuyuk = INT64_MAX, kEnKucuk = INT64_MIN;
  const struct {
    Json kayit;
    std::optional<std::int64_t> kalan;  // 10 s after receipt
    std::int64_t gecen;
    std::int64_t uyariSn;
    const char* ad;
  } durumlar[] = {
      {{{"durum", "acik"},
        {"sureli", true},
        {"kalan", kEnKucuk},
        {"gecen", kEnBuyuk},
        {"uyariDk", kEnBuyuk},
        {"toplam", kEnKucuk},
        {"siparisTutari", kEnBuyuk},
        {"bakiye", kEnKucuk},
        {"okunmamis", kEnBuyuk},
        {"siparisBekliyor", kEnKucuk}},
       -kSayiSiniri - 10,
       kSayiSiniri + 10,
       kEnBuyuk,
       "doldu"},
      {{{"durum", "acik"},
        {"sureli", true},
        {"kalan", kEnBuyuk},
        {"gecen", kEnKucuk},
        {"uyariDk", kEnKucuk},
        {"toplam", kEnBuyuk},
        {"siparisTutari", kEnKucuk}},
       kSayiSiniri - 10,
       -kSayiSiniri + 10,
       kEnKucuk,
       "acik"},
      {{{"durum", "acik"}, {"sureli", true}, {"kalan", kEnBuyuk}, {"uyariDk", kEnBuyuk}},
       kSayiSiniri - 10,
       10,
       kEnBuyuk,
       "acik"},
      {{{"durum", "acik"}, {"kalan", kEnBuyuk}, {"gecen", kEnBuyuk}},
       kSayiSiniri - 10,
       kSayiSiniri + 10,
       300,
       "acik"},
      {{{"durum", "duraklatildi"}, {"kalan", kEnKucuk}, {"gecen", kEnKucuk}},
       -kSayiSiniri,
       -kSayiSiniri,
       300,
       "duraklatildi"},
      {{{"durum", "acik"},
        {"sureli", true},
        {"kalan", Json::parse("18446744073709551615")},
        {"gecen", Json::parse("18446744073709551615")}},
       std::nullopt,
       10,
       300,
       "acik"},
  };
  auto sigar = [](std::int64_t a, std::int64_t b, bool cikar) {
    std::int64_t s;
    return !(cikar ? __builtin_sub_overflow(a, b, &s) : __builtin_add_overflow(a, b, &s));
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kayit.dump());
    durum(d.kayit);
    ilerle(10'000);  // the clock steps and the warning check run on these numbers
    EXPECT_EQ(s_->oturum().kalan(), d.kalan);
    EXPECT_EQ(s_->oturum().gecen(), d.gecen);
    EXPECT_EQ(s_->oturum().uyariSn(), d.uyariSn);
    EXPECT_EQ(s_->oturum().durumAdi(), d.ad);
    // Every view that shows the record, composed from it.
    for (int i = 0; i < 2; ++i) {
      if (i == 0) {
        s_->oturumSaati().panelAc();
      } else {
        s_->oturumSaati().panelKapat();
      }
      s_->gorunumuAyarla();
      std::visit(
          [&](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, PanelGirdileri> || std::is_same_v<T, MiniGirdileri>) {
              EXPECT_TRUE(sigar(g.kalan.value_or(0), g.gecen, false));
              EXPECT_EQ(g.uyariSn, d.uyariSn);
            }
            if constexpr (std::is_same_v<T, PanelGirdileri>) {
              EXPECT_TRUE(sigar(g.toplam, g.bakiye.value_or(0), true));
            }
            if constexpr (std::is_same_v<T, SureDolduGirdileri>) {
              EXPECT_TRUE(sigar(g.toplam, g.siparisTutari, true));
              EXPECT_TRUE(sigar(g.gecen, g.toplam, false));
            }
          },
          s_->ekranTanimi());
    }
  }
}

// Without a platform launcher nothing starts, and nothing is reported as started.
TEST(OyunBaslatici, PlatformsuzBaslaticiHicbirOyunuBaslamisSaymaz) {
  test::AyiklamaYakalayici ayiklama;
  OyunBaslatici b;
  std::optional<QString> sonuc;
  b.baslat({{"hedef", "   "}}, [&](std::optional<QString> s) { sonuc = s; });
  EXPECT_EQ(sonuc, QString("Bu oyunun bilgisi eksik. Kasaya başvurun."));
  EXPECT_TRUE(ayiklama.satirlar.isEmpty());
  sonuc.reset();
  b.baslat({{"hedef", "730"}, {"kaynak", "steam"}}, [&](std::optional<QString> s) { sonuc = s; });
  EXPECT_EQ(sonuc, QString("Oyun başlatılamadı. Kasaya başvurun."));
  EXPECT_EQ(ayiklama.satirlar, QStringList{"[vek] oyun aç (Windows dışında yapılmaz): steam 730"});
}

// Holds every capture until the test answers it, and counts the closings.
struct ElleYakalayici : EkranYakalayici {
  std::vector<std::pair<int, std::function<void(std::optional<QString>)>>> istekler;
  int kapanis = 0;
  void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc) override {
    istekler.emplace_back(genislik, std::move(sonuc));
  }
  void kapat() override { ++kapanis; }
};

class EkranIzlemeTest : public test::DenetleyiciDuzenegi {
 protected:
  void SetUp() override {
    DenetleyiciDuzenegi::SetUp();
    kodlaEslestir(kasa_.adres());
    auto y = std::make_unique<ElleYakalayici>();
    y_ = y.get();
    baslat([&](AnaEkranHizmetleri& h) { h.yakalayici = std::move(y); });
    ASSERT_TRUE(bekle([&] { return !kasa_.tipi("merhaba").empty(); }));
  }
  // A request from the cashier; true once it reached the capturer.
  bool iste(bool kucuk) {
    const auto n = y_->istekler.size();
    Json m = {{"tip", "ekranIste"}};
    if (kucuk) m["kucuk"] = true;
    kasa_.gonder(m);
    return bekle([&] { return y_->istekler.size() > n; });
  }
  bool kareGeldi(std::size_t n) {
    return bekle([&] { return kasa_.tipi("ekran").size() >= n; });
  }
  ElleYakalayici* y_ = nullptr;
};

TEST_F(EkranIzlemeTest, IzlemeSonIstektenOnBesSaniyeSonraBiterYakalayiciKapanir) {
  ASSERT_TRUE(iste(true));
  EXPECT_EQ(y_->istekler[0].first, 960);
  y_->istekler[0].second(QString("kare1"));
  ASSERT_TRUE(kareGeldi(1));
  EXPECT_EQ(kasa_.tipi("ekran")[0].dump(), R"({"tip":"ekran","jpg":"kare1","kucuk":true})");
  ilerle(10'000);
  ASSERT_TRUE(iste(false));
  EXPECT_EQ(y_->istekler[1].first, 2560);
  y_->istekler[1].second(QString("kare2"));
  ASSERT_TRUE(kareGeldi(2));
  EXPECT_EQ(kasa_.tipi("ekran")[1]["kucuk"], false);

  ilerle(14'000);
  EXPECT_TRUE(s_->izleniyor());
  EXPECT_EQ(y_->kapanis, 0);
  ilerle(1000);
  EXPECT_FALSE(s_->izleniyor());
  EXPECT_EQ(y_->kapanis, 1);
  ilerle(5000);
  EXPECT_EQ(y_->kapanis, 1);

  // A frame still under way when watching ends: the capturer closes after it.
  ASSERT_TRUE(iste(true));
  ilerle(16'000);
  EXPECT_EQ(y_->kapanis, 1);
  y_->istekler[2].second(std::nullopt);
  EXPECT_EQ(y_->kapanis, 2);
  EXPECT_FALSE(s_->ekranIzlemesi().ekranGonderiliyor());
  EXPECT_EQ(y_->istekler.size(), 3u);
}

TEST_F(EkranIzlemeTest, BaglantiYokkenKareGitmez) {
  ASSERT_TRUE(iste(true));
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  y_->istekler[0].second(QString("kare"));  // the capture ends after the link is gone
  EXPECT_FALSE(s_->ekranIzlemesi().ekranGonderiliyor());
  ilerle(3000);  // the seat connects again
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("merhaba").size() >= 2; }));
  EXPECT_FALSE(bekle([&] { return !kasa_.tipi("ekran").empty(); }, 300));
  EXPECT_EQ(y_->istekler.size(), 1u);
}

}  // namespace
}  // namespace vek
