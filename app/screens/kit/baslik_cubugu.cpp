#include "baslik_cubugu.h"

#include "etiket.h"
#include "simge_dugmesi.h"
#include "tema.h"

#include <QPainter>

namespace vek {

namespace {
constexpr int kSolBosluk = 20;
constexpr int kSagBosluk = 6;
constexpr int kKapatKenari = 44;
}  // namespace

BaslikCubugu::BaslikCubugu(const tema::YaziGorunumu& yazi, const QString& kapatIpucu,
                           QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  baslik_ = new Etiket(Etiket::Bicim::yazidan(yazi), {}, this);
  kapat_ = new SimgeDugmesi(SimgeDugmesi::Tur::Kapat, Qt::white, kapatIpucu, {}, this);
}

void BaslikCubugu::ayarla(const QString& baslik, std::function<void()> onKapat) {
  baslik_->metinAyarla(baslik);
  kapat_->eylemAyarla(std::move(onKapat));
}

QSize BaslikCubugu::sizeHint() const { return {320, qRound(tema::kBaslikCubuguYuksekligi)}; }

void BaslikCubugu::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tema::kCubukArka); }

void BaslikCubugu::resizeEvent(QResizeEvent*) {
  const int kapatX = width() - kSagBosluk - kKapatKenari;
  kapat_->setGeometry(kapatX, (height() - kKapatKenari) / 2, kKapatKenari, kKapatKenari);
  baslik_->setGeometry(kSolBosluk, 0, std::max(0, kapatX - 8 - kSolBosluk), height());
}

}  // namespace vek
