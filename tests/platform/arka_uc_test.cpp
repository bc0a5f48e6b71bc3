// Which back-end pieces the registry hands out for each display, in a build that has the
// X11 and the Linux back ends (and the Wayland one where it is built).
#include "runner/platform/arka_uc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace vek {
namespace {

constexpr bool kWayland = VEK_WAYLAND_VAR;

struct Parcalar {
  bool pencere;      // key lock, display server's part, floating guard
  bool sistem;       // power, games, clean-up, readiness and watchdog, heap
  bool yerlestirme;  // the platform places the windows, dialogs open inside the lock
  bool yakalama;     // screen frames
};

Parcalar parcalar(const ArkaUc& a) {
  const bool pencere[] = {bool(a.yerelKilitYap), bool(a.pencereSistemiYap), bool(a.yuzenYap)};
  const bool sistem[] = {bool(a.pcYap), bool(a.oyunlarYap),   bool(a.temizlikYap), bool(a.hazir),
                         bool(a.canli), bool(a.yiginiAyarla), bool(a.yiginiBirak)};
  // Each back end brings all of its pieces or none.
  EXPECT_TRUE(
      std::all_of(std::begin(pencere), std::end(pencere), [&](bool b) { return b == pencere[0]; }));
  EXPECT_TRUE(
      std::all_of(std::begin(sistem), std::end(sistem), [&](bool b) { return b == sistem[0]; }));
  EXPECT_EQ(bool(a.yerlestiriciYap), a.dialoglarIcerde);
  return {pencere[0], sistem[0], bool(a.yerlestiriciYap), bool(a.yakalayiciYap)};
}

TEST(ArkaUc, GoruntuyeGoreSecilir) {
  const struct {
    const char* platform;
    Parcalar beklenen;
  } durumlar[] = {
      {"xcb", {true, true, false, true}},
      // Never the X11 pieces: under XWayland their grabs hold X programs only.
      {"wayland", {false, true, kWayland, kWayland}},
      {"offscreen", {false, true, false, false}},
      {"cocoa", {false, false, false, false}},  // the defaults
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.platform);
    const Parcalar p = parcalar(arkaUcSec(QString::fromLatin1(d.platform)));
    EXPECT_EQ(p.pencere, d.beklenen.pencere);
    EXPECT_EQ(p.sistem, d.beklenen.sistem);
    EXPECT_EQ(p.yerlestirme, d.beklenen.yerlestirme);
    EXPECT_EQ(p.yakalama, d.beklenen.yakalama);
  }
}

}  // namespace
}  // namespace vek
