#include "cip_sirasi.h"

#include "cip.h"
#include "simge_dugmesi.h"
#include "tema.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

#include <array>
#include <cstdlib>
#include <tuple>

namespace vek {

namespace {

constexpr int kAralik = 8;
constexpr int kOkEn = tema::kSimgeDugmeKenari;

// An end of the row while there is more that way: solid under the arrow, then fading
// into the chips. Clicks go through to a chip below it.
class Solgu : public QWidget {
 public:
  Solgu(bool sol, QColor zemin, QWidget* ebeveyn) : QWidget(ebeveyn), sol_(sol), zemin_(zemin) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const qreal dolu = kOkEn;
    QColor bos = zemin_;
    bos.setAlpha(0);
    QLinearGradient g(sol_ ? QPointF(dolu, 0) : QPointF(width() - dolu, 0),
                      sol_ ? QPointF(width(), 0) : QPointF(0, 0));
    g.setColorAt(0, zemin_);
    g.setColorAt(1, bos);
    p.fillRect(rect(), g);
  }

 private:
  bool sol_;
  QColor zemin_;
};

}  // namespace

CipSirasi::CipSirasi(qreal yanBosluk, QWidget* ebeveyn, QColor zemin)
    : QScrollArea(ebeveyn), yanBosluk_(yanBosluk), zemin_(zemin), icerik_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(false);
  setWidgetResizable(false);
  setWidget(icerik_);
  icerik_->setAutoFillBackground(false);  // setWidget turns it on
  // A drag that starts anywhere on the row, on a chip or between them, moves it.
  viewport()->installEventFilter(this);
  icerik_->installEventFilter(this);

  solSolgu_ = new Solgu(true, zemin_, this);
  sagSolgu_ = new Solgu(false, zemin_, this);
  sol_ = new SimgeDugmesi(
      SimgeDugmesi::Tur::Sol, tema::kYuzeyMetni, QStringLiteral("Önceki"), [this] { kaydir(-1); },
      this);
  sol_->setObjectName(QStringLiteral("kategoriSol"));
  sag_ = new SimgeDugmesi(
      SimgeDugmesi::Tur::Sag, tema::kYuzeyMetni, QStringLiteral("Sonraki"), [this] { kaydir(1); },
      this);
  sag_->setObjectName(QStringLiteral("kategoriSag"));
  QScrollBar* b = horizontalScrollBar();
  connect(b, &QScrollBar::valueChanged, this, &CipSirasi::kenarlariGuncelle);
  connect(b, &QScrollBar::rangeChanged, this, &CipSirasi::kenarlariGuncelle);
  kenarlariGuncelle();
}

void CipSirasi::ayarla(const QStringList& adlar, const std::optional<QString>& secili,
                       std::function<void(const QString&)> onSec) {
  adlar_ = adlar;
  while (cipler_.size() < static_cast<std::size_t>(adlar.size())) {
    auto* c = new Cip(icerik_);
    c->installEventFilter(this);
    c->show();
    cipler_.push_back(c);
  }
  for (std::size_t i = 0; i < cipler_.size(); ++i) {
    Cip* c = cipler_[i];
    if (i >= static_cast<std::size_t>(adlar.size())) {
      c->hide();
      c->setObjectName({});
      c->ayarla({}, false, {});
      continue;
    }
    const QString ad = adlar[static_cast<qsizetype>(i)];
    c->setObjectName(QStringLiteral("kategori:") + ad);
    c->ayarla(ad, secili && *secili == ad, [this, c, ad, onSec] {
      goster(c);
      if (onSec) onSec(ad);
    });
    c->show();
  }
  yerlestir();
}

void CipSirasi::goster(QWidget* cip) {
  // The margin keeps the chip out from under an arrow; at either end the bar stops
  // at its limit and that arrow is gone.
  ensureWidgetVisible(cip, kKenar + kAralik, 0);
}

void CipSirasi::kaydir(int yon) {
  QScrollBar* b = horizontalScrollBar();
  b->setValue(b->value() + yon * std::max(kAralik, viewport()->width() - 2 * kKenar));
}

