#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace vek {

// Icons of the setup, staff and ownership screens, drawn as paths on a 24-unit grid.
class CizgiSimge : public QWidget {
  Q_OBJECT
 public:
  enum class Tur { Baglanti, Kapat, Kilit };

  CizgiSimge(Tur tur, QColor renk, QWidget* ebeveyn = nullptr);

  static void ciz(QPainter& p, Tur tur, const QRectF& alan, const QColor& renk);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  Tur tur_;
  QColor renk_;
};

}  // namespace vek
