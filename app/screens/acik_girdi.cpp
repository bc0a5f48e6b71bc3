#include "acik_girdi.h"

#include "tema.h"
#include "tuval.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace vek {

namespace {
constexpr int kIcBosluk = 12;
constexpr int kBuyutecKenari = 16;
constexpr int kBuyutecArasi = 8;
}  // namespace

AcikGirdi::AcikGirdi(const QString& ipucu, qreal yaziBoyu, bool buyutec, QWidget* ebeveyn)
    : QWidget(ebeveyn), alan_(new QLineEdit(this)), buyutec_(buyutec) {
  alan_->setFrame(false);
  alan_->setPlaceholderText(ipucu);
  alan_->setFont(tuval::yazi(font(), yaziBoyu, 400, 1));
  QPalette p = alan_->palette();
  p.setColor(QPalette::Base, Qt::transparent);
  p.setColor(QPalette::Text, tema::kYuzeyMetni);
  p.setColor(QPalette::PlaceholderText, tema::kIkincilMetin);
  p.setColor(QPalette::Highlight, tema::kAnaRenk);
  p.setColor(QPalette::HighlightedText, Qt::white);
  alan_->setPalette(p);
  alan_->installEventFilter(this);
  setFocusProxy(alan_);
  setCursor(Qt::IBeamCursor);
}

void AcikGirdi::resizeEvent(QResizeEvent*) {
  const int sol = kIcBosluk + (buyutec_ ? kBuyutecKenari + kBuyutecArasi : 0);
  alan_->setGeometry(sol, 0, std::max(0, width() - sol - kIcBosluk), height());
}

bool AcikGirdi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == alan_ && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(nesne, olay);
}

void AcikGirdi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool odak = alan_->hasFocus();
  const qreal k = odak ? 2 : 1;
  const QRectF govde = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
  p.setPen(QPen(odak ? tema::kAnaRenk : tema::kAcikGirdiCizgisi, k));
  p.setBrush(Qt::white);
  p.drawRoundedRect(govde, tema::kKoseYaricapi, tema::kKoseYaricapi);
  if (buyutec_) {
    // A ring with a handle, drawn with the pen: crisp at any size.
    const qreal x = kIcBosluk, y = (height() - kBuyutecKenari) / 2.0;
    p.setPen(QPen(tema::kIkincilMetin, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(x + 1, y + 1, 10, 10));
    p.drawLine(QPointF(x + 9.6, y + 9.6), QPointF(x + 14.5, y + 14.5));
  }
}

}  // namespace vek
