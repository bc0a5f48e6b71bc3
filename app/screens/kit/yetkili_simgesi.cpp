/*
 * Draws a square gear button whose side, corners, outline and gear follow one scale, olcek_. The
 * press action goes to the DugmeTabani base through eylemKoy, and a new scale leads to a new size
 * hint and a repaint.
 */
#include "yetkili_simgesi.h"

#include "dugme_ciz.h"
#include "simge.h"
#include "tema.h"

#include <QPainter>

namespace vek {

namespace {
constexpr qreal kSimgeBoyu = 22;
}

YetkiliSimgesi::YetkiliSimgesi(std::function<void()> onBas, QWidget* ebeveyn)
    : DugmeTabani(ebeveyn) {
  setAccessibleName(QStringLiteral("Yetkili girişi"));
  setToolTip(QStringLiteral("Yetkili girişi"));
  ayarla(std::move(onBas));
}

void YetkiliSimgesi::ayarla(std::function<void()> onBas) {
  eylemKoy(std::move(onBas));
}

void YetkiliSimgesi::olcekAyarla(qreal olcek) {
  // An unchanged scale costs no new layout, and zero or less would leave nothing to draw, so both
  // are ignored.
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

QSize YetkiliSimgesi::sizeHint() const {
  const int k = qRound(tema::kYetkiliKenari * olcek_);
  return {k, k};
}

void YetkiliSimgesi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  const qreal r = tema::kKoseYaricapi * olcek_;
  dugme_ciz::govde(p, *this, alan, r, tema::kDinlenmeKoyu.zemin, tema::kDinlenmeKoyu.cizgi,
                   std::max<qreal>(1, olcek_));
  const qreal k = kSimgeBoyu * olcek_;
  // Centred: in a 50 px square, the 22 px gear starts at 14.
  Simge::ciz(p, Simge::Tur::Disli, QRectF(alan.center() - QPointF(k / 2, k / 2), QSizeF(k, k)),
             tema::kKoyuUstuMetin);
  dugme_ciz::odak(p, *this, alan, r, olcek_);
}

}  // namespace vek
