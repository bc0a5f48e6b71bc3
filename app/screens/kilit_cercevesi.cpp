#include "kilit_cercevesi.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "tam_ekran.h"

#include <QEvent>

namespace vek {

KilitCercevesi::KilitCercevesi(QWidget* ekran, const QString& tuvalAdi,
                               std::function<void(qreal)> yerlestir)
    : QObject(ekran), ekran_(ekran), yerlestir_(std::move(yerlestir)) {
  tuval_ = new QWidget;
  tuval_->setObjectName(tuvalAdi);
  tuval_->installEventFilter(this);
  kabuk_ = new TamEkran(tuval_, {}, ekran);
  ekran->installEventFilter(this);
}

bool KilitCercevesi::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::Resize) {
    if (nesne == ekran_) kabuk_->setGeometry(ekran_->rect());
    if (nesne == tuval_) yerlestir();
  }
  return QObject::eventFilter(nesne, olay);
}

void KilitCercevesi::yerlestir() {
  const qreal s = kabuk_->olcek();
  if (s <= 0) return;
  for (Etiket* e : tuval_->findChildren<Etiket*>(Qt::FindDirectChildrenOnly)) e->olcekAyarla(s);
  for (Dugme* d : tuval_->findChildren<Dugme*>(Qt::FindDirectChildrenOnly)) d->olcekAyarla(s);
  yerlestir_(s);
}

}  // namespace vek
