#include "ana_ekran.h"

#include "tema.h"

#include "app/controller/ana_ekran_state.h"

#include <QPainter>
#include <QTimer>

namespace vek {

AnaEkran::AnaEkran(VekBaglami baglam, QWidget* ebeveyn) : QWidget(ebeveyn), baglam_(baglam) {
  setObjectName(QStringLiteral("anaEkran"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  AnaEkranHizmetleri h;
  h.ayar = &baglam_.ayar;
  h.saat = &baglam_.saat;
  h.bilgisayarMi = baglam_.bilgisayarMi;
  h.makineAdi = baglam_.makineAdi;
  h.surum = baglam_.surum;
  durum_ = std::make_unique<AnaEkranState>(std::move(h));
  // Many changes in one pass of the event loop rebuild the screen once.
  connect(durum_.get(), &AnaEkranState::degisti, this, [this] {
    if (kurulumBekliyor_) return;
    kurulumBekliyor_ = true;
    QTimer::singleShot(0, this, [this] { yenidenKur(); });
  });
}

AnaEkran::~AnaEkran() { durum_->bitir(); }

void AnaEkran::showEvent(QShowEvent* olay) {
  QWidget::showEvent(olay);
  durum_->baslat();  // only the first show starts it
}

void AnaEkran::yenidenKur() {
  kurulumBekliyor_ = false;
  update();
}

void AnaEkran::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tema::kKabukArka);
}

}  // namespace vek
