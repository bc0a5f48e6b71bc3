// The seat's controller and the demo cashier as its own process, on the fixed
// ports (the test runs in a network namespace of its own): discovery, greeting
// and a whole session.
#include "app/controller/ana_ekran_state.h"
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
  ASSERT_TRUE(bekle([&] { return s.oturum.durum.has_value(); }, 10000)) << kasa.cikti().toStdString();
  EXPECT_EQ(ayar.kasaAdres, "127.0.0.1");
  EXPECT_TRUE(kasa.cikti().contains(R"(<< {"tip":"merhaba","kod":"123456","cihaz":"masa-e2e")"));
  EXPECT_EQ(s.gorunum(), Gorunum::kilit);
  EXPECT_EQ(Ayar::oku({tmp.path(), QStringLiteral("masa-e2e"), &saat}).kasaAdres, "127.0.0.1");
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(s.ekranTanimi()));
  EXPECT_EQ(std::get<KilitGirdileri>(s.ekranTanimi()).salon, "Demo Salon");

  // Asked for time, approved: the session opens on the panel.
  s.sureIste(30);
  ASSERT_TRUE(bekle([&] { return s.oturum.durumAdi() == "acik"; }, 5000));
  EXPECT_EQ(s.gorunum(), Gorunum::panel);
  EXPECT_GT(*s.oturum.kalan(), 1790);

  // Close to the end: the warning opens the panel once more.
  s.panelKapat();
  kasa.komut("kalan 62");
  ASSERT_TRUE(bekle([&] { return s.oturum.kalan() <= 62; }, 5000));
  EXPECT_FALSE(s.uyarildi);
  ASSERT_TRUE(bekle([&] { return s.uyarildi; }, 6000));
  EXPECT_EQ(s.gorunum(), Gorunum::panel);

  // Time up: the lock covers the seat with the time-up screen.
  kasa.komut("kalan 2");
  ASSERT_TRUE(bekle([&] { return s.oturum.durumAdi() == "doldu"; }, 6000));
  ASSERT_TRUE(bekle([&] { return s.gorunum() == Gorunum::kilit; }, 1500));  // next clock step
  EXPECT_TRUE(std::holds_alternative<SureDolduGirdileri>(s.ekranTanimi()));

  // The cashier closes the session.
  ASSERT_TRUE(bekle([&] { return s.oturum.durumMetni() == "bitti"; }, 6000));
  EXPECT_EQ(s.gorunum(), Gorunum::kilit);
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(s.ekranTanimi()));
  EXPECT_EQ(std::get<KilitGirdileri>(s.ekranTanimi()).durum, "bitti");
  s.bitir();
}

}  // namespace
}  // namespace vek
