/*
 * Draws an up or down chevron button whose action also decides whether it can be used: ayarla
 * stores the action and disables the button when it is empty. A click runs a copy of the stored
 * action. paintEvent goes from the body to the chevron to the focus ring, whose drawing relies on
 * the reason focusInEvent hands to dugme_ciz.
 */
#include "simge_dugme.h"

#include "dugme_ciz.h"
#include "tema.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace vek {

namespace {
constexpr qreal kOk = 22;  // the chevron's box
}

SimgeDugme::SimgeDugme(Yon yon, QString ipucu, std::function<void()> onBas, QColor renk,
                       QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yon_(yon), renk_(renk) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  setToolTip(ipucu);
  setAccessibleName(ipucu);
  setMinimumSize(tema::kSimgeDugmeKenari, tema::kSimgeDugmeKenari);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A copy: the action may redraw the screen, which hands this button a new action.
    const auto is = onBas_;
    if (is) is();
  });
  ayarla(std::move(onBas));
}

void SimgeDugme::ayarla(std::function<void()> onBas) {
  onBas_ = std::move(onBas);
  setEnabled(static_cast<bool>(onBas_));  // no repaint when unchanged
}

QSize SimgeDugme::sizeHint() const { return {tema::kSimgeDugmeKenari, tema::kSimgeDugmeKenari}; }

void SimgeDugme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  dugme_ciz::govde(p, *this, alan, tema::kKoseYaricapi, Qt::transparent, Qt::transparent, 0);
  if (!isEnabled()) p.setOpacity(0.45);
  // A chevron, 2.5 units thick with round ends, in a 22-unit box.
  const QPointF m = alan.center();
  // Half the chevron's height and width: 22 * 0.18 = 3.96 and 22 * 0.32 = 7.04.
  const qreal y = kOk * 0.18;
  const qreal x = kOk * 0.32;
  // Widget y grows downwards, so -1 puts the tip above the two ends.
  const qreal yon = yon_ == Yon::Yukari ? -1 : 1;
  QPainterPath ok;
  ok.moveTo(m.x() - x, m.y() - yon * y);
  ok.lineTo(m.x(), m.y() + yon * y);
  ok.lineTo(m.x() + x, m.y() - yon * y);
  p.setPen(QPen(renk_, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ok);
  // The fading of a disabled button must not carry over to the focus ring.
  p.setOpacity(1);
  dugme_ciz::odak(p, *this, alan, tema::kKoseYaricapi, 1);
}

void SimgeDugme::focusInEvent(QFocusEvent* olay) {
  dugme_ciz::odakNedeni(*this, olay->reason());
  QAbstractButton::focusInEvent(olay);
}

}  // namespace vek
