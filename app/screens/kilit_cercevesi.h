#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vek {

class TamEkran;

// The frame of the lock-type screens (lock, time up, paused): a content canvas of
// 1366 x 768 units inside the full-screen shell, and the shell kept at the screen's
// size. Whenever the canvas changes size, and whenever the screen asks, the texts and
// buttons standing directly on the canvas get its scale and the screen lays its
// widgets out in canvas units. A child of the screen, watching its resizes.
class KilitCercevesi : public QObject {
  Q_OBJECT
 public:
  // yerlestir places the screen's widgets at the shell's scale; it is not run while
  // the shell has no area.
  KilitCercevesi(QWidget* ekran, const QString& tuvalAdi,
                 std::function<void(qreal olcek)> yerlestir);

  TamEkran* kabuk() const { return kabuk_; }
  QWidget* tuval() const { return tuval_; }

  void yerlestir();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QWidget* ekran_;
  QWidget* tuval_;
  TamEkran* kabuk_;
  std::function<void(qreal)> yerlestir_;
};

}  // namespace vek
