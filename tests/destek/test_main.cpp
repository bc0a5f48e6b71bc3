#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Widget tests draw off screen unless a display is chosen on purpose.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication uygulama(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
