#include "ac_kapa.h"

#include "tema.h"

#include <QPainter>

namespace vek {

AcKapa::AcKapa(bool acik, QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
  setCheckable(true);
  setChecked(acik);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

void AcKapa::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF iz = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal r = iz.height() / 2;
  p.setPen(hasFocus() ? QPen(tema::kLogo, 2) : QPen(Qt::NoPen));
  p.setBrush(isChecked() ? tema::kAnaRenk : tema::kAcKapaKapali);
  p.drawRoundedRect(iz, r, r);
  const qreal d = iz.height() - 6;
  const qreal x = isChecked() ? iz.right() - 3 - d : iz.left() + 3;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x, iz.top() + 3, d, d));
}

}  // namespace vek
