#include "kesu_rozet.h"

#include "tema.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vek {

namespace {
const QString kYazi = QStringLiteral("VEK");
constexpr qreal kRozetIcX = 7;
constexpr qreal kIcY = 2;
constexpr qreal kKose = 5;

QFont yaziTipi(const QFont& taban, qreal olcek) {
  return tuval::yazi(taban, tema::yazilar::kKesuRozeti, olcek);
}
}  // namespace

KesuRozet::KesuRozet(QWidget* ebeveyn) : QWidget(ebeveyn) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KesuRozet::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

QSize KesuRozet::sizeHint() const { return boyut(font(), olcek_).toSize(); }

QSizeF KesuRozet::boyut(const QFont& taban, qreal olcek) {
  const QFontMetricsF fm(yaziTipi(taban, olcek));
  return {std::ceil(fm.horizontalAdvance(kYazi) + 2 * kRozetIcX * olcek),
          std::ceil(fm.height() + 2 * kIcY * olcek)};
}

void KesuRozet::ciz(QPainter& p, const QFont& taban, QPointF solUst, qreal olcek) {
  const QRectF alan(solUst, boyut(taban, olcek));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(tema::kRozet);
  p.drawRoundedRect(alan, kKose * olcek, kKose * olcek);
  p.setFont(yaziTipi(taban, olcek));
  p.setPen(tema::yazilar::kKesuRozeti.renk);
  p.drawText(alan, Qt::AlignCenter, kYazi);
  p.restore();
}

void KesuRozet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  ciz(p, font(), {0, 0}, olcek_);
}

}  // namespace vek
