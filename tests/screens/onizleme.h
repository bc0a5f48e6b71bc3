#pragma once

#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdlib>

// Pictures of screen states for a person to look at: saved only when
// VEK_ONIZLEME_KLASORU names a folder.
namespace vek::test {

inline void onizle(QWidget& w, const QString& ad) {
  const char* klasor = std::getenv("VEK_ONIZLEME_KLASORU");
  if (!klasor || !*klasor) return;
  QDir().mkpath(QString::fromLocal8Bit(klasor));
  w.grab().toImage().save(
      QDir(QString::fromLocal8Bit(klasor)).filePath(ad + QStringLiteral(".png")));
}

// How many paint events a widget received.
class BoyamaSayaci : public QObject {
 public:
  explicit BoyamaSayaci(QWidget* w) : QObject(w) { w->installEventFilter(this); }
  int sayi = 0;
  QRegion bolge;  // the union of what was repainted
  bool eventFilter(QObject*, QEvent* olay) override {
    if (olay->type() == QEvent::Paint) {
      ++sayi;
      bolge += static_cast<QPaintEvent*>(olay)->region();
    }
    return false;
  }
  void sifirla() {
    sayi = 0;
    bolge = {};
  }
};

}  // namespace vek::test
