/*
 * Fits a fixed design canvas into a window and turns canvas units into pixels. olcekIcin gives the
 * scale, or 0 for an empty window, and alanIcin centres the canvas with it; piksel and yazi take
 * their scale from the caller.
 */
#include "tuval.h"

#include "tema.h"

#include <QtMath>

#include <algorithm>
#include <utility>

namespace vek::tuval {

qreal olcekIcin(QSize pencere) {
  if (pencere.isEmpty()) return 0;
  return std::min(qreal(pencere.width()) / tema::kTuval.width(),
                  qreal(pencere.height()) / tema::kTuval.height());
}

QRectF alanIcin(QSize pencere) {
  const qreal s = olcekIcin(pencere);
  const QSizeF boyut(tema::kTuval.width() * s, tema::kTuval.height() * s);
  return {QPointF((pencere.width() - boyut.width()) / 2, (pencere.height() - boyut.height()) / 2),
          boyut};
}

// At scale 1.5, units 1 to 2 become pixels 2 to 3 and units 2 to 3 become 3 to 5: widths differ,
// but the shared edge stays at 3.
QRect piksel(const QRectF& birim, qreal olcek) {
  const int sol = qRound(birim.left() * olcek);
  const int ust = qRound(birim.top() * olcek);
  const int sag = qRound(birim.right() * olcek);
  const int alt = qRound(birim.bottom() * olcek);
  return {sol, ust, std::max(0, sag - sol), std::max(0, alt - ust)};
}

QFont yazi(QFont taban, const tema::YaziGorunumu& gorunum, qreal olcek) {
  return yazi(std::move(taban), gorunum.boyut, gorunum.kalinlik, olcek, gorunum.harfAraligi);
}

QFont yazi(QFont taban, qreal boyut, int kalinlik, qreal olcek, qreal harfAraligi) {
  // QFont needs a pixel size above 0, hence the floor of 1.
  taban.setPixelSize(std::max(1, qRound(boyut * olcek)));
  taban.setWeight(QFont::Weight(kalinlik));
  taban.setLetterSpacing(QFont::AbsoluteSpacing, harfAraligi * olcek);
  return taban;
}

}  // namespace vek::tuval
