// The seat's controller and the demo cashier as its own process, on the fixed
// ports (the test runs in a network namespace of its own): discovery, greeting
// and a whole session.
#include "app/controller/ana_ekran_state.h"
#include "app/controller/arayuz_istekleri.h"
#include "tests/destek/sahte_kasa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vek {
namespace {

using test::bekle;

class KasaSim {
 public:
  explicit KasaSim(const QStringList& secenekler) {
    surec_.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&surec_, &QProcess::readyRead, [this] { cikti_ += surec_.readAll(); });
    surec_.start(QStringLiteral(KASA_SIM_YOLU), secenekler);
  }
  ~KasaSim() {
    surec_.terminate();
    if (!surec_.waitForFinished(3000)) surec_.kill();
  }
  void komut(const QByteArray& satir) { surec_.write(satir + '\n'); }
  const QByteArray& cikti() const { return cikti_; }

 private:
  QProcess surec_;
  QByteArray cikti_;
};

TEST(KasaSimUcUca, BulurBaglanirVeOturumuIzler) {
  QTemporaryDir tmp;
  QDir().mkpath(tmp.path() + "/tarvento_vek");
  {
    QFile f(tmp.path() + "/tarvento_vek/ayar.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"kod":"123456"})");  // unsigned, only the pairing code
  }
  KasaSim kasa({"--duyuru-araligi", "200", "--onay-gecikme", "100", "--kapanis-gecikme", "1500",
                "--uyari-dk", "1", "--salon", "Demo Salon"});
  ASSERT_TRUE(bekle([&] { return kasa.cikti().contains("ws://127.0.0.1:47800/kesu"); }, 10000))
      << kasa.cikti().toStdString();

  QtSaat saat;
  Ayar ayar = Ayar::oku({tmp.path(), QStringLiteral("masa-e2e"), &saat});
  ASSERT_EQ(ayar.kod, "123456");
  ASSERT_TRUE(ayar.kasaAdres.isEmpty());
  AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.makineAdi = QStringLiteral("masa-e2e");
  h.surum = QStringLiteral("1.0.0");
  AnaEkranState s(std::move(h));
  s.baslat();

  // Found by its datagram, connected, greeted, first record taken.
  ASSERT_TRUE(bekle([&] { return s.oturum().durum().has_value(); }, 10000))
      << kasa.cikti().toStdString();
  EXPECT_EQ(ayar.kasaAdres, "127.0.0.1");
  EXPECT_TRUE(kasa.cikti().contains(R"(<< {"tip":"merhaba","kod":"123456","cihaz":"masa-e2e")"));
  EXPECT_EQ(s.gorunum(), Gorunum::kilit);
  EXPECT_EQ(Ayar::oku({tmp.path(), QStringLiteral("masa-e2e"), &saat}).kasaAdres, "127.0.0.1");
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(s.ekranTanimi()));
  EXPECT_EQ(std::get<KilitGirdileri>(s.ekranTanimi()).salon, "Demo Salon");

  // Asked for time, approved: the session opens on the panel.
  s.sureIste(30);
  ASSERT_TRUE(bekle([&] { return s.oturum().durumAdi() == "acik"; }, 5000));
  EXPECT_EQ(s.gorunum(), Gorunum::panel);
  EXPECT_GT(*s.oturum().kalan(), 1790);

  // Close to the end: the warning opens the panel once more.
  s.panelKapat();
  kasa.komut("kalan 62");
  ASSERT_TRUE(bekle([&] { return s.oturum().kalan() <= 62; }, 5000));
  EXPECT_FALSE(s.oturumSaati().uyarildi());
  ASSERT_TRUE(bekle([&] { return s.oturumSaati().uyarildi(); }, 6000));
  EXPECT_EQ(s.gorunum(), Gorunum::panel);

  // Time up: the lock covers the seat with the time-up screen.
  kasa.komut("kalan 2");
  ASSERT_TRUE(bekle([&] { return s.oturum().durumAdi() == "doldu"; }, 6000));
  ASSERT_TRUE(bekle([&] { return s.gorunum() == Gorunum::kilit; }, 1500));  // next clock step
  EXPECT_TRUE(std::holds_alternative<SureDolduGirdileri>(s.ekranTanimi()));

  // The cashier closes the session.
  ASSERT_TRUE(bekle([&] { return s.oturum().durumMetni() == "bitti"; }, 6000));
  EXPECT_EQ(s.gorunum(), Gorunum::kilit);
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(s.ekranTanimi()));
  EXPECT_EQ(std::get<KilitGirdileri>(s.ekranTanimi()).durum, "bitti");
  s.bitir();
}

