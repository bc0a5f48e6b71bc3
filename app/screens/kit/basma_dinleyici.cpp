#include "basma_dinleyici.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vek {

BasmaDinleyici::BasmaDinleyici(QWidget* kok, std::function<void()> onBasildi)
    : QObject(kok), onBasildi_(std::move(onBasildi)) {
  izle(kok);
}

void BasmaDinleyici::ayarla(std::function<void()> onBasildi) { onBasildi_ = std::move(onBasildi); }

void BasmaDinleyici::izle(QObject* nesne) {
  if (!nesne->isWidgetType()) return;
  nesne->removeEventFilter(this);  // never twice on one widget
  nesne->installEventFilter(this);
  for (QObject* c : nesne->children()) izle(c);
}

bool BasmaDinleyici::eventFilter(QObject* nesne, QEvent* olay) {
  switch (olay->type()) {
    case QEvent::ChildAdded:
      izle(static_cast<QChildEvent*>(olay)->child());
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A press a child ignores reaches its parent as a new event with the same time
      // and place.
      const auto* fare = static_cast<QMouseEvent*>(olay);
      const quint64 zaman = fare->timestamp();
      const QPointF yer = fare->globalPosition();
      if (zaman != 0 && zaman == sonZaman_ && yer == sonYer_) break;
      sonZaman_ = zaman;
      sonYer_ = yer;
      const auto is = onBasildi_;  // a copy: the action may hand in new inputs
      if (is) is();
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(nesne, olay);
}

}  // namespace vek
