#include "simge.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace vek {

namespace {

QPainterPath disli() {
  QPainterPath govde;
  govde.addEllipse(QPointF(12, 12), 7.6, 7.6);
  for (int i = 0; i < 8; ++i) {
    QPainterPath dis;
    dis.addRoundedRect(QRectF(-2.3, -10.6, 4.6, 6), 1.1, 1.1);
    QTransform t;
    t.translate(12, 12);
    t.rotate(45.0 * i);
    govde = govde.united(t.map(dis));
  }
  QPainterPath delik;
  delik.addEllipse(QPointF(12, 12), 3.4, 3.4);
  return govde.subtracted(delik).simplified();
}

QPainterPath bayrak() {
  QPainterPath y;
  y.addRect(QRectF(5, 3, 2.2, 18));
  y.moveTo(7.2, 4);
  y.lineTo(19.5, 4);
  y.lineTo(16.2, 8.6);
  y.lineTo(19.5, 13.2);
  y.lineTo(7.2, 13.2);
  y.closeSubpath();
  return y;
}

QPainterPath megafon() {
  QPainterPath y;
  y.moveTo(2.5, 9);
  y.lineTo(7.5, 9);
  y.lineTo(15.5, 4.5);
  y.lineTo(15.5, 19.5);
  y.lineTo(7.5, 15);
  y.lineTo(2.5, 15);
  y.closeSubpath();
  y.addRoundedRect(QRectF(5.5, 15, 3.2, 5.5), 1, 1);
  y.addRoundedRect(QRectF(17.5, 11, 4.5, 2), 1, 1);
  QTransform ust;
  ust.translate(19, 7.6);
  ust.rotate(-35);
  QPainterPath cizgi;
  cizgi.addRoundedRect(QRectF(-0.5, -1, 4, 2), 1, 1);
  y.addPath(ust.map(cizgi));
  QTransform alt;
  alt.translate(19, 16.4);
  alt.rotate(35);
  y.addPath(alt.map(cizgi));
  return y;
}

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

const QPainterPath& yol(Simge::Tur tur) {
  static const QPainterPath d = disli(), b = bayrak(), m = megafon();
  static const QPainterPath bg = baglanti(), k = kapat(), l = kilit();
  switch (tur) {
    case Simge::Tur::Baglanti:
      return bg;
    case Simge::Tur::Kapat:
      return k;
    case Simge::Tur::Kilit:
      return l;
    case Simge::Tur::Disli:
      return d;
    case Simge::Tur::Bayrak:
      return b;
    case Simge::Tur::Megafon:
      return m;
  }
  return d;
}

}  // namespace

Simge::Simge(Tur tur, QColor renk, QWidget* ebeveyn) : QWidget(ebeveyn), tur_(tur), renk_(renk) {}

void Simge::renkAyarla(const QColor& renk) {
  if (renk == renk_) return;
  renk_ = renk;
  update();
}

void Simge::ciz(QPainter& p, Tur tur, const QRectF& alan, const QColor& renk) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(alan.topLeft());
  p.scale(alan.width() / 24, alan.height() / 24);
  p.setPen(Qt::NoPen);
  p.setBrush(renk);
  p.drawPath(yol(tur));
  p.restore();
}

void Simge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal kenar = std::min(width(), height());
  ciz(p, tur_, QRectF((width() - kenar) / 2, (height() - kenar) / 2, kenar, kenar), renk_);
}

}  // namespace vek
