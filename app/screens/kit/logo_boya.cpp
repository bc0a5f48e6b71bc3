#include "logo_boya.h"

#include "tema.h"

#include <QPainter>
#include <QPen>

namespace vek {

namespace {

QPen kalem(qreal kenar, const QColor& renk) {
  QPen k(renk, 11 * kenar / 100);
  k.setCapStyle(Qt::RoundCap);
  k.setJoinStyle(Qt::RoundJoin);
  return k;
}

QRectF yayKaresi(qreal kenar) {
  const qreal u = kenar / 100;
  return {10 * u, 10 * u, 80 * u, 80 * u};
}

}  // namespace

void LogoBoya::boya(QPainter& p, qreal kenar, qreal donus) {
  QColor halka = tema::kLogo;
  halka.setAlpha(kHalkaAlfa);
  halkaBoya(p, kenar, halka);
  yayBoya(p, kenar, donus, tema::kLogo);
}

void LogoBoya::halkaBoya(QPainter& p, qreal kenar, const QColor& renk) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kalem(kenar, renk));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(yayKaresi(kenar));
  p.restore();
}

void LogoBoya::yayBoya(QPainter& p, qreal kenar, qreal donus, const QColor& renk) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kalem(kenar, renk));
  p.setBrush(Qt::NoBrush);
  // Qt counts angles counter-clockwise from 3 o'clock in 1/16 degrees: the top is
  // +90, and clockwise sweeps are negative.
  const qreal bas = 90.0 - 360.0 * donus;
  p.drawArc(yayKaresi(kenar), qRound(bas * 16), -270 * 16);
  p.restore();
}

QColor LogoBoya::kabuktaRenk(qreal oran) {
  const QColor& a = tema::kKabukArka;
  const QColor& b = tema::kLogo;
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * oran,
                          a.greenF() + (b.greenF() - a.greenF()) * oran,
                          a.blueF() + (b.blueF() - a.blueF()) * oran);
}

}  // namespace vek
