#include "girdi.h"

#include "gizli_alan.h"
#include "tema.h"
#include "tuval.h"

#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace vek {

namespace {

constexpr qreal kGirdiYanBosluk = 14;

}  // namespace

Girdi::Girdi(const QString& ipucu, bool gizli, QWidget* ebeveyn)
    : QWidget(ebeveyn), alan_(new QLineEdit(this)) {
  alan_->setFrame(false);
  alan_->setPlaceholderText(ipucu);
  if (gizli) gizliYap(alan_);
  QPalette p = alan_->palette();
  p.setColor(QPalette::Base, Qt::transparent);
  p.setColor(QPalette::Text, tema::yazilar::kGirdiKoyu.renk);
  p.setColor(QPalette::PlaceholderText, tema::kGirdiIpucuKoyu);
  p.setColor(QPalette::Highlight, tema::kAnaRenk);
  p.setColor(QPalette::HighlightedText, Qt::white);
  alan_->setPalette(p);
  alan_->installEventFilter(this);
  setFocusProxy(alan_);
}

void Girdi::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  alan_->setFont(tuval::yazi(font(), tema::yazilar::kGirdiKoyu, olcek_));
  resizeEvent(nullptr);
  update();
}

void Girdi::resizeEvent(QResizeEvent*) {
  const int x = qRound(kGirdiYanBosluk * olcek_);
  alan_->setGeometry(x, 0, std::max(0, width() - 2 * x), height());
}

bool Girdi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == alan_ && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(nesne, olay);
}

void Girdi::paintEvent(QPaintEvent* olay) {
  QPainter p(this);
  const bool odak = alan_->hasFocus();
  onbellek_.boya(*this, p, olay->region(), {odak, olcek_}, 2,
                 [this, odak](QPainter& q, int katman) { return ciz(q, odak, katman); });
}

bool Girdi::ciz(QPainter& p, bool odak, int katman) {
  // The fill, then the border: the two halves of one rounded rectangle.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal k = (odak ? 2 : 1) * std::max<qreal>(1, olcek_);
  const QRectF govde = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
  if (katman == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(tema::kGirdiZeminKoyu);
  } else {
    p.setPen(QPen(odak ? tema::kAnaRenk : tema::kDinlenmeKoyu.cizgi, k));
    p.setBrush(Qt::NoBrush);
  }
  const qreal r = tema::kKoseYaricapi * olcek_;
  p.drawRoundedRect(govde, r, r);
  return true;
}

}  // namespace vek
