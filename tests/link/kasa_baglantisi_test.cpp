#include "app/link/kasa_baglantisi.h"

#include "app/link/kasa_mesajlari.h"
#include "tests/destek/denetleyici_duzenegi.h"

#include <QFile>
#include <QTcpServer>
#include <QUdpSocket>

namespace vek {
namespace {

using test::bekle;

class BaglantiTest : public test::DenetleyiciDuzenegi {
 protected:
  // A loopback port nobody listens on.
  static quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
  }
  // A discovery datagram from the given loopback address.
  void duyur(const char* kaynak, const QByteArray& veri) {
    QUdpSocket u;
    ASSERT_TRUE(u.bind(QHostAddress(QString::fromLatin1(kaynak)), 0));
    u.writeDatagram(veri, QHostAddress::LocalHost, s_->baglanti().kesifPortu());
    u.waitForBytesWritten(1000);
  }
  int baglanamadi() const {
    return static_cast<int>(gunluk().filter(QStringLiteral("bağlanamadı ")).size());
  }
};

TEST_F(BaglantiTest, MerhabaIcerigiVeSirasi) {
  struct Durum {
    const char* ad;
    std::function<void(Ayar&)> ayarla;
    QString kimlik;
    std::vector<std::string> anahtarlar;
  };
  const std::vector<Durum> durumlar = {
      {"kodla", [](Ayar&) {}, "", {"tip", "kod", "cihaz", "program", "surum", "protokol"}},
      {"kira ve makine kimliği",
       [](Ayar& a) {
         a.kira = "r1";
         a.kiraAnahtar = "rk";
       },
       "0123456789abcdef0123456789abcdef",
       {"tip", "kira", "anahtar", "mk", "cihaz", "program", "surum", "protokol"}},
      {"kurcalama",
       [](Ayar& a) { a.kurcalama = true; },
       "",
       {"tip", "kod", "cihaz", "program", "surum", "protokol", "kurcalama"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    test::SahteKasa kasa;
    ayar_ = Ayar::oku(ortam_);
    kodlaEslestir(kasa.adres());
    d.ayarla(ayar_);
    makineKimligi_ = d.kimlik;
    baslat();
    ASSERT_TRUE(bekle([&] { return !kasa.gelenler.empty(); }));
    const Json& m = kasa.gelenler.front();
    std::vector<std::string> anahtarlar;
    for (auto it = m.begin(); it != m.end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, d.anahtarlar);
    EXPECT_EQ(m["tip"], "merhaba");
    EXPECT_EQ(m["cihaz"], "masa-1");
    EXPECT_EQ(m["program"], "vek");
    EXPECT_EQ(m["surum"], "1.2.3");
    EXPECT_EQ(m["protokol"], 2);
    if (m.contains("kod")) EXPECT_EQ(m["kod"], "123456");
    if (m.contains("anahtar")) EXPECT_EQ(m["anahtar"], "rk");
    s_->bitir();
  }
}

TEST_F(BaglantiTest, MerhabaIlkDurumaKadarDortSaniyedeBir) {
  bagla();
  ilerle(3000);
  EXPECT_EQ(kasa_.tipi("merhaba").size(), 1u);
  ilerle(1000);
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("merhaba").size() == 2; }));
  // The identifier known later rides on the repeat.
  makineKimligi_ = "0123456789abcdef0123456789abcdef";
  ilerle(4000);
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("merhaba").size() == 3; }));
  EXPECT_TRUE(kasa_.tipi("merhaba").back().contains("mk"));
  durumGonder({{"durum", "kilitli"}});
  ilerle(12000);
  bekle([] { return false; }, 100);
  EXPECT_EQ(kasa_.tipi("merhaba").size(), 3u);
  // The first record clears the tamper flag and the next hello no longer says it.
  EXPECT_FALSE(ayar_.kurcalama);
}

TEST_F(BaglantiTest, AdresYokkenArarVeDuyurulanKasayaBaglanir) {
  ayar_.kod = "123456";
  baslat();
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), KasaBaglantisi::araniyorMetni());
  // A datagram from a cashier makes its sender the address and connects at once.
  test::SahteKasa kasa;
  duyur("127.0.0.2", R"({"tarvento":1,"salon":"Mavi"})");
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bulunanKasalar().empty(); }));
  EXPECT_EQ(s_->baglanti().bulunanKasalar().front(),
            std::make_pair(QString("127.0.0.2"), QString("Mavi")));
  EXPECT_EQ(ayar_.kasaAdres, "127.0.0.2");
  // A second datagram renames in place and starts nothing new while an attempt runs.
  duyur("127.0.0.2", R"({"tarvento":1,"salon":"Yeşil"})");
  ASSERT_TRUE(bekle([&] { return s_->baglanti().bulunanKasalar().front().second == "Yeşil"; }));
  EXPECT_EQ(s_->baglanti().bulunanKasalar().size(), 1u);
}

