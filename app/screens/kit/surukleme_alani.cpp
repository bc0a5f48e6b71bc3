#include "surukleme_alani.h"

#include <QMouseEvent>
#include <QPainter>

namespace vek {

SuruklemeAlani::SuruklemeAlani(QColor zemin, QWidget* ebeveyn) : QWidget(ebeveyn), zemin_(zemin) {
  if (zemin_.alpha() == 255) setAttribute(Qt::WA_OpaquePaintEvent);
}

void SuruklemeAlani::ayarla(std::function<void()> onSurukle) { onSurukle_ = std::move(onSurukle); }

void SuruklemeAlani::paintEvent(QPaintEvent* olay) {
  if (zemin_.alpha() == 0) return;
  QPainter p(this);
  p.fillRect(olay->rect(), zemin_);
}

void SuruklemeAlani::mousePressEvent(QMouseEvent* olay) {
  if (olay->button() != Qt::LeftButton) return QWidget::mousePressEvent(olay);
  olay->accept();
  const auto is = onSurukle_;  // a copy: the drag may redraw the screen
  if (is) is();
}

}  // namespace vek
