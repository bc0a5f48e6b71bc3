/*
 * Draws a round button with a cross or a circled minus, tinted under the mouse or when pressed. As
 * eylemAyarla ties the enabled state to the action, a button built without one starts disabled
 * until it is given one.
 */
#include "simge_dugmesi.h"

#include "dugme_ciz.h"

#include <QFocusEvent>
#include <QPainter>

namespace vek {

namespace {
constexpr int kKenar = 44;
}

SimgeDugmesi::SimgeDugmesi(Tur tur, QColor renk, const QString& ipucu, std::function<void()> onBas,
                           QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), tur_(tur), renk_(renk) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  setToolTip(ipucu);
  setAccessibleName(ipucu);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A copy: the action may redraw or replace the screen.
    const auto is = onBas_;
    if (is) is();
  });
  eylemAyarla(std::move(onBas));
}

void SimgeDugmesi::eylemAyarla(std::function<void()> onBas) {
  onBas_ = std::move(onBas);
  setEnabled(static_cast<bool>(onBas_));
}

QSize SimgeDugmesi::sizeHint() const { return {kKenar, kKenar}; }
QSize SimgeDugmesi::minimumSizeHint() const { return {kKenar, kKenar}; }

void SimgeDugmesi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  const QPointF m = alan.center();
  // The smaller side keeps the tint a circle in a stretched button: at 44 x 44 r is 22 and the
  // tint's radius 20.
  const qreal r = std::min(alan.width(), alan.height()) / 2;
  if (isEnabled() && (isDown() || underMouse())) {
    QColor golge = renk_;
    // Pressed wins over hover, as both usually hold during a click.
    golge.setAlpha(isDown() ? 46 : 24);
    p.setPen(Qt::NoPen);
    p.setBrush(golge);
    p.drawEllipse(m, r - 2, r - 2);
  }
  p.setBrush(Qt::NoBrush);
  QPen kalem(renk_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(kalem);
  if (tur_ == Tur::Kapat) {
    // Half the cross's extent: its strokes span 14 x 14 around the centre.
    constexpr qreal d = 7;
    p.drawLine(m + QPointF(-d, -d), m + QPointF(d, d));
    p.drawLine(m + QPointF(-d, d), m + QPointF(d, -d));
  } else {
    constexpr qreal cember = 10, cizgi = 5;
    p.drawEllipse(m, cember, cember);
    p.drawLine(m + QPointF(-cizgi, 0), m + QPointF(cizgi, 0));
  }
  if (hasFocus()) {
    // Keyboard focus only (dugme_ciz keeps the reason).
    QAbstractButton& b = *this;
    // At 44 x 44 the inset rectangle is 40 x 40 with a corner radius of 20, so the ring is a
    // circle.
    dugme_ciz::odak(p, b, alan.adjusted(2, 2, -2, -2), r - 2, 1);
  }
}

void SimgeDugmesi::focusInEvent(QFocusEvent* olay) {
  dugme_ciz::odakNedeni(*this, olay->reason());
  QAbstractButton::focusInEvent(olay);
}

}  // namespace vek
