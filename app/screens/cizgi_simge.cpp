#include "cizgi_simge.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace vek {

namespace {

QPainterPath cizgiden(const QPainterPath& yol, qreal kalinlik) {
  QPainterPathStroker s;
  s.setWidth(kalinlik);
  s.setCapStyle(Qt::RoundCap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(yol);
}

// Two chain links, tilted.
QPainterPath baglanti() {
  QPainterPath y;
  y.addRoundedRect(QRectF(1.5, 8.5, 11, 7), 3.5, 3.5);
  y.addRoundedRect(QRectF(11.5, 8.5, 11, 7), 3.5, 3.5);
  QPainterPath orta;
  orta.moveTo(8, 12);
  orta.lineTo(16, 12);
  QTransform t;
  t.translate(12, 12);
  t.rotate(-45);
  t.translate(-12, -12);
  QPainterPath sonuc = cizgiden(y, 2.2).united(cizgiden(orta, 2.2));
  return t.map(sonuc).simplified();
}

QPainterPath kapat() {
  QPainterPath y;
  y.moveTo(6, 6);
  y.lineTo(18, 18);
  y.moveTo(18, 6);
  y.lineTo(6, 18);
  return cizgiden(y, 2.2).simplified();
}

// A padlock: the shackle stroked, the body filled with a keyhole cut out.
QPainterPath kilit() {
  QPainterPath kulp;
  kulp.moveTo(7.5, 11);
  kulp.lineTo(7.5, 7.5);
  kulp.arcTo(QRectF(7.5, 3, 9, 9), 180, -180);
  kulp.lineTo(16.5, 11);
  QPainterPath govde;
  govde.addRoundedRect(QRectF(4.5, 10.5, 15, 11), 2.2, 2.2);
  QPainterPath delik;
  delik.addEllipse(QPointF(12, 15.2), 1.7, 1.7);
  delik.addRoundedRect(QRectF(11.25, 15.5, 1.5, 3.4), 0.7, 0.7);
  return cizgiden(kulp, 2.2).united(govde).subtracted(delik).simplified();
}

const QPainterPath& yol(CizgiSimge::Tur tur) {
  static const QPainterPath b = baglanti(), k = kapat(), l = kilit();
  switch (tur) {
    case CizgiSimge::Tur::Baglanti:
      return b;
    case CizgiSimge::Tur::Kapat:
      return k;
    case CizgiSimge::Tur::Kilit:
      return l;
  }
  return k;
}

}  // namespace

CizgiSimge::CizgiSimge(Tur tur, QColor renk, QWidget* ebeveyn)
    : QWidget(ebeveyn), tur_(tur), renk_(renk) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CizgiSimge::ciz(QPainter& p, Tur tur, const QRectF& alan, const QColor& renk) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(alan.topLeft());
  p.scale(alan.width() / 24, alan.height() / 24);
  p.setPen(Qt::NoPen);
  p.setBrush(renk);
  p.drawPath(yol(tur));
  p.restore();
}

void CizgiSimge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal kenar = std::min(width(), height());
  ciz(p, tur_, QRectF((width() - kenar) / 2, (height() - kenar) / 2, kenar, kenar), renk_);
}

}  // namespace vek
