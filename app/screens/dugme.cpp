#include "dugme.h"

#include "dugme_ciz.h"
#include "tema.h"
#include "tuval.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace vek {

Dugme::Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
             QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yukseklik_(yukseklik), yaziBoyu_(yaziBoyu) {
  setFocusPolicy(Qt::TabFocus);  // a click leaves the focus in the text field being typed in
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A copy: the action may redraw the screen, which hands this button a new action.
    const auto is = onBas_;
    if (is) is();
  });
  ayarla(yazi, std::move(onBas));
}

void Dugme::ayarla(const QString& yazi, std::function<void()> onBas) {
  onBas_ = std::move(onBas);
  setText(yazi);  // repaints only on a change
  setEnabled(static_cast<bool>(onBas_));
}

void Dugme::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

QSize Dugme::sizeHint() const {
  const QFontMetricsF fm(tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, olcek_));
  return {qRound(fm.horizontalAdvance(text()) + 32 * olcek_), qRound(yukseklik_ * olcek_)};
}

QSize Dugme::minimumSizeHint() const { return {qRound(44 * olcek_), qRound(yukseklik_ * olcek_)}; }

void Dugme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF alan(rect());
  const qreal r = tema::kKoseYaricapi * olcek_;
  const bool etkin = isEnabled();
  dugme_ciz::govde(p, *this, alan, r, etkin ? tema::kAnaRenk : tema::kPasifDolgu, Qt::transparent,
                   0);
  dugme_ciz::yazi(p, tuval::yazi(font(), yaziBoyu_, dugme_ciz::kYaziKalinligi, olcek_),
                  alan.adjusted(12 * olcek_, 0, -12 * olcek_, 0), text(),
                  etkin ? QColor(Qt::white) : tema::kPasifYazi);
  dugme_ciz::odak(p, *this, alan, r, olcek_);
}

void Dugme::focusInEvent(QFocusEvent* olay) {
  dugme_ciz::odakNedeni(*this, olay->reason());
  QAbstractButton::focusInEvent(olay);
}

}  // namespace vek
