#include "app/screens/kit/dugme.h"
#include "app/screens/kit/logo_boya.h"
#include "app/screens/kit/marka.h"
#include "app/screens/kit/rakam.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/yetkili_simgesi.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtMath>

namespace vek {
namespace {

QColor ortaSol(QWidget& w) {
  const QImage r = w.grab().toImage();
  return r.pixelColor(4, r.height() / 2);
}

TEST(Dugme, EylemsizDugmeKapaliVeGriGorunur) {
  int basildi = 0;
  Dugme d(QStringLiteral("Giriş yap"), {}, 48, 15);
  d.resize(200, 48);
  d.show();
  EXPECT_FALSE(d.isEnabled());
  QTest::mouseClick(&d, Qt::LeftButton);
  EXPECT_EQ(ortaSol(d), tema::kPasifDolgu);

  d.ayarla(QStringLiteral("Giriş yap"), [&] { ++basildi; });
  EXPECT_TRUE(d.isEnabled());
  EXPECT_EQ(ortaSol(d), tema::kAnaRenk);
  QTest::mouseClick(&d, Qt::LeftButton);
  EXPECT_EQ(basildi, 1);
}

TEST(Dugme, UzunYaziBoyuBuyutmez) {
  Dugme d(
      QString(200, QLatin1Char('W')), [] {}, 48, 15);
  Dugme c(
      QString(200, QLatin1Char('W')), [] {}, 44, 15, tema::kDinlenmeKoyu);
  EXPECT_EQ(d.sizeHint().height(), 48);
  EXPECT_EQ(c.sizeHint().height(), 44);
  d.olcekAyarla(1.5);
  EXPECT_EQ(d.sizeHint().height(), 72);
}

TEST(Dugme, GorunumVeEylem) {
  int basildi = 0;
  Dugme c(QStringLiteral("Yetkili çağır"), {}, 50, 15, tema::kTalepKoyu);
  c.resize(220, 50);
  c.show();
  EXPECT_FALSE(c.isEnabled());
  QTest::mouseClick(&c, Qt::LeftButton);
  c.ayarla(
      QStringLiteral("Yetkili çağır"), [&] { ++basildi; }, tema::kTalepKoyu);
  EXPECT_EQ(ortaSol(c), tema::kTalepKoyu.zemin);
  QTest::mouseClick(&c, Qt::LeftButton);
  EXPECT_EQ(basildi, 1);
}

// Clocks keep their width whatever the digits, also in a font whose digits are
// proportional (as the macOS system font's are): here "1" is narrow.
TEST(Rakam, EsitGenislikteHucreler) {
  const auto orantili = [](QChar c) -> qreal {
    if (c == u'1') return 6;
    if (c == u'7') return 9;
    if (c.isDigit()) return 12;
    return c == u':' ? 5 : 8;
  };
  const struct {
    const char* metin;
    std::vector<qreal> beklenen;  // each character's start, then the width
  } durumlar[] = {
      {"00:00", {0, 12, 24, 29, 41, 53}},   {"11:11", {3, 15, 24, 32, 44, 53}},
      {"17:01", {3, 13.5, 24, 29, 44, 53}}, {"01:01:01", {0, 15, 24, 29, 44, 53, 58, 73, 82}},
      {"5 dk", {0, 12, 20, 28, 36}},        {"", {0}},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(rakam::konumlar(QString::fromUtf8(d.metin), orantili), d.beklenen) << d.metin;

  // The screen font: the same width for every clock of one length, as painted.
  const QFont f = rakam::esitRakamli(QFont(QStringLiteral("DejaVu Sans")));
  EXPECT_EQ(rakam::genislik(f, QStringLiteral("11:11:11")),
            rakam::genislik(f, QStringLiteral("08:59:40")));
}

TEST(YetkiliSimgesi, BoyutVeErisilebilirlik) {
  int basildi = 0;
  YetkiliSimgesi s([&] { ++basildi; });
  EXPECT_EQ(s.sizeHint(), QSize(50, 50));
  EXPECT_EQ(s.accessibleName(), QStringLiteral("Yetkili girişi"));
  s.resize(50, 50);
  s.show();
  QTest::mouseClick(&s, Qt::LeftButton);
  EXPECT_EQ(basildi, 1);
}

// The arc starts at the top and runs clockwise to the left, leaving the upper-left
// quarter to the faint ring; turning moves that gap clockwise.
TEST(LogoBoya, YayVeDonus) {
  auto ciz = [](qreal donus) {
    QImage r(200, 200, QImage::Format_ARGB32_Premultiplied);
    r.fill(Qt::transparent);
    QPainter p(&r);
    LogoBoya::boya(p, 200, donus);
    return r;
  };
  // A point on the ring (radius 80 px of 200) at a clock angle, 0 = top, clockwise.
  auto alfa = [](const QImage& r, qreal derece) {
    const qreal a = qDegreesToRadians(derece);
    return r.pixelColor(qRound(100 + 80 * std::sin(a)), qRound(100 - 80 * std::cos(a))).alpha();
  };
  const QImage duz = ciz(0);
  EXPECT_EQ(alfa(duz, 90), 255);                    // right
  EXPECT_EQ(alfa(duz, 180), 255);                   // bottom
  EXPECT_EQ(alfa(duz, 315), LogoBoya::kHalkaAlfa);  // upper left: the gap
  EXPECT_EQ(duz.pixelColor(100, 100).alpha(), 0);   // not joined to the centre

  const QImage ceyrek = ciz(0.25);
  EXPECT_EQ(alfa(ceyrek, 315), 255);
  EXPECT_EQ(alfa(ceyrek, 45), LogoBoya::kHalkaAlfa);  // the gap moved clockwise
}

TEST(Marka, LogoGorseliKare) {
  const QImage logo(Marka::gorselYolu());
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(logo.width(), logo.height());
  Marka m(20);
  EXPECT_EQ(m.birimBoyut().height(), 32);  // the picture, 1.6 x 20, is the tallest part

  // The mark draws the picture itself, not the plain square it falls back to when the
  // picture cannot be read.
  m.resize(m.sizeHint());
  const QImage cizilen = m.grab().toImage();
  QSet<QRgb> renkler;
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 28; ++x) renkler.insert(cizilen.pixel(x, y));
  EXPECT_GT(renkler.size(), 20);
}

}  // namespace
}  // namespace vek
