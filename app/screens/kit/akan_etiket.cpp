#include "akan_etiket.h"

#include <QtMath>

namespace vek {

AkanEtiket::AkanEtiket(Bicim bicim, QString metin, QWidget* ebeveyn)
    : Etiket(std::move(bicim), std::move(metin), ebeveyn) {
  QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
  p.setHeightForWidth(true);
  setSizePolicy(p);
}

void AkanEtiket::metinAyarla(const QString& yeni) {
  if (yeni == metin()) return;
  Etiket::metinAyarla(yeni);
  updateGeometry();
}

void AkanEtiket::kalinlikAyarla(int kalinlik) {
  if (kalinlik == bicim().kalinlik) return;
  Etiket::kalinlikAyarla(kalinlik);
  updateGeometry();
}

int AkanEtiket::heightForWidth(int genislik) const { return qCeil(yukseklikIcin(genislik)); }

QSize AkanEtiket::sizeHint() const {
  const int en = qCeil(dogalGenislik());
  return {en, heightForWidth(en)};
}

QSize AkanEtiket::minimumSizeHint() const {
  return {qMin(qCeil(dogalGenislik()), 40), heightForWidth(qCeil(dogalGenislik()))};
}

}  // namespace vek
