#include "cizgi_dugme.h"

#include "dugme_ciz.h"
#include "tuval.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace vek {

namespace {
constexpr qreal kYanBosluk = 14;
constexpr qreal kPasifOpaklik = 0.45;
}  // namespace

CizgiDugme::CizgiDugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
                       tema::Gorunum gorunum, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yukseklik_(yukseklik), yaziBoyu_(yaziBoyu) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A copy: the action may redraw the screen, which hands this button a new action.
    const auto is = onBas_;
    if (is) is();
  });
  ayarla(yazi, std::move(onBas), gorunum);
}

void CizgiDugme::ayarla(const QString& yazi, std::function<void()> onBas,
                        const tema::Gorunum& gorunum) {
  onBas_ = std::move(onBas);
  if (gorunum.yazi != gorunum_.yazi || gorunum.cizgi != gorunum_.cizgi ||
      gorunum.zemin != gorunum_.zemin) {
    gorunum_ = gorunum;
    update();
  }
  setText(yazi);
  setEnabled(static_cast<bool>(onBas_));
}

void CizgiDugme::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

QSize CizgiDugme::sizeHint() const {
  const QFontMetricsF fm(tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, olcek_));
  return {qRound(fm.horizontalAdvance(text()) + 2 * kYanBosluk * olcek_ + 2),
          qRound(yukseklik_ * olcek_)};
}

QSize CizgiDugme::minimumSizeHint() const {
  return {qRound(44 * olcek_), qRound(yukseklik_ * olcek_)};
}

void CizgiDugme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(kPasifOpaklik);
  const QRectF alan(rect());
  const qreal r = tema::kKoseYaricapi * olcek_;
  dugme_ciz::govde(p, *this, alan, r, gorunum_.zemin, gorunum_.cizgi, std::max<qreal>(1, olcek_));
  dugme_ciz::yazi(p, tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, olcek_),
                  alan.adjusted(kYanBosluk * olcek_, 0, -kYanBosluk * olcek_, 0), text(),
                  gorunum_.yazi);
  dugme_ciz::odak(p, *this, alan, r, olcek_);
}

void CizgiDugme::focusInEvent(QFocusEvent* olay) {
  dugme_ciz::odakNedeni(*this, olay->reason());
  QAbstractButton::focusInEvent(olay);
}

}  // namespace vek
