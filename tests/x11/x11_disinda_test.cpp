#include "runner/platform/x11/x11_yerel_kilit.h"

#include "tests/destek/ayiklama_yakalayici.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vek {
namespace {

// Off an X11 display (here: off screen) the key lock stays the one that does nothing,
// with its one line; the window guard goes on without it.
TEST(X11YerelKilit, X11DisindaKilitYok) {
  test::AyiklamaYakalayici ayiklama;
  QWidget w;
  X11YerelKilit k(&w);
  w.show();
  for (bool engelle : {true, true, false, true}) k.tuslariEngelle(engelle);
  EXPECT_EQ(k.sonuc(), X11YerelKilit::Sonuc::yok);
  EXPECT_EQ(ayiklama.satirlar,
            QStringList{"[kesu] kilit_tuslar bulunamadı: X11 oturumu yok (offscreen)"});
}

}  // namespace
}  // namespace vek
