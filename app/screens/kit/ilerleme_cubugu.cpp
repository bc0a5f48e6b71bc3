#include "ilerleme_cubugu.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vek {

IlerlemeCubugu::IlerlemeCubugu(QColor iz, QWidget* ebeveyn) : QWidget(ebeveyn), iz_(iz) {}

qreal IlerlemeCubugu::kenarPx(qreal oran) const {
  return std::round(oran * width() * devicePixelRatioF());
}

void IlerlemeCubugu::ayarla(qreal oran, const QColor& dolgu) {
  oran = std::isfinite(oran) ? std::clamp<qreal>(oran, 0, 1) : 1;
  const bool degisti = dolgu != dolgu_ || kenarPx(oran) != kenarPx(oran_);
  oran_ = oran;
  dolgu_ = dolgu;
  if (degisti) update();
}

void IlerlemeCubugu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF alan(rect());
  const qreal r = alan.height() / 2;
  p.setBrush(iz_);
  p.drawRoundedRect(alan, r, r);
  if (oran_ <= 0) return;
  // The fill keeps the track's rounded ends: clip the rounded body to the value.
  QPainterPath govde;
  govde.addRoundedRect(alan, r, r);
  p.setClipRect(QRectF(alan.left(), alan.top(), alan.width() * oran_, alan.height()));
  p.setBrush(dolgu_);
  p.drawPath(govde);
}

}  // namespace vek
