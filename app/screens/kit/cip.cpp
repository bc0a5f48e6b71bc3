/*
 * Sizes and paints the selectable chip. ayarla() takes in the text and the chosen state,
 * sizeHint() derives a width from the text but not from the state, and paintEvent() picks one of
 * two looks by the state and has dugme_ciz draw body, caption and focus ring in that order.
 */
#include "cip.h"

#include "dugme_ciz.h"
#include "tema.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vek {

namespace {
constexpr qreal kCipYanBosluk = 16;
constexpr qreal kEnFazlaGenislik = 240;  // a long category name is cut
}  // namespace

Cip::Cip(QWidget* ebeveyn) : DugmeTabani(ebeveyn) { setCursor(Qt::PointingHandCursor); }

void Cip::ayarla(const QString& yazi, bool secili, std::function<void()> onBas) {
  eylemKoy(std::move(onBas), false);
  if (yazi != text()) {
    setText(yazi);
    updateGeometry();
  }
  // The choice does not enter sizeHint(), so a repaint is enough here.
  if (secili != secili_) {
    secili_ = secili;
    update();
  }
  setAccessibleDescription(secili ? QStringLiteral("seçili") : QString());
}

QFont Cip::yaziTipi() const {
  return tuval::yazi(font(), secili_ ? tema::yazilar::kCipSecili : tema::yazilar::kCip);
}

QSize Cip::sizeHint() const {
  // Measured in the heavier weight so that choosing a chip does not move its neighbours.
  const QFontMetricsF fm(tuval::yazi(font(), tema::yazilar::kCipSecili));
  // At 100 wide a text gives 100 + 32 + 2 = 134; at 300 it stops at 240, and paintEvent() cuts it
  // to the 208 between the side gaps.
  const qreal en = std::min(kEnFazlaGenislik, fm.horizontalAdvance(text()) + 2 * kCipYanBosluk + 2);
  return {qCeil(en), qRound(tema::kCipYuksekligi)};
}

void Cip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const tema::DugmeGorunumu& g = secili_ ? tema::kCipSecili : tema::kCipDinlenme;
  const QRectF alan(rect());
  dugme_ciz::govde(p, *this, alan, alan.height() / 2, g.zemin, g.cizgi, 1);
  dugme_ciz::yazi(p, yaziTipi(), alan.adjusted(kCipYanBosluk, 0, -kCipYanBosluk, 0), text(), g.yazi);
  dugme_ciz::odak(p, *this, alan, alan.height() / 2, 1);
}

}  // namespace vek
