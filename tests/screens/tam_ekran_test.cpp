#include "app/screens/tam_ekran.h"

#include "app/screens/kit/etiket.h"
#include "app/screens/kit/logo_boya.h"
#include "app/screens/kit/tema.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace vek {
namespace {

void yakin(QPointF a, QPointF b, const char* ne) {
  EXPECT_NEAR(a.x(), b.x(), 1e-6) << ne;
  EXPECT_NEAR(a.y(), b.y(), 1e-6) << ne;
}

TEST(TamEkran, GezintiYoluVeSalinim) {
  struct {
    qreal t;
    QPointF logo;
  } const yol[] = {{0, {90, 110}},    {0.125, {400, 145}}, {0.25, {710, 180}},
                   {0.5, {950, 470}}, {0.75, {270, 530}},  {1.0, {90, 110}}};
  for (const auto& d : yol) yakin(TamEkran::konum(d.t), d.logo, "konum");
  // Just before the end of the cycle it is back near the start.
  EXPECT_LT(QLineF(TamEkran::konum(0.9999), {90, 110}).length(), 1.0);

  yakin(TamEkran::salinim(0), {0, 3}, "salinim 0");
  yakin(TamEkran::salinim(0.25), {4, 0}, "salinim 0.25");
  yakin(TamEkran::salinim(0.5), {0, -3}, "salinim 0.5");
}

// The canvas is scaled uniformly to the largest size that fits, centred, and every
// layer follows it: the content, the staff icon, the notice strip.
TEST(TamEkran, TuvalTekBicimOlceklenirVeOrtalanir) {
  struct {
    QSize pencere;
    qreal olcek;
    QRectF tuval;
  } const durumlar[] = {
      {{1366, 768}, 1.0, {0, 0, 1366, 768}},
      {{1280, 1024},
       1280.0 / 1366,
       {0, (1024 - 768 * 1280.0 / 1366) / 2, 1280, 768 * 1280.0 / 1366}},
      {{1920, 1080},
       1920.0 / 1366,
       {0, (1080 - 768 * 1920.0 / 1366) / 2, 1920, 768 * 1920.0 / 1366}},
      {{2000, 768}, 1.0, {317, 0, 1366, 768}},
  };
  for (const auto& d : durumlar) {
    auto* icerik = new QWidget;
    TamEkran k(icerik, {std::nullopt, [] {}});
    k.resize(d.pencere);
    k.show();
    k.fazlariSabitle(0.25, 0);  // sway (+4, 0)
    EXPECT_NEAR(k.olcek(), d.olcek, 1e-9) << d.pencere.width();
    EXPECT_NEAR(k.tuvalAlani().top(), d.tuval.top(), 1e-6);
    EXPECT_NEAR(k.tuvalAlani().left(), d.tuval.left(), 1e-6);
    EXPECT_NEAR(k.tuvalAlani().height(), d.tuval.height(), 1e-6);
    EXPECT_NEAR(icerik->width(), 1366 * d.olcek, 1.0);
    EXPECT_NEAR(icerik->height(), 768 * d.olcek, 1.0);
    EXPECT_NEAR(icerik->x(), d.tuval.left() + 4 * d.olcek, 1.0);
    EXPECT_NEAR(icerik->y(), d.tuval.top(), 1.0);

    // Staff icon: right edge 32 units in from the canvas edge, bottom 18 above it.
    const QRect simge = k.findChild<QWidget*>(QStringLiteral("yetkiliSimgesi"))->geometry();
    EXPECT_NEAR(simge.right() + 1, d.tuval.left() + (1366 - 32) * d.olcek, 1.0);
    EXPECT_NEAR(simge.bottom() + 1, d.tuval.top() + (768 - 18) * d.olcek, 1.0);
    EXPECT_NEAR(simge.width(), 50 * d.olcek, 1.0);
    // The logo square at phase 0.25 is at (710, 180), 300 units wide.
    EXPECT_NEAR(k.logoAlani().left(), d.tuval.left() + 710 * d.olcek, 1.0);
    EXPECT_NEAR(k.logoAlani().top(), d.tuval.top() + 180 * d.olcek, 1.0);
    EXPECT_NEAR(k.logoAlani().width(), 300 * d.olcek, 1.0);
  }
}

TEST(TamEkran, UyariSeridiVeYetkiliSimgesi) {
  auto* icerik = new QWidget;
  int yetkili = 0;
  TamEkran k(icerik, {std::nullopt, [&] { ++yetkili; }});
  k.resize(1366, 768);
  k.show();
  auto* serit = k.findChild<Etiket*>(QStringLiteral("uyariSeridi"));
  ASSERT_TRUE(serit);
  EXPECT_FALSE(serit->isVisible());

  k.girdileriAyarla({QStringLiteral("Kasa bağlantısı koptu."), [&] { ++yetkili; }});
  EXPECT_TRUE(serit->isVisible());
  EXPECT_EQ(serit->metin(), QStringLiteral("Kasa bağlantısı koptu."));
  EXPECT_EQ(serit->geometry().top(), 0);
  EXPECT_EQ(serit->width(), 1366);
  // Bold 15 with 8 units above and below: one line of text plus 16.
  EXPECT_GT(serit->height(), 16 + 15);
  EXPECT_LT(serit->height(), 16 + 2 * 15);
  EXPECT_EQ(k.icerik(), icerik) << "new inputs keep the content";

  QTest::mouseClick(k.findChild<QWidget*>(QStringLiteral("yetkiliSimgesi")), Qt::LeftButton);
  EXPECT_EQ(yetkili, 1);
  k.girdileriAyarla({std::nullopt, [&] { ++yetkili; }});
  EXPECT_FALSE(serit->isVisible());
}

// Counts paint events of one widget.
class BoyamaSayaci : public QObject {
 public:
  explicit BoyamaSayaci(QWidget* w) { w->installEventFilter(this); }
  int sayi = 0;
  bool eventFilter(QObject*, QEvent* olay) override {
    if (olay->type() == QEvent::Paint) ++sayi;
    return false;
  }
};

// A frame of the logo repaints the logo's rectangles and nothing else: a control
// far from the logo is not painted, one under it is. A sway below one pixel does
// not move the content.
TEST(TamEkran, KareYalnizcaLogoAlaniniBoyar) {
  auto* icerik = new QWidget;
  auto* uzak = new QWidget(icerik);
  uzak->setGeometry(1300, 20, 40, 40);  // the logo never goes there
  auto* alttaki = new QWidget(icerik);
  alttaki->setGeometry(500, 300, 40, 40);
  TamEkran k(icerik, {std::nullopt, [] {}});
  k.resize(1366, 768);
  k.fazlariSabitle(0.1, 0);
  k.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
  QApplication::processEvents();
  BoyamaSayaci uzakSayac(uzak), alttakiSayac(alttaki);
  const QPoint icerikYeri = icerik->pos();

  for (int i = 1; i <= 5; ++i) {
    k.fazlariSabitle(0.1 + i * 0.0002, i * 0.01);
    QApplication::processEvents();
  }
  EXPECT_EQ(icerik->pos(), icerikYeri);
  EXPECT_EQ(uzakSayac.sayi, 0);
  EXPECT_GE(alttakiSayac.sayi, 1);
}


// The ring is kept as strips of picture where it is drawn: a paint of the whole shell
// and a paint of any part of it give the same pixels as drawing the ring and the arc
// straight onto the background.
TEST(TamEkran, HalkaParcalariDuzCizimleAyni) {
  for (const QSize boyut : {QSize(1366, 768), QSize(1920, 1080), QSize(1000, 1000)}) {
    TamEkran k(new QWidget, {std::nullopt, [] {}});
    k.resize(boyut);
    k.fazlariSabitle(0.1, 0.3);
    k.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
    const QRect logo = k.logoAlani().intersected(k.tuvalAlani().toAlignedRect());
    ASSERT_FALSE(logo.isEmpty());

    QImage beklenen(boyut, QImage::Format_RGB32);
    beklenen.fill(tema::kKabukArka);
    {
      QPainter p(&beklenen);
      p.setClipRect(k.tuvalAlani().toAlignedRect());
      p.translate(k.logoAlani().topLeft());
      const qreal kenar = k.logoAlani().width();
      LogoBoya::halkaBoya(p, kenar,
                          LogoBoya::kabuktaRenk(tema::kLogoOpakligi * LogoBoya::kHalkaAlfa / 255.0));
      LogoBoya::yayBoya(p, kenar, k.donFazi(), LogoBoya::kabuktaRenk(tema::kLogoOpakligi));
    }
    const auto ciz = [&](const QRegion& bolge) {
      QImage r(boyut, QImage::Format_RGB32);
      r.fill(Qt::magenta);
      // render() puts the region's corner at the offset given.
      k.render(&r, bolge.boundingRect().topLeft(), bolge, QWidget::DrawWindowBackground);
      return r;
    };
    const QImage tum = ciz(QRegion(QRect(QPoint(), boyut)));
    // A band across the ring's middle, and its lower left quarter.
    const QRect bant(logo.left(), logo.center().y() - 7, logo.width(), 13);
    const QRect ceyrek(logo.left(), logo.center().y(), logo.width() / 2, logo.height() / 2);
    const QImage bantta = ciz(bant), ceyrekte = ciz(ceyrek);
    int farkli = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
      for (int x = logo.left(); x <= logo.right(); ++x) {
        const QPoint n(x, y);
        farkli += tum.pixel(n) != beklenen.pixel(n);
        if (bant.contains(n)) farkli += bantta.pixel(n) != beklenen.pixel(n);
        if (ceyrek.contains(n)) farkli += ceyrekte.pixel(n) != beklenen.pixel(n);
      }
    EXPECT_EQ(farkli, 0) << boyut.width() << "x" << boyut.height();
  }
}

}  // namespace
}  // namespace vek
