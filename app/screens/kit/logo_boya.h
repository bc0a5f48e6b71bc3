#pragma once

#include <QColor>

class QPainter;

namespace vek {

// Paints the ring-shaped logo in the square (0, 0, kenar, kenar): a faint full ring
// and an opaque 270-degree arc from the top, clockwise. Turning the logo only moves
// the arc's start (the ring looks the same at every angle), so the shell draws the
// ring once and strokes only the arc per frame.
class LogoBoya {
 public:
  static constexpr int kHalkaAlfa = 64;

  // The whole logo, turned clockwise by donus turns (0..1) about its centre.
  static void boya(QPainter& p, qreal kenar, qreal donus = 0);

  // The two parts with explicit colours (the shell bakes its opacity into them).
  static void halkaBoya(QPainter& p, qreal kenar, const QColor& renk);
  static void yayBoya(QPainter& p, qreal kenar, qreal donus, const QColor& renk);
  // The logo's colour at group opacity oran, baked over the shell's dark background.
  static QColor kabuktaRenk(qreal oran);
};

}  // namespace vek
