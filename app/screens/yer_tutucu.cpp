#include "yer_tutucu.h"

#include "app/screens/kit/tema.h"

#include <QPainter>

namespace vek {

YerTutucu::YerTutucu(QString ad, QWidget* ebeveyn) : QWidget(ebeveyn), ad_(std::move(ad)) {
  setObjectName(QStringLiteral("yerTutucu"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void YerTutucu::adAyarla(const QString& ad) {
  if (ad == ad_) return;
  ad_ = ad;
  update();
}

void YerTutucu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tema::kKabukArka);
  p.setPen(tema::kKoyuUstuMetin);
  p.drawText(rect(), Qt::AlignCenter, ad_);
}

}  // namespace vek