TEST_F(BaglantiTest, EksikAyarlaDuyuruKaydedilirAmaBaglanmaz) {
  baslat();
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  duyur("127.0.0.2", R"({"tarvento":1})");
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bulunanKasalar().empty(); }));
  EXPECT_TRUE(ayar_.kasaAdres.isEmpty());
  EXPECT_FALSE(s_->baglanti().baglaniyor());
}

TEST_F(BaglantiTest, BasarisizliktaYedekSirasi) {
  const QString kayitli = QStringLiteral("127.0.0.3:%1").arg(kapaliPort());
  kodlaEslestir(kayitli);
  ayar_.gevsek = true;
  baslat();
  duyur("127.0.0.2", R"({"tarvento":1})");  // heard; nobody answers there either
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bulunanKasalar().empty(); }));
  QStringList hedefler;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(bekle([&] { return baglanamadi() == i + 1; }, 5000)) << i;
    hedefler << gunluk().filter("bağlanamadı ").last().section(u' ', 1, 1).chopped(1);
    EXPECT_EQ(s_->baglanti().baglantiUyarisi(), KasaBaglantisi::yokMetni());
    ilerle(2999);
    EXPECT_EQ(baglanamadi(), i + 1);  // not before three seconds
    ilerle(1);
  }
  EXPECT_EQ(hedefler, (QStringList{kayitli, kayitli, kayitli, "127.0.0.2", kayitli, "127.0.0.2"}));
  EXPECT_TRUE(
      gunluk().contains("kasa " + kayitli + " adresinde yok, ağda bulunan 127.0.0.2 deneniyor"));
}

TEST_F(BaglantiTest, ReddedilenKodOnDakikaDenenmez) {
  bagla();
  kasa_.gonder({{"tip", "hata"}, {"mesaj", "Kod geçersiz."}});
  ASSERT_TRUE(bekle([&] { return s_->kurulumGerekli(); }));
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), QString("Kod geçersiz."));
  EXPECT_TRUE(s_->baglanti().bagli());  // the seat does not close the link itself
  EXPECT_TRUE(gunluk().contains("kasa reddetti: Kod geçersiz."));

  kasa_.kapat(QWebSocketProtocol::CloseCodeNormal, "bitti");
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), QString("Kod geçersiz."));  // the rejection stays
  for (int t = 0; t < 199; ++t) ilerle(3000);
  bekle([] { return false; }, 100);
  EXPECT_EQ(kasa_.baglantiSayisi, 1);
  ilerle(3000);
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 2; }));
}

TEST_F(BaglantiTest, YeniKodHemenDenenir) {
  bagla();
  kasa_.gonder({{"tip", "hata"}});
  ASSERT_TRUE(bekle([&] { return s_->kurulumGerekli(); }));
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), QString("Kasa bağlantıyı reddetti."));
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  ayar_.kod = "654321";
  ilerle(3000);
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 2; }));
}

TEST_F(BaglantiTest, KiraReddindeYirmiSaniyeBeklenir) {
  ayar_.kira = "r1";
  ayar_.kiraAnahtar = "rk";
  ayar_.kasaAdres = kasa_.adres();
  baslat();
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 1 && !kasa_.gelenler.empty(); }));
  kasa_.gonder({{"tip", "hata"}});
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));  // the seat closes
  EXPECT_FALSE(s_->kurulumGerekli());
  ilerle(19999);
  bekle([] { return false; }, 100);
  EXPECT_EQ(kasa_.baglantiSayisi, 1);
  ilerle(1);
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 2; }));
}

TEST_F(BaglantiTest, HedefiDegisenBaglantiKapatilir) {
  test::SahteKasa yeni;
  kodlaEslestir(kasa_.adres());
  baslat();
  ayar_.kasaAdres = yeni.adres();  // changed while the attempt runs
  ASSERT_TRUE(bekle([&] { return yeni.baglantiSayisi == 1 && s_->baglanti().bagli(); }));
  EXPECT_EQ(s_->baglanti().bagliAdres(), yeni.adres());
  EXPECT_TRUE(kasa_.tipi("merhaba").empty());
}

