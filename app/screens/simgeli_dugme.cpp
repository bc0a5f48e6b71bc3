/*
 * Paints a filled button with an icon and caption centred as one group; clicks, text and action
 * stay with the base class Dugme.
 */
#include "simgeli_dugme.h"

#include "dugme_ciz.h"
#include "tema.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vek {

SimgeliDugme::SimgeliDugme(QString yazi, Simge::Tur simge, std::function<void()> onBas,
                           qreal yukseklik, qreal yaziBoyu, QWidget* ebeveyn)
    : Dugme(std::move(yazi), std::move(onBas), yukseklik, yaziBoyu, ebeveyn),
      simge_(simge),
      yaziBoyu_(yaziBoyu) {}

void SimgeliDugme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  const bool etkin = isEnabled();
  const QColor yaziRengi = etkin ? QColor(Qt::white) : tema::kPasifYazi;
  dugme_ciz::govde(p, *this, alan, tema::kKoseYaricapi, etkin ? tema::kAnaRenk : tema::kPasifDolgu,
                   Qt::transparent, 0);
  const QFont f = tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, 1);
  // Scales with the caption and is rounded to whole pixels: size 15 gives 20.25, so 20.
  const qreal simge = qRound(yaziBoyu_ * 1.35);
  constexpr qreal kAra = 8;
  // A long caption is capped so that 12 pixels stay free on either side. In a 200 wide button with
  // a 20 pixel icon the cap is 148; a caption of 60 makes the group 88 wide, starting at 56.
  const qreal yaziEn =
      std::min(QFontMetricsF(f).horizontalAdvance(text()) + 2, alan.width() - 24 - simge - kAra);
  const qreal sol = alan.center().x() - (simge + kAra + yaziEn) / 2;
  Simge::ciz(p, simge_, QRectF(sol, alan.center().y() - simge / 2, simge, simge), yaziRengi);
  dugme_ciz::yazi(p, f, QRectF(sol + simge + kAra, alan.top(), yaziEn, alan.height()), text(),
                  yaziRengi);
  dugme_ciz::odak(p, *this, alan, tema::kKoseYaricapi, 1);
}

}  // namespace vek
