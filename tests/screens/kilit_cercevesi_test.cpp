#include "app/screens/kilit_cercevesi.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/tam_ekran.h"

#include <gtest/gtest.h>
#include <QTest>

#include <vector>

namespace vek {
namespace {

// The shell follows the screen's size, and every new size of the canvas lays the
// screen out again at the new scale, after the buttons on the canvas took it; a
// shell without area lays nothing out.
TEST(KilitCercevesi, EkraniIzlerVeOlcekler) {
  QWidget pencere;
  auto* ekran = new QWidget(&pencere);
  struct Yerlesim {
    qreal olcek;
    int dugmeYuksekligi;
  };
  std::vector<Yerlesim> yerlesimler;
  Dugme* dugme = nullptr;
  auto* cerceve = new KilitCercevesi(ekran, QStringLiteral("denemeTuvali"), [&](qreal s) {
    yerlesimler.push_back({s, dugme ? dugme->sizeHint().height() : -1});
  });
  EXPECT_EQ(cerceve->tuval()->objectName(), QStringLiteral("denemeTuvali"));
  EXPECT_EQ(cerceve->tuval()->parentWidget(), cerceve->kabuk());
  EXPECT_EQ(cerceve->kabuk()->parentWidget(), ekran);
  dugme = new Dugme(QStringLiteral("Tamam"), {}, 48, 15, cerceve->tuval());

  pencere.resize(1920, 1080);
  ekran->setGeometry(0, 0, 1366, 768);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  EXPECT_EQ(cerceve->kabuk()->geometry(), ekran->rect());
  ASSERT_FALSE(yerlesimler.empty());
  EXPECT_DOUBLE_EQ(yerlesimler.back().olcek, 1.0);
  EXPECT_EQ(yerlesimler.back().dugmeYuksekligi, 48);

  ekran->setGeometry(0, 0, 1920, 1080);
  EXPECT_EQ(cerceve->kabuk()->geometry(), ekran->rect());
  const qreal s = 1920.0 / 1366;
  EXPECT_DOUBLE_EQ(yerlesimler.back().olcek, s);
  EXPECT_EQ(yerlesimler.back().dugmeYuksekligi, qRound(48 * s));

  ekran->setGeometry(0, 0, 0, 0);
  const std::size_t once = yerlesimler.size();
  cerceve->yerlestir();
  EXPECT_EQ(yerlesimler.size(), once);
}

}  // namespace
}  // namespace vek
