#include "qr_kod.h"

#include "tema.h"

#include <QPainter>

#include <qrencode.h>

namespace vek {

QrKod::QrKod(QWidget* ebeveyn) : QWidget(ebeveyn) {
  setFixedSize(sizeHint());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize QrKod::sizeHint() const {
  const int k = tema::kQrBoyu + 2 * tema::kQrKenar;
  return {k, k};
}

void QrKod::metinAyarla(const QString& metin) {
  if (metin == metin_ && (kenar_ > 0 || metin.isEmpty())) return;
  metin_ = metin;
  kenar_ = 0;
  koyu_.clear();
  const QByteArray veri = metin.toUtf8();
  if (!veri.isEmpty()) {
    QRcode* kod = QRcode_encodeData(int(veri.size()),
                                    reinterpret_cast<const unsigned char*>(veri.constData()), 0,
                                    QR_ECLEVEL_L);
    if (kod) {
      kenar_ = kod->width;
      koyu_.resize(std::size_t(kenar_) * kenar_);
      for (std::size_t i = 0; i < koyu_.size(); ++i) koyu_[i] = kod->data[i] & 1;
      QRcode_free(kod);
    }
  }
  update();
}

void QrKod::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tema::kQrAcik);
  if (kenar_ <= 0) return;
  // Module edges on whole pixels, so that neighbouring modules meet without seams.
  const int ic = std::min(width(), height()) - 2 * tema::kQrKenar;
  const int x0 = (width() - ic) / 2;
  const int y0 = (height() - ic) / 2;
  auto sinir = [&](int i) { return int(std::lround(double(i) * ic / kenar_)); };
  for (int y = 0; y < kenar_; ++y) {
    const int ust = y0 + sinir(y), alt = y0 + sinir(y + 1);
    for (int x = 0; x < kenar_; ++x) {
      if (!koyu_[std::size_t(y) * kenar_ + x]) continue;
      const int sol = x0 + sinir(x), sag = x0 + sinir(x + 1);
      p.fillRect(sol, ust, sag - sol, alt - ust, tema::kQrKoyu);
    }
  }
}

}  // namespace vek
