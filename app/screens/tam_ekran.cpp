#include "tam_ekran.h"

#include "app/screens/kit/etiket.h"
#include "app/screens/kit/logo_boya.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "app/screens/kit/yetkili_simgesi.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace vek {

namespace {

constexpr std::array<QPointF, 5> kYol{QPointF(90, 110), QPointF(710, 180), QPointF(950, 470),
                                      QPointF(270, 530), QPointF(90, 110)};

qreal dongu(qint64 ms, qreal saniye) { return std::fmod(ms / (saniye * 1000.0), 1.0); }

Etiket::Bicim seritBicimi() {
  Etiket::Bicim b = Etiket::Bicim::yazidan(tema::yazilar::kUyariSeridi);
  b.zemin = tema::kUyariZemin;
  b.hiza = Qt::AlignCenter;
  b.enFazlaSatir = 2;
  b.icX = 16;
  b.icY = 8;
  return b;
}

}  // namespace

TamEkran::TamEkran(QWidget* icerik, TamEkranGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), icerik_(icerik) {
  setObjectName(QStringLiteral("tamEkran"));
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel it is given
  if (icerik_) icerik_->setParent(this);
  serit_ = new Etiket(seritBicimi(), {}, this);
  serit_->setObjectName(QStringLiteral("uyariSeridi"));
  serit_->hide();
  simge_ = new YetkiliSimgesi({}, this);
  simge_->setObjectName(QStringLiteral("yetkiliSimgesi"));

  kareZamanlayici_.setInterval(kKareMs);
  connect(&kareZamanlayici_, &QTimer::timeout, this, &TamEkran::kare);
  gecen_.start();
  girdileriAyarla(std::move(girdiler));
}

void TamEkran::girdileriAyarla(TamEkranGirdileri girdiler) {
  simge_->ayarla(std::move(girdiler.onYetkili));
  if (girdiler.uyari != uyari_) {
    uyari_ = std::move(girdiler.uyari);
    serit_->metinAyarla(uyari_.value_or(QString()));
    serit_->setVisible(uyari_.has_value());
    yerlestir();
  }
}

qreal TamEkran::gezFazi() const {
  return sabitFaz_ ? sabitFaz_->first : dongu(gecen_.elapsed(), tema::kGezDongusu);
}

qreal TamEkran::donFazi() const {
  return sabitFaz_ ? sabitFaz_->second : dongu(gecen_.elapsed(), tema::kDonDongusu);
}

void TamEkran::fazlariSabitle(qreal gez, qreal don) {
  sabitFaz_ = {gez, don};
  kareZamanlayici_.stop();
  kare();
}

void TamEkran::canlandir() {
  sabitFaz_.reset();
  if (isVisible()) kareZamanlayici_.start();
}

void TamEkran::bastanAl() {
  gecen_.restart();
  katmanlariKonumla();
  update();
}

QPointF TamEkran::konum(qreal t) {
  const int i = std::clamp(int(std::floor(4 * t)), 0, 3);
  const qreal f = 4 * t - i;
  return kYol[i] + (kYol[i + 1] - kYol[i]) * f;
}

QPointF TamEkran::salinim(qreal g) {
  return {tema::kSalinimX * std::sin(2 * M_PI * g), tema::kSalinimY * std::cos(2 * M_PI * g)};
}

void TamEkran::resizeEvent(QResizeEvent*) { yerlestir(); }

void TamEkran::showEvent(QShowEvent*) {
  if (!sabitFaz_) kareZamanlayici_.start();
  katmanlariKonumla();
}

void TamEkran::hideEvent(QHideEvent*) { kareZamanlayici_.stop(); }

void TamEkran::yerlestir() {
  const qreal eski = olcek_;
  olcek_ = tuval::olcekIcin(size());
  tuvalAlani_ = tuval::alanIcin(size());
  if (olcek_ <= 0) return;
  const QPoint koken = tuvalAlani_.topLeft().toPoint();

  serit_->olcekAyarla(olcek_);
  if (uyari_) {
    const qreal yuk = serit_->yukseklikIcin(tema::kTuval.width());
    serit_->setGeometry(
        tuval::piksel(QRectF(0, 0, tema::kTuval.width(), yuk), olcek_).translated(koken));
    serit_->raise();
  }
  simge_->olcekAyarla(olcek_);
  const qreal k = tema::kYetkiliKenari;
  simge_->setGeometry(
      tuval::piksel(QRectF(tema::kTuval.width() - tema::kYetkiliSagBosluk - k,
                           tema::kTuval.height() - tema::kYetkiliAltBosluk - k, k, k),
                    olcek_)
          .translated(koken));
  simge_->raise();

  halka_.clear();
  halkaBoyutu_ = {};
  katmanlariKonumla();
  update();
  if (!qFuzzyCompare(eski, olcek_)) emit olcekDegisti(olcek_);
}