TEST_F(BaglantiTest, EslesmesiBirakilanDenemeMerhabaGondermez) {
  kodlaEslestir(kasa_.adres());
  baslat();
  ayar_.kod.clear();  // e.g. the ownership service released the pairing meanwhile
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi >= 1 && !s_->baglanti().baglaniyor(); }));
  test::bekle([] { return false; }, 200);
  EXPECT_TRUE(kasa_.tipi("merhaba").empty());
  EXPECT_FALSE(s_->baglanti().bagli());
  EXPECT_TRUE(gunluk().filter(QStringLiteral("bağlandı ")).isEmpty());
}

TEST_F(BaglantiTest, KopunceKayitVeSayimSurer) {
  bagla();
  durumGonder({{"durum", "acik"}, {"sureli", true}, {"kalan", 600}});
  EXPECT_EQ(s_->gorunum(), Gorunum::panel);
  kasa_.kapat(QWebSocketProtocol::CloseCodeGoingAway, "kasa kapanıyor");
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  EXPECT_TRUE(gunluk().contains("koptu kod=1001 neden=kasa kapanıyor durum=acik"));
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), KasaBaglantisi::koptuMetni());
  ilerle(3000);
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 2 && s_->baglanti().bagli(); }));
  ilerle(7000);
  EXPECT_EQ(s_->oturum().kalan(), 590);
  EXPECT_TRUE(oturumda(s_->gorunum()));
}

TEST_F(BaglantiTest, KapanisCercevesizKopmaNullYazar) {
  bagla();
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  EXPECT_TRUE(gunluk().contains("koptu kod=null neden=null durum=null"))
      << gunluk().join('\n').toStdString();
}

TEST_F(BaglantiTest, CokBuyukCerceveBaglantiyiKapatirVeYenidenBaglanir) {
  bagla();
  kasa_.hamGonder(QString(KasaBaglantisi::kEnBuyukCerceve + 1024, u'x'));
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }, 10000));
  EXPECT_FALSE(gunluk().filter("koptu kod=").isEmpty());
  ilerle(3000);
  ASSERT_TRUE(bekle([&] { return kasa_.baglantiSayisi == 2 && s_->baglanti().bagli(); }));
}

// Frames that came in the same read as the cashier's close (or a TCP drop) are handled,
// in order, before the end of the link is.
TEST_F(BaglantiTest, KapanistanOnceGelenCercevelerIslenir) {
  const struct {
    const char* ad;
    std::vector<Json> cerceveler;
    std::function<void(AnaEkranState&, const Ayar&)> denetle;
    const char* koptu;  // the log line of the end
    bool yedek = false;  // the cashier was reached as a fallback
  } durumlar[] = {
      {"durum",
       {{{"tip", "durum"}, {"durum", "acik"}}, {{"tip", "durum"}, {"durum", "kilitli"}}},
       [](AnaEkranState& s, const Ayar&) {
         EXPECT_EQ(s.oturum().durumMetni(), "kilitli");
         EXPECT_FALSE(oturumda(s.gorunum()));
       },
       "durum=kilitli"},
      {"hata",
       {{{"tip", "hata"}, {"mesaj", "Kod geçersiz."}}},
       [](AnaEkranState& s, const Ayar&) {
         EXPECT_TRUE(s.kurulumGerekli());
         EXPECT_EQ(s.gorunum(), Gorunum::kurulum);
         EXPECT_EQ(s.baglanti().baglantiUyarisi(), QString("Kod geçersiz."));
         EXPECT_EQ(s.baglanti().reddedilenKod(), QString("123456"));  // the 600 s pause
       },
       "durum=null"},
      {"yeniKod",
       {{{"tip", "yeniKod"}, {"kod", "654321"}}},
       [](AnaEkranState&, const Ayar& a) { EXPECT_EQ(a.kod, "654321"); },
       "durum=null"},
      {"yedek kasanın hatası",
       {{{"tip", "hata"}}},
       [](AnaEkranState& s, const Ayar&) {
         EXPECT_EQ(s.baglanti().reddedenKasalar().size(), 1u);  // never tried again
         EXPECT_FALSE(s.baglanti().yedekAdres());
         EXPECT_FALSE(s.kurulumGerekli());
       },
       "durum=null",
       true},
  };
  for (const auto& d : durumlar) {
    for (const bool tcp : {false, true}) {
      SCOPED_TRACE(std::string(d.ad) + (tcp ? " + TCP kopması" : " + kapanış"));
      test::SahteKasa kasa;
      QFile::remove(tmp_.path() + "/tarvento_vek/baglanti.log");
      ayar_ = Ayar::oku(ortam_);
      if (d.yedek) {
        // No saved address: the cashier is reached as a fallback.
        ayar_.kod = "123456";
        ayar_.kasaAdres.clear();
      } else {
        kodlaEslestir(kasa.adres());
      }
      baslat();
      if (d.yedek) {
        s_->baglanti().yedekKullan(kasa.adres());
        s_->baglanti().baglan();
      }
      ASSERT_TRUE(bekle([&] { return !kasa.tipi("merhaba").empty(); }));
      for (const Json& c : d.cerceveler) kasa.gonder(c);
      kasa.son()->flush();
      if (tcp) {
        kasa.kopar();
      } else {
        kasa.kapat(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("bitti"));
      }
      ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
      d.denetle(*s_, ayar_);
      const QStringList koptu = gunluk().filter(QStringLiteral("koptu "));
      ASSERT_EQ(koptu.size(), 1);
      EXPECT_TRUE(koptu[0].endsWith(QString::fromLatin1(d.koptu))) << koptu[0].toStdString();
      EXPECT_EQ(gunluk().last(), koptu[0]);  // the end is the last thing that happened
      s_->bitir();
    }
  }
}

