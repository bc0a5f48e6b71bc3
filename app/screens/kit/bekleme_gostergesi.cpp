#include "bekleme_gostergesi.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace vek {

namespace {
constexpr int kKareMs = 50;
constexpr qreal kDaireTuru = 1.4;  // seconds per turn
constexpr qreal kCubukTuru = 1.6;  // seconds per slide
constexpr qreal kDaireKalinligi = 5;
}  // namespace

BeklemeGostergesi::BeklemeGostergesi(Tur tur, QColor renk, QWidget* ebeveyn)
    : QWidget(ebeveyn), tur_(tur), renk_(renk) {
  kare_.setInterval(kKareMs);
  connect(&kare_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  gecen_.start();
}

void BeklemeGostergesi::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  update();
}

void BeklemeGostergesi::showEvent(QShowEvent*) { kare_.start(); }
void BeklemeGostergesi::hideEvent(QHideEvent*) { kare_.stop(); }

void BeklemeGostergesi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal t = gecen_.elapsed() / 1000.0;
  if (tur_ == Tur::Daire) {
    const qreal k = kDaireKalinligi * olcek_;
    const qreal kenar = std::min(width(), height()) - k;
    const QRectF alan((width() - kenar) / 2, (height() - kenar) / 2, kenar, kenar);
    QColor iz = renk_;
    iz.setAlpha(50);
    p.setPen(QPen(iz, k));
    p.drawEllipse(alan);
    QPen kalem(renk_, k);
    kalem.setCapStyle(Qt::RoundCap);
    p.setPen(kalem);
    const qreal bas = -360.0 * std::fmod(t / kDaireTuru, 1.0);
    const qreal acik = 60 + 200 * (0.5 + 0.5 * std::sin(t * 2.2));
    p.drawArc(alan, qRound(bas * 16), qRound(-acik * 16));
    return;
  }
  const qreal yuk = height();
  QColor iz = renk_;
  iz.setAlpha(50);
  p.setPen(Qt::NoPen);
  p.setBrush(iz);
  p.drawRoundedRect(QRectF(rect()), yuk / 2, yuk / 2);
  const qreal f = std::fmod(t / kCubukTuru, 1.0);
  const qreal parca = width() * 0.35;
  const qreal x = -parca + (width() + parca) * f;
  p.setClipRect(rect());
  p.setBrush(renk_);
  p.drawRoundedRect(QRectF(x, 0, parca, yuk), yuk / 2, yuk / 2);
}

}  // namespace vek