// The staff dialog as the customer meets it: it reports what was typed to the check
// and keeps its answer.
struct Dialog : ArayuzIstekleri {
  Dene dene;
  bool bagli = true;
  void yetkiliDialogu(bool b, Dene d, std::function<void(std::optional<QString>)>) override {
    bagli = b;
    dene = std::move(d);
  }
  void bildirim(const QString&) override {}
  std::optional<QString> yaz(const QString& islem, const QString& kod) {
    std::optional<std::optional<QString>> cevap;
    dene(islem, kod, [&](std::optional<QString> c) { cevap = c; });
    bekle([&] { return cevap.has_value(); }, 6000);
    return cevap.value_or(QStringLiteral("<cevap yok>"));
  }
};

// After the cashier refused the seat's code, the setup screen saves without a staff
// check. A customer saving an unreachable address with a code of their own must not get
// the offline staff functions with it; staff still get in with the code the cashier took.
TEST(KasaSimUcUca, KurulumdaYazilanKodCevrimdisiYetkiVermez) {
  QTemporaryDir tmp;
  QDir().mkpath(tmp.path() + "/tarvento_vek");
  {
    QFile f(tmp.path() + "/tarvento_vek/ayar.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"kod":"123456"})");
  }
  const QStringList secenekler{"--duyuru-araligi", "200", "--onay-gecikme", "100"};
  auto kasa = std::make_unique<KasaSim>(secenekler + QStringList{"--kod", "123456"});
  ASSERT_TRUE(bekle([&] { return kasa->cikti().contains("ws://127.0.0.1:47800/kesu"); }, 10000));

  QtSaat saat;
  const AyarOrtami ortam{tmp.path(), QStringLiteral("masa-e2e"), &saat};
  Ayar ayar = Ayar::oku(ortam);
  Dialog dialog;
  AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.makineAdi = QStringLiteral("masa-e2e");
  h.surum = QStringLiteral("1.0.0");
  h.arayuz = &dialog;
  AnaEkranState s(std::move(h));
  s.baslat();
  ASSERT_TRUE(bekle([&] { return s.oturum().durum().has_value(); }, 10000))
      << kasa->cikti().toStdString();

  // The salon's cashier now wants another code: the seat is refused and shows setup.
  kasa.reset();
  kasa = std::make_unique<KasaSim>(secenekler + QStringList{"--kod", "999999"});
  ASSERT_TRUE(bekle([&] { return s.gorunum() == Gorunum::kurulum; }, 15000))
      << kasa->cikti().toStdString();
  auto kurulum = std::get<KurulumGirdileri>(s.ekranTanimi());
  ASSERT_FALSE(kurulum.yetkiliAyar);
  kurulum.onKaydet(QStringLiteral("127.0.0.1:9"), QStringLiteral("111111"), false);
  kasa.reset();
  ASSERT_TRUE(bekle([&] { return s.baglanti().basarisizDeneme() > 0; }, 10000));
  ASSERT_FALSE(s.baglanti().bagli());
  ASSERT_EQ(s.gorunum(), Gorunum::kilit);

  s.yetkili();
  ASSERT_TRUE(dialog.dene);
  EXPECT_FALSE(dialog.bagli);
  EXPECT_EQ(dialog.yaz("kapat", "111111"), QStringLiteral("Kod yanlış."));
  EXPECT_EQ(dialog.yaz("masaustu", "111111"), QStringLiteral("Kod yanlış."));
  EXPECT_EQ(dialog.yaz("kapat", "123456"), std::nullopt);
  // And after a restart of the client, from the file alone.
  const Ayar okunan = Ayar::oku(ortam);
  EXPECT_EQ(okunan.kod, "111111");
  EXPECT_FALSE(okunan.kasaninOnayladigiKod("111111"));
  EXPECT_TRUE(okunan.kasaninOnayladigiKod("123456"));
  s.bitir();
}

}  // namespace
}  // namespace vek