// The seat's own closes are logged with its own reason, not as a normal close of the
// cashier's.
TEST_F(BaglantiTest, MasaninKapattigiBaglantiNedeniyleYazilir) {
  const struct {
    const char* ad;
    std::function<void(Ayar&, const QString& kasa)> ayarla;
    std::function<void(AnaEkranState&, test::SahteKasa&)> bitir;
    const char* satir;
  } durumlar[] = {
      {"yedek kasa reddetti",
       [](Ayar& a, const QString&) { a.kod = "123456"; },  // reached as a fallback
       [](AnaEkranState&, test::SahteKasa& k) {
         k.gonder({{"tip", "hata"}});
       },
       "koptu kod=null neden=masa kapattı: yedek kasa reddetti durum=null"},
      {"kira anahtarı reddedildi",
       [](Ayar& a, const QString& kasa) {
         a.kira = "r1";
         a.kiraAnahtar = "rk";
         a.kasaAdres = kasa;
       },
       [](AnaEkranState&, test::SahteKasa& k) {
         k.gonder({{"tip", "hata"}});
       },
       "koptu kod=null neden=masa kapattı: kasa kira anahtarını reddetti durum=null"},
      {"sel",
       [](Ayar& a, const QString& kasa) {
         a.kod = "123456";
         a.kasaAdres = kasa;
       },
       [](AnaEkranState& s, test::SahteKasa& k) {
         k.gonder({{"tip", "durum"}, {"durum", "kilitli"}});
         ASSERT_TRUE(bekle([&] { return s.oturum().durum().has_value(); }));
         s.baglanti().kuyrukSiniriAyarla(5);
         for (int i = 0; i < 50; ++i) k.gonder({{"tip", "sel"}});
       },
       "koptu kod=null neden=masa kapattı: kasa çok hızlı mesaj gönderiyor durum=kilitli"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    test::SahteKasa kasa;
    QFile::remove(tmp_.path() + "/tarvento_vek/baglanti.log");
    ayar_ = Ayar::oku(ortam_);
    d.ayarla(ayar_, kasa.adres());
    baslat();
    if (ayar_.kasaAdres.isEmpty()) s_->baglanti().yedekKullan(kasa.adres());
    s_->baglanti().baglan();
    ASSERT_TRUE(bekle([&] { return !kasa.tipi("merhaba").empty(); }));
    d.bitir(*s_, kasa);
    ASSERT_TRUE(bekle([&] { return !gunluk().filter(QStringLiteral("koptu ")).isEmpty(); }));
    EXPECT_EQ(gunluk().filter(QStringLiteral("koptu ")), QStringList{QString::fromUtf8(d.satir)})
        << gunluk().join('\n').toStdString();
    s_->bitir();
  }
}

TEST_F(BaglantiTest, BaglantisizGonderilenKaybolur) {
  kodlaEslestir(QStringLiteral("127.0.0.3:%1").arg(kapaliPort()));
  baslat();
  s_->gonder(mesajlar::cagri());
  kasa_.dur();
  EXPECT_FALSE(s_->baglanti().bagli());
}

}  // namespace
}  // namespace vek
