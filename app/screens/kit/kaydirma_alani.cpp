#include "kaydirma_alani.h"

#include <QScrollBar>

namespace vek {

KaydirmaAlani::KaydirmaAlani(QWidget* ebeveyn) : QScrollArea(ebeveyn), icerik_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  inceCubuk(verticalScrollBar());
  viewport()->setAutoFillBackground(false);
  setWidgetResizable(false);
  setWidget(icerik_);
  icerik_->setAutoFillBackground(false);  // setWidget turns it on
}

void KaydirmaAlani::inceCubuk(QScrollBar* cubuk) {
  cubuk->setStyleSheet(QStringLiteral(
      "QScrollBar:vertical { width: 10px; background: transparent; margin: 0; }"
      "QScrollBar::handle:vertical { background: #C5CCD8; border-radius: 3px;"
      " min-height: 32px; margin: 2px; }"
      "QScrollBar::handle:vertical:hover { background: #9AA3B2; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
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
    genislik = en - verticalScrollBar()->sizeHint().width();
    yukseklik = yerlesim_(genislik, boy);
  }
  setVerticalScrollBarPolicy(cubuk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  icerik_->resize(genislik, std::max(yukseklik, boy));
}

}  // namespace vek
