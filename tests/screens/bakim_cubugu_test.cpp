/*
 * Drives one maintenance bar through its countdown text, its repaints and its two mouse actions,
 * with counters captured by reference showing which callback ran.
 */
#include "app/screens/bakim_cubugu.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/tema.h"
#include "tests/screens/onizleme.h"

#include <gtest/gtest.h>
#include <QTest>

namespace vek {
namespace {

TEST(BakimCubugu, GeriSayimKilitleVeSurukle) {
  int kilitle = 0, surukle = 0;
  auto girdiler = [&](std::int64_t kalan) {
    return BakimGirdileri{kalan, [&] { ++kilitle; }, [&] { ++surukle; }};
  };
  BakimCubugu b(girdiler(600));
  b.resize(tema::kBakimBoyut);
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  EXPECT_EQ(b.geriSayim(), QStringLiteral("00:10:00 sonra kilitlenir"));
  test::onizle(b, QStringLiteral("bakim"));
  const QImage resim = b.grab().toImage();
  EXPECT_EQ(resim.pixelColor(0, resim.height() / 2), tema::kIkazKenar);

  test::BoyamaSayaci boyama(&b);
  // Lets paints still pending from show and grab arrive before the counter is zeroed, or they
  // would be counted against the next step.
  QTest::qWait(50);
  boyama.sifirla();
  // The same 600 seconds with freshly built callbacks must cause no repaint; only a changed
  // countdown may.
  b.girdileriAyarla(girdiler(600));
  QTest::qWait(50);
  EXPECT_EQ(boyama.sayi, 0);
  b.girdileriAyarla(girdiler(0));
  EXPECT_EQ(b.geriSayim(), QStringLiteral("00:00:00 sonra kilitlenir"));
  QTest::qWait(50);
  EXPECT_GE(boyama.sayi, 1);

  auto* dugme = b.findChild<Dugme*>(QStringLiteral("kilitle"));
  ASSERT_TRUE(dugme);
  EXPECT_EQ(dugme->text(), QStringLiteral("Kilitle"));
  EXPECT_EQ(dugme->height(), 44);
  QTest::mouseClick(dugme, Qt::LeftButton);
  EXPECT_EQ(kilitle, 1);
  EXPECT_EQ(surukle, 0);
  // This point lies on the bar outside the button, so only the drag counter moves.
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(surukle, 1);
  EXPECT_EQ(kilitle, 1);
}

}  // namespace
}  // namespace vek
