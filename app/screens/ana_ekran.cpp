#include "ana_ekran.h"

#include "tema.h"

#include <QPainter>

namespace vek {

AnaEkran::AnaEkran(VekBaglami baglam, QWidget* ebeveyn) : QWidget(ebeveyn), baglam_(baglam) {
  setObjectName(QStringLiteral("anaEkran"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnaEkran::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tema::kKabukArka);
}

}  // namespace vek
