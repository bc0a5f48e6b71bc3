#include "simge_dugmesi.h"

#include "dugme_ciz.h"
#include "tema.h"

#include <QPainter>
#include <QPainterPath>

namespace vek {

namespace {
constexpr int kSimgeKenar = tema::kSimgeDugmeKenari;
constexpr qreal kOk = 22;  // the chevron's box
}  // namespace

SimgeDugmesi::SimgeDugmesi(Tur tur, QColor renk, const QString& ipucu, std::function<void()> onBas,
                           QWidget* ebeveyn)
    : DugmeTabani(ebeveyn), tur_(tur), renk_(renk) {
  setToolTip(ipucu);
  setAccessibleName(ipucu);
  if (okMu()) setMinimumSize(kSimgeKenar, kSimgeKenar);
  eylemAyarla(std::move(onBas));
}

void SimgeDugmesi::eylemAyarla(std::function<void()> onBas) {
  eylemKoy(std::move(onBas));
}

QSize SimgeDugmesi::sizeHint() const { return {kSimgeKenar, kSimgeKenar}; }
QSize SimgeDugmesi::minimumSizeHint() const { return {kSimgeKenar, kSimgeKenar}; }

void SimgeDugmesi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  if (okMu()) {
    okCiz(p, alan);
  } else {
    yuvarlakCiz(p, alan);
  }
}

void SimgeDugmesi::okCiz(QPainter& p, const QRectF& alan) {
  dugme_ciz::govde(p, *this, alan, tema::kKoseYaricapi, Qt::transparent, Qt::transparent, 0);
  if (!isEnabled()) p.setOpacity(0.45);
  // A chevron, 2.5 units thick with round ends, in a 22-unit box.
  const QPointF m = alan.center();
  const qreal y = kOk * 0.18;
  const qreal x = kOk * 0.32;
  const qreal yon = tur_ == Tur::Yukari || tur_ == Tur::Sol ? -1 : 1;
  QPainterPath ok;
  if (tur_ == Tur::Sol || tur_ == Tur::Sag) {
    ok.moveTo(m.x() - yon * y, m.y() - x);
    ok.lineTo(m.x() + yon * y, m.y());
    ok.lineTo(m.x() - yon * y, m.y() + x);
  } else {
    ok.moveTo(m.x() - x, m.y() - yon * y);
    ok.lineTo(m.x(), m.y() + yon * y);
    ok.lineTo(m.x() + x, m.y() - yon * y);
  }
  p.setPen(QPen(renk_, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ok);
  p.setOpacity(1);
  dugme_ciz::odak(p, *this, alan, tema::kKoseYaricapi, 1);
}

void SimgeDugmesi::yuvarlakCiz(QPainter& p, const QRectF& alan) {
  const QPointF m = alan.center();
  const qreal r = std::min(alan.width(), alan.height()) / 2;
  if (isEnabled() && (isDown() || underMouse())) {
    QColor golge = renk_;
    golge.setAlpha(isDown() ? 46 : 24);
    p.setPen(Qt::NoPen);
    p.setBrush(golge);
    p.drawEllipse(m, r - 2, r - 2);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(renk_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (tur_ == Tur::Kapat) {
    constexpr qreal d = 7;
    p.drawLine(m + QPointF(-d, -d), m + QPointF(d, d));
    p.drawLine(m + QPointF(-d, d), m + QPointF(d, -d));
  } else {
    constexpr qreal cember = 10, cizgi = 5;
    p.drawEllipse(m, cember, cember);
    p.drawLine(m + QPointF(-cizgi, 0), m + QPointF(cizgi, 0));
  }
  // Keyboard focus only (dugme_ciz keeps the reason).
  if (hasFocus()) dugme_ciz::odak(p, *this, alan.adjusted(2, 2, -2, -2), r - 2, 1);
}

}  // namespace vek
