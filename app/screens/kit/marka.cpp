#include "marka.h"

#include "kesu_rozet.h"
#include "tema.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

// The resources live in a static library: register them before the first use.
static void gorselleriYukle() {
  static const bool yuklendi = [] {
    Q_INIT_RESOURCE(ekran);
    return true;
  }();
  (void)yuklendi;
}

namespace vek {

namespace {
const QString kMarkaYazisi = QStringLiteral("tarvento");
constexpr qreal kBosluk = 10;
constexpr qreal kLogoOrani = 1.6;
constexpr qreal kKoseOrani = 0.33;
}  // namespace

Marka::Marka(qreal boyut, QWidget* ebeveyn)
    : Marka({boyut, tema::yazilar::kMarka.kalinlik, tema::yazilar::kMarka.renk,
             tema::yazilar::kMarka.harfAraligi},
            ebeveyn) {}

Marka::Marka(const tema::YaziGorunumu& yazi, QWidget* ebeveyn)
    : QWidget(ebeveyn), yazi_(yazi), boyut_(yazi.boyut) {
  gorselleriYukle();
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString Marka::gorselYolu() {
  gorselleriYukle();
  return QStringLiteral(":/assets/vek_logo.png");
}

void Marka::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  updateGeometry();
  update();
}

QFont Marka::yaziTipi() const { return tuval::yazi(font(), yazi_, olcek_); }

QSizeF Marka::birimBoyut() const {
  const QFontMetricsF fm(yaziTipi());
  const QSizeF rozet = KesuRozet::boyut(font(), olcek_) / olcek_;
  const qreal logo = kLogoOrani * boyut_;
  const qreal genislik =
      logo + kBosluk + fm.horizontalAdvance(kMarkaYazisi) / olcek_ + kBosluk + rozet.width();
  return {genislik, std::max({logo, fm.height() / olcek_, rozet.height()})};
}

QSize Marka::sizeHint() const {
  const QSizeF b = birimBoyut() * olcek_;
  return {qCeil(b.width()), qCeil(b.height())};
}

const QPixmap& Marka::logo(int kenarPx) const {
  const qreal dpr = devicePixelRatioF();
  const int kenar = qRound(kenarPx * dpr);
  if (logo_.width() == kenar) return logo_;
  // Read as PNG only: probing the format would load every image plugin there is.
  QImageReader okuyucu(gorselYolu(), "png");
  okuyucu.setAutoDetectImageFormat(false);
  const QImage kaynak = okuyucu.read();
  QImage hedef(kenar, kenar, QImage::Format_ARGB32_Premultiplied);
  hedef.fill(Qt::transparent);
  QPainter p(&hedef);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QPainterPath yol;
  const qreal r = kKoseOrani * boyut_ * olcek_ * dpr;
  yol.addRoundedRect(QRectF(0, 0, kenar, kenar), r, r);
  p.setClipPath(yol);
  if (!kaynak.isNull()) {
    p.drawImage(QRectF(0, 0, kenar, kenar),
                kaynak.scaled(kenar, kenar, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } else {
    p.fillRect(QRectF(0, 0, kenar, kenar), tema::kAnaRenk);
  }
  p.end();
  logo_ = QPixmap::fromImage(hedef);
  logo_.setDevicePixelRatio(dpr);
  return logo_;
}

void Marka::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = olcek_;
  const qreal yuk = height();
  const int logoPx = qRound(kLogoOrani * boyut_ * s);
  p.drawPixmap(QPointF(0, std::round((yuk - logoPx) / 2)), logo(logoPx));

  qreal x = logoPx + kBosluk * s;
  const QFont f = yaziTipi();
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(yazi_.renk);
  p.drawText(QPointF(x, (yuk - fm.height()) / 2 + fm.ascent()), kMarkaYazisi);
  x += fm.horizontalAdvance(kMarkaYazisi) + kBosluk * s;

  const QSizeF rozet = KesuRozet::boyut(font(), s);
  KesuRozet::ciz(p, font(), QPointF(x, std::round((yuk - rozet.height()) / 2)), s);
}

}  // namespace vek