void CipSirasi::kenarlariGuncelle() {
  const QScrollBar* b = horizontalScrollBar();
  const bool once = b->value() > b->minimum();
  const bool sonra = b->value() < b->maximum();
  const std::array<std::tuple<SimgeDugmesi*, QWidget*, bool>, 2> uclar{
      {{sol_, solSolgu_, once}, {sag_, sagSolgu_, sonra}}};
  for (auto [ok, solgu, var] : uclar) {  // what shows, first
    if (!var || ok->isVisibleTo(this)) continue;
    solgu->show();
    ok->show();
  }
  for (auto [ok, solgu, var] : uclar) {
    if (var || !ok->isVisibleTo(this)) continue;
    // An arrow that goes while it has the focus hands it to the other one; Qt would
    // hand it to the next chip, and the row would jump there.
    if (ok->hasFocus()) {
      SimgeDugmesi* diger = ok == sol_ ? sag_ : sol_;
      if (diger->isVisibleTo(this)) {
        diger->setFocus(Qt::OtherFocusReason);
      } else {
        ok->clearFocus();
      }
    }
    solgu->hide();
    ok->hide();
  }
}

void CipSirasi::resizeEvent(QResizeEvent* olay) {
  QScrollArea::resizeEvent(olay);
  const int h = height();
  solSolgu_->setGeometry(0, 0, kKenar, h);
  sagSolgu_->setGeometry(width() - kKenar, 0, kKenar, h);
  sol_->setGeometry(0, (h - kOkEn) / 2, kOkEn, kOkEn);
  sag_->setGeometry(width() - kOkEn, (h - kOkEn) / 2, kOkEn, kOkEn);
  for (QWidget* w :
       {solSolgu_, sagSolgu_, static_cast<QWidget*>(sol_), static_cast<QWidget*>(sag_)})
    w->raise();
  yerlestir();
}

void CipSirasi::wheelEvent(QWheelEvent* olay) {
  // A plain mouse wheel turns vertically; this row only moves sideways.
  const QPoint a = olay->angleDelta();
  const int adim = a.x() != 0 ? a.x() : a.y();
  QScrollBar* b = horizontalScrollBar();
  if (b->maximum() <= 0) return QScrollArea::wheelEvent(olay);
  b->setValue(b->value() - adim / 2);
  olay->accept();
}

bool CipSirasi::eventFilter(QObject* nesne, QEvent* olay) {
  QScrollBar* b = horizontalScrollBar();
  switch (olay->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(olay);
      if (m->button() != Qt::LeftButton) break;
      basilan_ = m->globalPosition().toPoint();
      basilanDeger_ = b->value();
      surukleniyor_ = false;
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(olay);
      if (!basilan_ || !(m->buttons() & Qt::LeftButton)) break;
      const int dx = m->globalPosition().toPoint().x() - basilan_->x();
      if (!surukleniyor_ && b->maximum() > 0 && std::abs(dx) >= QApplication::startDragDistance()) {
        surukleniyor_ = true;
        // The chip under the press lets go: its release is no click now.
        for (Cip* c : cipler_) c->setDown(false);
      }
      if (!surukleniyor_) break;
      b->setValue(basilanDeger_ - dx);
      return true;  // a chip must not take the button down again under the pointer
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        basilan_.reset();
        surukleniyor_ = false;
      }
      break;
    case QEvent::FocusIn: {
      // Tab onto a chip out of view brings it in; a click brings it in on its own.
      const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
      if (nesne != viewport() && nesne != icerik_ &&
          (neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason))
        goster(static_cast<QWidget*>(nesne));
      break;
    }
    default:
      break;
  }
  return QScrollArea::eventFilter(nesne, olay);
}

void CipSirasi::yerlestir() {
  const int yukseklik = viewport()->height();
  const int cipYuk = qRound(tema::kCipYuksekligi);
  const int y = std::max(0, (yukseklik - cipYuk) / 2);
  qreal x = yanBosluk_;
  for (std::size_t i = 0; i < cipler_.size() && i < static_cast<std::size_t>(adlar_.size()); ++i) {
    Cip* c = cipler_[i];
    const int en = c->sizeHint().width();
    c->setGeometry(qRound(x), y, en, cipYuk);
    x += en + kAralik;
  }
  icerikGenisligi_ = adlar_.isEmpty() ? 0 : x - kAralik + yanBosluk_;
  icerik_->resize(std::max(viewport()->width(), qCeil(icerikGenisligi_)), yukseklik);
}

}  // namespace vek
