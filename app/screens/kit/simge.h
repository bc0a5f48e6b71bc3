#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace vek {

// Small filled icons drawn as paths on a 24-unit grid (no icon font needed).
class Simge : public QWidget {
  Q_OBJECT
 public:
  enum class Tur { Disli, Bayrak, Megafon, Baglanti, Kapat, Kilit };

  Simge(Tur tur, QColor renk, QWidget* ebeveyn = nullptr);
  void renkAyarla(const QColor& renk);

  static void ciz(QPainter& p, Tur tur, const QRectF& alan, const QColor& renk);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  Tur tur_;
  QColor renk_;
};

}  // namespace vek
