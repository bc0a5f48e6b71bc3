#include "cip_sirasi.h"

#include "cip.h"
#include "tema.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace vek {

namespace {
constexpr int kAralik = 8;
}

CipSirasi::CipSirasi(qreal yanBosluk, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), yanBosluk_(yanBosluk), icerik_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(false);
  setWidgetResizable(false);
  setWidget(icerik_);
  icerik_->setAutoFillBackground(false);  // setWidget turns it on
}

void CipSirasi::ayarla(const QStringList& adlar, const std::optional<QString>& secili,
                       std::function<void(const QString&)> onSec) {
  adlar_ = adlar;
  while (cipler_.size() < static_cast<std::size_t>(adlar.size())) {
    auto* c = new Cip(icerik_);
    c->show();
    cipler_.push_back(c);
  }
  for (std::size_t i = 0; i < cipler_.size(); ++i) {
    Cip* c = cipler_[i];
    if (i >= static_cast<std::size_t>(adlar.size())) {
      c->hide();
      c->setObjectName({});
      c->ayarla({}, false, {});
      continue;
    }
    const QString ad = adlar[static_cast<qsizetype>(i)];
    c->setObjectName(QStringLiteral("kategori:") + ad);
    c->ayarla(ad, secili && *secili == ad, [this, c, ad, onSec] {
      ensureWidgetVisible(c, kAralik, 0);
      if (onSec) onSec(ad);
    });
    c->show();
  }
  yerlestir();
}

void CipSirasi::resizeEvent(QResizeEvent* olay) {
  QScrollArea::resizeEvent(olay);
  yerlestir();
}

void CipSirasi::wheelEvent(QWheelEvent* olay) {
  // A plain mouse wheel turns vertically; this row only moves sideways.
  const QPoint a = olay->angleDelta();
  const int adim = a.x() != 0 ? a.x() : a.y();
  QScrollBar* b = horizontalScrollBar();
  if (b->maximum() <= 0) return QScrollArea::wheelEvent(olay);
  b->setValue(b->value() - adim / 2);
  olay->accept();
}

void CipSirasi::yerlestir() {
  const int yukseklik = viewport()->height();
  const int cipYuk = qRound(tema::kCipYuksekligi);
  const int y = std::max(0, (yukseklik - cipYuk) / 2);
  qreal x = yanBosluk_;
  for (std::size_t i = 0; i < cipler_.size() && i < static_cast<std::size_t>(adlar_.size()); ++i) {
    Cip* c = cipler_[i];
    const int en = c->sizeHint().width();
    c->setGeometry(qRound(x), y, en, cipYuk);
    x += en + kAralik;
  }
  icerikGenisligi_ = adlar_.isEmpty() ? 0 : x - kAralik + yanBosluk_;
  icerik_->resize(std::max(viewport()->width(), qCeil(icerikGenisligi_)), yukseklik);
}

}  // namespace vek
