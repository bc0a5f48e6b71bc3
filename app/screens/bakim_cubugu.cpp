#include "bakim_cubugu.h"

#include "app/core/bicim.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/rakam.h"
#include "app/screens/kit/tuval.h"
#include "cubuk_cercevesi.h"
#include "ekran_yardim.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace vek {

namespace {
constexpr int kBakimSol = CubukCercevesi::kSol;
constexpr CubukCercevesi::Olcu kBakimOlcu{.sag = 10, .kontrolArasi = 10, .kontrolEnAz = 96};
constexpr int kBakimDugmeYukseklik = 44;
constexpr int kBakimSatirArasi = 2;

QString sayim(std::int64_t kalanSn) {
  return saatYazi(kalanSn) + QStringLiteral(" sonra kilitlenir");
}
}  // namespace

BakimCubugu::BakimCubugu(BakimGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("bakimCubugu"));
  kilitle_ = new Dugme(QStringLiteral("Kilitle"), {}, kBakimDugmeYukseklik,
                       tema::dugme_yazisi::kOrta, this);
  kilitle_->setObjectName(QStringLiteral("kilitle"));
  cerceve_ = new CubukCercevesi(
      this, kilitle_, kBakimOlcu, [this] { yaziTipleriniKur(); },
      [this] { ekran_yardim::calistir(girdiler_.onSurukle); });
  yaziTipleriniKur();
  resize(tema::kBakimBoyut);
  geriSayim_ = sayim(girdiler_.kalanSn);
  kilitle_->ayarla(QStringLiteral("Kilitle"), ekran_yardim::eylem(&girdiler_.onKilitle));
}

void BakimCubugu::yaziTipleriniKur() {
  baslikYazi_ = tuval::yazi(font(), tema::yazilar::kBakimBasligi);
  sayimYazi_ = rakam::esitRakamli(tuval::yazi(font(), tema::yazilar::kCubukIkinciSatir));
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
  return cerceve_->satirUstu(baslikYazi_, kBakimSatirArasi, sayimYazi_);
}

QRect BakimCubugu::ikinciSatir() const {
  const int ust = satirUstu() + qCeil(QFontMetricsF(baslikYazi_).height()) + kBakimSatirArasi;
  const int sag = cerceve_->metinSagi();
  return QRect(kBakimSol, ust, std::max(0, sag - kBakimSol), qCeil(QFontMetricsF(sayimYazi_).height()));
}

void BakimCubugu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  cerceve_->ciz(p, tema::kIkazKenar);

  const QFontMetricsF baslikFm(baslikYazi_), sayimFm(sayimYazi_);
  const QRect ikinci = ikinciSatir();
  p.setFont(baslikYazi_);
  p.setPen(tema::yazilar::kBakimBasligi.renk);
  p.drawText(QPointF(kBakimSol, satirUstu() + baslikFm.ascent()),
             baslikFm.elidedText(QStringLiteral("Bakım modu"), Qt::ElideRight, ikinci.width()));
  p.setFont(sayimYazi_);
  p.setPen(tema::yazilar::kCubukIkinciSatir.renk);
  p.drawText(QPointF(kBakimSol, ikinci.top() + sayimFm.ascent()),
             sayimFm.elidedText(geriSayim_, Qt::ElideRight, ikinci.width()));
}

}  // namespace vek