void TamEkran::katmanlariKonumla() {
  const qreal g = gezFazi();
  const QPointF koken = tuvalAlani_.topLeft();
  const int kenar = qRound(tema::kLogoKenari * olcek_);
  logoAlani_ = QRect((koken + konum(g) * olcek_).toPoint(), QSize(kenar, kenar));
  if (icerik_) {
    const QSize boyut = tuval::piksel(QRectF(QPointF(0, 0), QSizeF(tema::kTuval)), olcek_).size();
    const QPoint yer = (koken + salinim(g) * olcek_).toPoint();
    if (icerik_->geometry() != QRect(yer, boyut)) icerik_->setGeometry(QRect(yer, boyut));
  }
}

void TamEkran::kare() {
  const QRect eski = logoAlani_;
  katmanlariKonumla();
  const QRect tuval = tuvalAlani_.toAlignedRect();
  update(eski.united(logoAlani_).intersected(tuval));
}

void TamEkran::halkaHazirla() {
  const qreal dpr = devicePixelRatioF();
  const int kenar = logoAlani_.width();
  QImage resim(QSize(kenar, kenar) * dpr, QImage::Format_RGB32);
  resim.setDevicePixelRatio(dpr);
  resim.fill(tema::kKabukArka);
  {
    QPainter p(&resim);
    LogoBoya::halkaBoya(p, kenar, LogoBoya::kabuktaRenk(tema::kLogoOpakligi * LogoBoya::kHalkaAlfa / 255.0));
  }
  halka_.clear();
  halkaBoyutu_ = logoAlani_.size();
  // Each band keeps its runs of columns with a ring pixel in them; the rest is the
  // background the paint fills anyway, so the look is the same to the pixel.
  constexpr int kBant = 16;
  const QRgb zemin = resim.pixel(0, 0);
  const int g = resim.width();
  std::vector<char> dolu(g);
  for (int y0 = 0; y0 < resim.height(); y0 += kBant) {
    const int h = std::min(kBant, resim.height() - y0);
    std::fill(dolu.begin(), dolu.end(), 0);
    for (int y = y0; y < y0 + h; ++y) {
      const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
      for (int x = 0; x < g; ++x) dolu[x] |= satir[x] != zemin;
    }
    for (int x = 0; x < g;) {
      if (!dolu[x]) {
        ++x;
        continue;
      }
      const int bas = x;
      while (x < g && dolu[x]) ++x;
      QPixmap parca = QPixmap::fromImage(resim.copy(bas, y0, x - bas, h));
      parca.setDevicePixelRatio(dpr);
      halka_.emplace_back(QPoint(bas, y0), std::move(parca));
    }
  }
}

void TamEkran::paintEvent(QPaintEvent* olay) {
  QPainter p(this);
  for (const QRect& r : olay->region()) p.fillRect(r, tema::kKabukArka);
  if (logoAlani_.isEmpty() || !olay->region().intersects(logoAlani_)) return;
  if (halkaBoyutu_ != logoAlani_.size()) halkaHazirla();
  p.setClipRect(tuvalAlani_.toAlignedRect());
  const qreal dpr = devicePixelRatioF();
  for (const auto& [yer, parca] : halka_) {
    const QPointF sol = QPointF(logoAlani_.topLeft()) + QPointF(yer) / dpr;
    if (olay->region().intersects(QRectF(sol, parca.deviceIndependentSize()).toAlignedRect()))
      p.drawPixmap(sol, parca);
  }
  p.translate(logoAlani_.topLeft());
  LogoBoya::yayBoya(p, logoAlani_.width(), donFazi(), LogoBoya::kabuktaRenk(tema::kLogoOpakligi));
}

}  // namespace vek
