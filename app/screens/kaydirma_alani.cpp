/*
 * Scroll area that sizes its content through a callback, which gets a width and the visible height
 * and returns the height needed; it runs again on every resize.
 */
#include "kaydirma_alani.h"

#include <QScrollBar>
#include <QStyle>

namespace vek {

KaydirmaAlani::KaydirmaAlani(QWidget* ebeveyn) : QScrollArea(ebeveyn), icerik_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(false);
  setWidgetResizable(false);
  setWidget(icerik_);
  icerik_->setAutoFillBackground(false);  // setWidget turns it on
}

void KaydirmaAlani::yerlesimAyarla(Yerlesim yerlesim) {
  yerlesim_ = std::move(yerlesim);
  yenile();
}

void KaydirmaAlani::resizeEvent(QResizeEvent* olay) {
  QScrollArea::resizeEvent(olay);
  yenile();
}

void KaydirmaAlani::yenile() {
  if (!yerlesim_) return;
  const int en = width(), boy = height();
  if (en <= 0 || boy <= 0) return;
  int genislik = en;
  int yukseklik = yerlesim_(genislik, boy);
  const bool cubuk = yukseklik > boy;
  if (cubuk) {
    // The bar takes width from the content: at 300 with a 12 wide bar, the callback runs again
    // with 288.
    genislik = en - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    yukseklik = yerlesim_(genislik, boy);
  }
  setVerticalScrollBarPolicy(cubuk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Short content is stretched to the visible height.
  icerik_->resize(genislik, std::max(yukseklik, boy));
}

}  // namespace vek
