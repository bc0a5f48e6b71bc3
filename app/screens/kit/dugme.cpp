/*
 * Measures the text button and paints it in layers. The setters keep look, scale, icon and
 * caption, and paintEvent() gathers what the drawing depends on into a key for the cache. The
 * cache calls ciz() for one layer at a time, straight on the first paint with a key and into
 * pictures when the same key comes again. Font and side padding come from the same helpers for
 * measuring and for painting.
 */
#include "dugme.h"

#include "dugme_ciz.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace vek {

namespace {
constexpr qreal kPasifOpaklik = 0.45;
constexpr qreal kSimgeAra = 8;  // between the icon and the caption
}  // namespace

Dugme::Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
             QWidget* ebeveyn)
    : Dugme(std::move(yazi), std::move(onBas), yukseklik, yaziBoyu, tema::kDolu, ebeveyn) {}

Dugme::Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
             tema::DugmeGorunumu gorunum, QWidget* ebeveyn)
    : DugmeTabani(ebeveyn), yukseklik_(yukseklik), yaziBoyu_(yaziBoyu), gorunum_(gorunum) {
  ayarla(yazi, std::move(onBas));
}

void Dugme::ayarla(const QString& yazi, std::function<void()> onBas) {
  setText(yazi);  // repaints only on a change
  eylemKoy(std::move(onBas));
}

void Dugme::ayarla(const QString& yazi, std::function<void()> onBas, const tema::DugmeGorunumu& gorunum) {
  if (gorunum.yazi != gorunum_.yazi || gorunum.cizgi != gorunum_.cizgi ||
      gorunum.zemin != gorunum_.zemin || gorunum.dolu != gorunum_.dolu) {
    gorunum_ = gorunum;
    update();
  }
  ayarla(yazi, std::move(onBas));
}

void Dugme::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

void Dugme::simgeAyarla(Simge::Tur simge) {
  if (simge_ == simge) return;
  simge_ = simge;
  // The size hint does not count the icon, so no new layout is asked for.
  update();
}

qreal Dugme::yanBosluk() const { return gorunum_.dolu ? 12 : 14; }

QFont Dugme::yaziTipi() const {
  return tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, olcek_);
}

qreal Dugme::simgeEni() const { return qRound(yaziBoyu_ * 1.35 * olcek_); }

// Example: a filled button 200 wide at scale 1 leaves 200 - 24 = 176; with an icon and a text size
// of 16 it leaves 176 - 22 - 8 = 146.
qreal Dugme::yaziAlaniEni() const {
  const qreal alan = width() - 2 * yanBosluk() * olcek_;
  return simge_ ? alan - simgeEni() - kSimgeAra * olcek_ : alan;
}

QString Dugme::gosterilenYazi() const {
  return QFontMetricsF(yaziTipi()).elidedText(text(), Qt::ElideRight, yaziAlaniEni());
}

QSize Dugme::sizeHint() const {
  const QFontMetricsF fm(yaziTipi());
  // An outlined button keeps two pixels for its border.
  const qreal pay = gorunum_.dolu ? 32 * olcek_ : 2 * yanBosluk() * olcek_ + 2;
  return {qRound(fm.horizontalAdvance(text()) + pay), qRound(yukseklik_ * olcek_)};
}

QSize Dugme::minimumSizeHint() const { return {qRound(44 * olcek_), qRound(yukseklik_ * olcek_)}; }

void Dugme::paintEvent(QPaintEvent* olay) {
  QPainter p(this);
  // Whatever ciz() reads that can change must be in this key, or a repaint copies an outdated
  // picture. The text size is left out because only the constructor sets it. Pressed and hovered
  // states are read inside dugme_ciz::govde().
  const Anahtar anahtar{text(),         gorunum_.yazi, gorunum_.cizgi,
                        gorunum_.zemin, gorunum_.dolu, simge_,
                        olcek_,         font(),        isEnabled(),
                        isDown(),       underMouse(),  dugme_ciz::odakHalkasi(*this)};
  onbellek_.boya(*this, p, olay->region(), anahtar, 5,
                 [this](QPainter& q, int katman) { return ciz(q, katman); });
}

bool Dugme::ciz(QPainter& p, int katman) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  const qreal r = tema::kKoseYaricapi * olcek_;
  const bool etkin = isEnabled();
  QColor zemin = gorunum_.zemin;
  QColor yaziRengi = gorunum_.yazi;
  qreal cizgi = 0;
  if (gorunum_.dolu) {
    if (!etkin) {
      zemin = tema::kPasifDolgu;
      yaziRengi = tema::kPasifYazi;
    }
  } else {
    // Set before the layer is chosen, so it dims whichever layer this call draws.
    if (!etkin) p.setOpacity(kPasifOpaklik);
    // At least one pixel: scale 0.5 gives 1, scale 2 gives 2. A filled button keeps 0, which
    // leaves its border layer empty.
    cizgi = std::max<qreal>(1, olcek_);
  }
  // Layers: fill, border, icon, caption, focus ring.
  using dugme_ciz::Parca;
  // The border width goes along with the fill layer too, as govde() insets both by half of it.
  if (katman < 2) {
    return dugme_ciz::govde(p, *this, alan, r, zemin, gorunum_.cizgi, cizgi,
                            katman == 0 ? Parca::dolgu : Parca::kenar);
  }
  if (katman == 4) {
    if (!dugme_ciz::odakHalkasi(*this)) return false;
    dugme_ciz::odak(p, *this, alan, r, olcek_);
    return true;
  }
  const QFont f = yaziTipi();
  if (simge_) {
    // Icon and caption centred together.
    const qreal simge = simgeEni();
    const qreal ara = kSimgeAra * olcek_;
    const qreal yaziEn = std::min(QFontMetricsF(f).horizontalAdvance(text()) + 2, yaziAlaniEni());
    // Example: width 200, icon 22, gap 8 and a caption of 80 + 2 make 112, so the icon starts at
    // 100 - 56 = 44 and the caption at 74.
    const qreal sol = alan.center().x() - (simge + ara + yaziEn) / 2;
    if (katman == 2) {
      Simge::ciz(p, *simge_, QRectF(sol, alan.center().y() - simge / 2, simge, simge), yaziRengi);
    } else {
      dugme_ciz::yazi(p, f, QRectF(sol + simge + ara, alan.top(), yaziEn, alan.height()), text(),
                      yaziRengi);
    }
    return true;
  }
  // Without an icon layer 2 is empty, and layer 3 draws the caption centred between the side gaps.
  if (katman == 2 || text().isEmpty()) return false;
  const qreal yan = yanBosluk() * olcek_;
  dugme_ciz::yazi(p, f, alan.adjusted(yan, 0, -yan, 0), text(), yaziRengi);
  return true;
}

}  // namespace vek
