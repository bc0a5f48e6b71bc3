#include "kilit_cercevesi.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "tam_ekran.h"

#include <QEvent>

#include <algorithm>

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

namespace iki_sutun {

qreal kartKoy(QWidget* kart, qreal icerikYuk, qreal ust, qreal alt, qreal olcek) {
  const qreal kartYuk = icerikYuk + 2 * kKartIc;
  const qreal kartY = std::max(ust, ust + (alt - ust - kartYuk) / 2);
  kart->setGeometry(tuval::piksel(QRectF(kKartX, kartY, kKartEn, kartYuk), olcek));
  return kartY + kKartIc;
}

Dugme* cagriDugmesi(QWidget* tuval) {
  auto* d = new Dugme(QStringLiteral("Yetkili çağır"), {}, kCagirYukseklik,
                      tema::dugme_yazisi::kOrta, tema::kDinlenmeKoyu, tuval);
  d->setObjectName(QStringLiteral("yetkiliCagir"));
  return d;
}

void cagriAyarla(Dugme* dugme, bool cagri, std::function<void()> onBas) {
  dugme->ayarla(cagri ? QStringLiteral("Yetkili geliyor · iptal") : QStringLiteral("Yetkili çağır"),
                std::move(onBas), cagri ? tema::kTalepKoyu : tema::kDinlenmeKoyu);
}

}  // namespace iki_sutun

}  // namespace vek
