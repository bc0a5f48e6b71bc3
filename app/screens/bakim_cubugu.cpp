#include "bakim_cubugu.h"

#include "app/core/bicim.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace vek {

namespace {
constexpr int kSol = 14, kSag = 10, kDikey = 8;
constexpr int kKenarlik = 2;
constexpr int kDugmeArasi = 10;  // text part to the button
constexpr int kDugmeYukseklik = 44;
constexpr int kSatirArasi = 2;

QString sayim(std::int64_t kalanSn) {
  return saatYazi(kalanSn) + QStringLiteral(" sonra kilitlenir");
}
}  // namespace

BakimCubugu::BakimCubugu(BakimGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("bakimCubugu"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  kilitle_ = new Dugme(QStringLiteral("Kilitle"), {}, kDugmeYukseklik, 15, this);
  kilitle_->setObjectName(QStringLiteral("kilitle"));
  yaziTipleriniKur();
  resize(tema::kBakimBoyut);
  geriSayim_ = sayim(girdiler_.kalanSn);
  kilitle_->ayarla(QStringLiteral("Kilitle"), ekran_yardim::eylem(&girdiler_.onKilitle));
}

void BakimCubugu::yaziTipleriniKur() {
  baslikYazi_ = tuval::yazi(font(), 15, 800, 1);
  sayimYazi_ = tuval::yazi(font(), 13, 400, 1);
}

QSize BakimCubugu::sizeHint() const { return tema::kBakimBoyut; }

void BakimCubugu::girdileriAyarla(BakimGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  kilitle_->ayarla(QStringLiteral("Kilitle"), ekran_yardim::eylem(&girdiler_.onKilitle));
  QString yeni = sayim(girdiler_.kalanSn);
  if (yeni == geriSayim_) return;
  geriSayim_ = std::move(yeni);
  update(ikinciSatir());
}

int BakimCubugu::satirUstu() const {
  const qreal blok =
      QFontMetricsF(baslikYazi_).height() + kSatirArasi + QFontMetricsF(sayimYazi_).height();
  return std::max<int>(kDikey, qRound((height() - blok) / 2));
}

QRect BakimCubugu::ikinciSatir() const {
  const int ust = satirUstu() + qCeil(QFontMetricsF(baslikYazi_).height()) + kSatirArasi;
  const int sag = kilitle_->geometry().left() - kDugmeArasi;
  return QRect(kSol, ust, std::max(0, sag - kSol), qCeil(QFontMetricsF(sayimYazi_).height()));
}

void BakimCubugu::resizeEvent(QResizeEvent*) {
  const int en = std::max(96, kilitle_->sizeHint().width());
  kilitle_->setGeometry(width() - kSag - en, (height() - kDugmeYukseklik) / 2, en, kDugmeYukseklik);
}

void BakimCubugu::changeEvent(QEvent* olay) {
  if (olay->type() == QEvent::FontChange) {
    yaziTipleriniKur();
    update();
  }
  QWidget::changeEvent(olay);
}

void BakimCubugu::mousePressEvent(QMouseEvent* olay) {
  if (olay->button() != Qt::LeftButton) return QWidget::mousePressEvent(olay);
  olay->accept();
  ekran_yardim::calistir(girdiler_.onSurukle);
}

void BakimCubugu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tema::kCubukArka);
  const int w = width(), h = height(), k = kKenarlik;
  for (const QRect& r :
       {QRect(0, 0, w, k), QRect(0, h - k, w, k), QRect(0, 0, k, h), QRect(w - k, 0, k, h)})
    p.fillRect(r, tema::kIkazKenar);

  const QFontMetricsF baslikFm(baslikYazi_), sayimFm(sayimYazi_);
  const QRect ikinci = ikinciSatir();
  p.setFont(baslikYazi_);
  p.setPen(Qt::white);
  p.drawText(QPointF(kSol, satirUstu() + baslikFm.ascent()),
             baslikFm.elidedText(QStringLiteral("Bakım modu"), Qt::ElideRight, ikinci.width()));
  p.setFont(sayimYazi_);
  p.setPen(tema::kCubukIkincil);
  p.drawText(QPointF(kSol, ikinci.top() + sayimFm.ascent()),
             sayimFm.elidedText(geriSayim_, Qt::ElideRight, ikinci.width()));
}

}  // namespace vek
