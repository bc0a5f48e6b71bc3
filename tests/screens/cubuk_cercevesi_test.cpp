#include "app/screens/cubuk_cercevesi.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/screens/kit/dugme.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace vek {
namespace {

// A bar on the frame: the control at the right edge, centred, at least as wide as
// asked; the text part starts the drag on a left press or double click, never on
// another button or through the control; a new base font rebuilds the bar's fonts.
TEST(CubukCercevesi, KontrolSuruklemeVeYaziTipi) {
  QWidget cubuk;
  int basildi = 0, surukle = 0, yazi = 0;
  auto* kontrol = new Dugme(
      QStringLiteral("OK"), [&] { ++basildi; }, 44, 15, &cubuk);
  auto* cerceve = new CubukCercevesi(
      &cubuk, kontrol, {.sag = 10, .kontrolArasi = 12, .kontrolEnAz = 200}, [&] { ++yazi; },
      [&] { ++surukle; });
  const QSize boyut = olculer::kBakimBoyut;
  cubuk.resize(boyut);
  cubuk.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cubuk));
  EXPECT_EQ(kontrol->geometry(),
            QRect(boyut.width() - 10 - 200, (boyut.height() - 44) / 2, 200, 44));
  EXPECT_EQ(cerceve->metinSagi(), boyut.width() - 10 - 200 - 12);

  const struct {
    QEvent::Type tur;
    Qt::MouseButton dugme;
    int surukle;
  } basislar[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton, 1},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, 1},
      {QEvent::MouseButtonPress, Qt::RightButton, 0},
      {QEvent::MouseButtonDblClick, Qt::RightButton, 0},
  };
  for (const auto& b : basislar) {
    const int once = surukle;
    const QPointF yer(20, 40);
    QMouseEvent olay(b.tur, yer, cubuk.mapToGlobal(yer), b.dugme, b.dugme, Qt::NoModifier);
    QApplication::sendEvent(&cubuk, &olay);
    EXPECT_EQ(surukle - once, b.surukle) << b.tur << " " << b.dugme;
  }
  const int once = surukle;
  QTest::mouseClick(kontrol, Qt::LeftButton);
  EXPECT_EQ(basildi, 1);
  EXPECT_EQ(surukle, once);

  const int yaziOnce = yazi;
  QFont buyuk = cubuk.font();
  buyuk.setPointSize(buyuk.pointSize() + 6);
  cubuk.setFont(buyuk);
  EXPECT_EQ(yazi, yaziOnce + 1);
}

}  // namespace
}  // namespace vek
