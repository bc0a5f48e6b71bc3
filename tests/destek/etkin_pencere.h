#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vek::test {

// Makes w the active window, as the window system does when w is clicked: keys typed
// in the test then reach w's focus widget.
inline void etkinlestir(QWidget* w) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.5 deprecates setting it directly; the offscreen platform activates at once.
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << "pencere etkin olmadı";
#else
  QApplication::setActiveWindow(w);
#endif
}

}  // namespace vek::test
