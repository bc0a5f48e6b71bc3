#pragma once

#include "dugme_tabani.h"

#include <QColor>

#include <functional>

namespace vek {

// The icon buttons, at least 44 x 44, in one colour: the chevrons of the bars (panel
// header, mini counter, the ends of a chip row; a rounded tint on hover and press,
// dimmed without an action),
// the close × of the title bars and the basket's outlined minus (a round tint). The
// tooltip names it for the customer and for accessibility. Repaints only when its
// state changes.
class SimgeDugmesi : public DugmeTabani {
  Q_OBJECT
 public:
  enum class Tur { Yukari, Asagi, Sol, Sag, Kapat, Azalt };

  SimgeDugmesi(Tur tur, QColor renk, const QString& ipucu, std::function<void()> onBas = {},
               QWidget* ebeveyn = nullptr);

  void eylemAyarla(std::function<void()> onBas);
  Tur tur() const { return tur_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  bool okMu() const { return tur_ != Tur::Kapat && tur_ != Tur::Azalt; }
  void okCiz(QPainter& p, const QRectF& alan);
  void yuvarlakCiz(QPainter& p, const QRectF& alan);

  Tur tur_;
  QColor renk_;
};

}  // namespace vek
