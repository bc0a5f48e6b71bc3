#include "app/controller/ana_ekran_state.h"
#include "tests/destek/sahte_kasa.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace vek {
namespace {

// A cashier in its own thread that sends frames as fast as the link takes them.
class SelKasa : public QThread {
 public:
  explicit SelKasa(int sureMs) : sureMs_(sureMs) {}
  quint16 port() {
    hazir_.acquire();
    return port_;
  }
  std::atomic<long> gonderilen{0};

 protected:
  void run() override {
    QWebSocketServer sunucu(QStringLiteral("sel"), QWebSocketServer::NonSecureMode);
    sunucu.listen(QHostAddress::LocalHost, 0);
    port_ = sunucu.serverPort();
    hazir_.release();
    QEventLoop dongu;
    QWebSocket* ws = nullptr;
    QElapsedTimer t;
    QObject::connect(&sunucu, &QWebSocketServer::newConnection, [&] {
      // The seat may reconnect after a flood abort: the server owns every link it took.
      ws = sunucu.nextPendingConnection();
      ws->setParent(&sunucu);
      t.start();
    });
    QTimer gonderici;
    QObject::connect(&gonderici, &QTimer::timeout, [&] {
      if (!ws) return;
      if (t.elapsed() > sureMs_) return dongu.quit();
      if (ws->bytesToWrite() > (1 << 20)) return;
      for (int i = 0; i < 500; ++i) ws->sendTextMessage(QStringLiteral(R"({"tip":"sel"})"));
      gonderilen += 500;
    });
    gonderici.start(0);
    QTimer::singleShot(sureMs_ + 5000, &dongu, &QEventLoop::quit);
    dongu.exec();
  }

 private:
  int sureMs_;
  quint16 port_ = 0;
  QSemaphore hazir_;
};

TEST(Sel, CerceveSeliSaatiAksatmaz) {
  SelKasa sel(3000);
  sel.start();
  const quint16 port = sel.port();

  QTemporaryDir tmp;
  QtSaat saat;
  Ayar ayar = Ayar::oku({tmp.path(), QStringLiteral("masa"), &saat});
  ayar.kod = QStringLiteral("123456");
  ayar.kasaAdres = QStringLiteral("127.0.0.1:%1").arg(port);
  AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.kesifPortu = 0;
  AnaEkranState s(std::move(h));
  int tikler = 0;  // only the clock redraws: the flood's frames are of no known kind
  QObject::connect(&s, &AnaEkranState::degisti, [&] { ++tikler; });
  s.baslat();
  // Connected once; the flood may well get the link dropped right after.
  ASSERT_TRUE(test::bekle([&] { return !s.baglanti().bagliAdres().isEmpty(); }));
  tikler = 0;
  test::bekle([&] { return sel.isFinished(); }, 8000);
  EXPECT_GT(sel.gonderilen.load(), 10000);
  EXPECT_GE(tikler, 2) << sel.gonderilen.load() << " çerçeve";
  s.bitir();
  sel.wait();
}

}  // namespace
}  // namespace vek
