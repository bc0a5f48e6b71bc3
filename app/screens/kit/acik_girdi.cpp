#include "acik_girdi.h"

#include "gizli_alan.h"
#include "tema.h"
#include "tuval.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace vek {

namespace {

constexpr int kAcikGirdiYanBosluk = 14;
constexpr int kBuyutecKenari = 16;
constexpr int kBuyutecArasi = 8;

}  // namespace

AcikGirdi::AcikGirdi(const QString& ipucu, const tema::YaziGorunumu& yazi, bool buyutec,
                     QWidget* ebeveyn)
    : AcikGirdi(ipucu,
                Bicim{yazi.boyut, yazi.kalinlik, yazi.harfAraligi, false, buyutec,
                      tema::kAcikGirdiCizgisi, tema::kIkincilMetin},
                ebeveyn) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setCursor(Qt::IBeamCursor);
}

AcikGirdi::AcikGirdi(const QString& ipucu, Bicim bicim, QWidget* ebeveyn)
    : QWidget(ebeveyn), alan_(new QLineEdit(this)), bicim_(std::move(bicim)) {
  alan_->setFrame(false);
  alan_->setPlaceholderText(ipucu);
  alan_->setFont(tuval::yazi(font(), bicim.yaziBoyu, bicim.kalinlik, 1, bicim.harfAraligi));
  if (bicim.gizli) gizliYap(alan_);
  QPalette p = alan_->palette();
  p.setColor(QPalette::Base, Qt::transparent);
  p.setColor(QPalette::Text, tema::yazilar::kAcikGirdi.renk);
  p.setColor(QPalette::PlaceholderText,
             bicim_.ipucuRengi.isValid() ? bicim_.ipucuRengi : tema::kGirdiIpucuAcik);
  p.setColor(QPalette::Highlight, tema::kAnaRenk);
  p.setColor(QPalette::HighlightedText, Qt::white);
  alan_->setPalette(p);
  alan_->installEventFilter(this);
  setFocusProxy(alan_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AcikGirdi::hataAyarla(bool hata) {
  if (hata == hata_) return;
  hata_ = hata;
  update();
}

QSize AcikGirdi::sizeHint() const { return {240, 48}; }

void AcikGirdi::resizeEvent(QResizeEvent*) {
  const int sol = kAcikGirdiYanBosluk + (bicim_.buyutec ? kBuyutecKenari + kBuyutecArasi : 0);
  alan_->setGeometry(sol, 0, std::max(0, width() - sol - kAcikGirdiYanBosluk), height());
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
  const qreal k = odak || hata_ ? 2 : 1;
  const QRectF govde = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
  const QColor dinlenme = bicim_.cizgi.isValid() ? bicim_.cizgi : tema::kKenarlik;
  p.setPen(QPen(hata_ ? tema::kAcikHata : odak ? tema::kAnaRenk : dinlenme, k));
  p.setBrush(Qt::white);
  p.drawRoundedRect(govde, tema::kKoseYaricapi, tema::kKoseYaricapi);
  if (bicim_.buyutec) {
    // A ring with a handle, drawn with the pen: crisp at any size.
    const qreal x = kAcikGirdiYanBosluk, y = (height() - kBuyutecKenari) / 2.0;
    p.setPen(QPen(tema::kIkincilMetin, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(x + 1, y + 1, 10, 10));
    p.drawLine(QPointF(x + 9.6, y + 9.6), QPointF(x + 14.5, y + 14.5));
  }
}

}  // namespace vek
