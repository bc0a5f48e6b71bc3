// Screen frames from a real X server (Xvfb; also one without shared memory): a window of
// known colours covers the screen, and the frames that reach a cashier decode to JPEGs
// of the asked width that show those colours where the window has them.
#include "runner/platform/x11/x11_ekran_yakalayici.h"

#include "app/controller/ana_ekran_state.h"
#include "tests/destek/denetleyici_duzenegi.h"

#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace vek {
namespace {

using test::bekle;

// Four quarters: red, green / blue, white.
class RenkliPencere : public QWidget {
 public:
  RenkliPencere() {
    setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setGeometry(QGuiApplication::primaryScreen()->geometry());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width() / 2;
    const int h = height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, width() - w, h, Qt::green);
    p.fillRect(0, h, w, height() - h, Qt::blue);
    p.fillRect(w, h, width() - w, height() - h, Qt::white);
  }
};

// The frame as the cashier gets it: base64 text of a JPEG.
QImage coz(const QString& kare) {
  const auto bayt =
      QByteArray::fromBase64Encoding(kare.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!bayt || !(*bayt).startsWith("\xFF\xD8\xFF")) return {};
  return QImage::fromData(*bayt, "JPEG");
}

::testing::AssertionResult renkleriDogru(const QImage& g) {
  const struct {
    double x, y;
    QColor renk;
  } yerler[] = {{0.25, 0.25, Qt::red},
                {0.75, 0.25, Qt::green},
                {0.25, 0.75, Qt::blue},
                {0.75, 0.75, Qt::white}};
  for (const auto& y : yerler) {
    const QColor c = g.pixelColor(int(g.width() * y.x), int(g.height() * y.y));
    if (std::abs(c.red() - y.renk.red()) > 40 || std::abs(c.green() - y.renk.green()) > 40 ||
        std::abs(c.blue() - y.renk.blue()) > 40) {
      return ::testing::AssertionFailure()
             << "(" << y.x << ", " << y.y << "): " << c.name().toStdString() << " yerine "
             << y.renk.name().toStdString();
    }
  }
  return ::testing::AssertionSuccess();
}

// The frame size for a wanted width: the screen's, never enlarged, in proportion.
QSize beklenen(int genislik) {
  const QSize ekran = QGuiApplication::primaryScreen()->geometry().size();
  if (ekran.width() <= genislik) return ekran;
  return {genislik, qRound(double(ekran.height()) * genislik / ekran.width())};
}

// Shared memory when the server offers it, the socket otherwise.
bool paylasimliBellekVar() {
  auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  const xcb_query_extension_reply_t* e = xcb_get_extension_data(c, &xcb_shm_id);
  return e && e->present;
}

class RenkliEkran : public test::DenetleyiciDuzenegi {
 protected:
  void SetUp() override {
    DenetleyiciDuzenegi::SetUp();
    pencere_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere_));
    QTest::qWait(200);  // painted and on the server
  }
  RenkliPencere pencere_;
};

TEST_F(RenkliEkran, KareIstenenGenislikteVeBuyutulmez) {
  X11EkranYakalayici y;
  const auto al = [&](int genislik) {
    std::optional<QString> kare;
    bool geldi = false;
    y.yakala(genislik, [&](std::optional<QString> k) {
      kare = std::move(k);
      geldi = true;
    });
    EXPECT_TRUE(bekle([&] { return geldi; }, 5000));
    return kare ? coz(*kare) : QImage();
  };
  for (int i = 0; i < 2; ++i) {  // the second frame reuses the session
    const QImage kucuk = al(960);
    EXPECT_EQ(kucuk.size(), beklenen(960));
    EXPECT_TRUE(renkleriDogru(kucuk));
  }
  EXPECT_EQ(y.sonSure().paylasimliBellek, paylasimliBellekVar());
  const QImage buyuk = al(2560);
  EXPECT_EQ(buyuk.size(), beklenen(2560));
  EXPECT_LT(buyuk.width(), 2560);  // the test screen is narrower: never enlarged
  EXPECT_TRUE(renkleriDogru(buyuk));
  EXPECT_TRUE(y.acik());
  y.kapat();
  EXPECT_FALSE(y.acik());
  EXPECT_EQ(al(640).size(), beklenen(640));  // a new session after closing
}

TEST_F(RenkliEkran, KasaIzlerVeIzlemeBitinceYakalayiciKapanir) {
  auto* yakalayici = new X11EkranYakalayici;
  kodlaEslestir(kasa_.adres());
  baslat([&](AnaEkranHizmetleri& h) { h.yakalayici.reset(yakalayici); });
  ASSERT_TRUE(bekle([&] { return !kasa_.tipi("merhaba").empty(); }));

  kasa_.gonder({{"tip", "ekranIste"}, {"kucuk", true}});
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("ekran").size() == 1; }, 5000));
  Json kare = kasa_.tipi("ekran")[0];
  EXPECT_EQ(kare["kucuk"], true);
  QImage g = coz(QString::fromStdString(kare["jpg"].get<std::string>()));
  EXPECT_EQ(g.size(), beklenen(960));
  EXPECT_TRUE(renkleriDogru(g));

  ilerle(5000);
  kasa_.gonder({{"tip", "ekranIste"}});
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("ekran").size() == 2; }, 5000));
  kare = kasa_.tipi("ekran")[1];
  EXPECT_EQ(kare["kucuk"], false);
  g = coz(QString::fromStdString(kare["jpg"].get<std::string>()));
  EXPECT_EQ(g.size(), beklenen(2560));
  EXPECT_TRUE(renkleriDogru(g));

  // Watching lasts 15 s after the last request; the capture session ends with it.
  ASSERT_TRUE(bekle([&] { return !s_->ekranIzlemesi().ekranGonderiliyor(); }));
  ilerle(14'000);
  EXPECT_TRUE(s_->izleniyor());
  EXPECT_TRUE(yakalayici->acik());
  ilerle(1000);
  EXPECT_FALSE(s_->izleniyor());
  EXPECT_FALSE(yakalayici->acik());
  EXPECT_EQ(kasa_.tipi("ekran").size(), 2u);
}

}  // namespace
}  // namespace vek
