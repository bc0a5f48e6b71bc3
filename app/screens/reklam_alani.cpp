/*
 * Rotates short messages and pictures in one widget. girdileriAyarla builds the list of steps in
 * dongu_, and simdiki picks the entry for adim_ together with its picture. resimle paints that
 * entry into a cached pixmap, which paintEvent draws, blended with the outgoing one while a fade
 * runs. Whatever alters the look has to reset yeni_, because paintEvent paints a step anew only
 * when its picture is not ready.
 */
#include "reklam_alani.h"

#include "app/screens/kit/boya_onbellegi.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "vek_config.h"

#include <QPainter>

#include <cmath>

namespace vek {

namespace {

constexpr qreal kIcBosluk = 8;
constexpr int kEnFazlaSatir = 3;
// About 15 frames over the 500 ms fade.
constexpr int kGecisKareMs = 33;

std::vector<Reklam> yerlesikIpuclari() {
  return {
      {QStringLiteral("Siparişini masandan ver: Panelde \"Sipariş ver\"e bas, kasaya gitmene "
                      "gerek yok."),
       {},
       true},
      {QStringLiteral("Yetkili çağırmak için paneldeki \"Yetkili çağır\"a bas."), {}, true},
      {QStringLiteral("tarvento DAV yakında: salonları haritada gör, sıra al, turnuvalara katıl."),
       {},
       true},
      {QStringLiteral("Bu salon tarvento ile yönetiliyor · ") +
           QString::fromUtf8(yapi::kUreticiAdresi),
       {},
       true},
  };
}

}  // namespace

// A single entry without the tanitim flag is enough to drop the announcement, hints, welcome and
// reminder. With an empty list and both texts set, the result has 1 + 4 + 1 + 1 = 7 entries.
std::vector<Reklam> reklamDongusu(const std::vector<Reklam>& liste, const QString& salon,
                                  const QString& duyuru) {
  std::vector<Reklam> tanitimlar, reklamlar;
  for (const Reklam& r : liste) (r.tanitim ? tanitimlar : reklamlar).push_back(r);
  if (!reklamlar.empty()) return reklamlar;

  std::vector<Reklam> dongu;
  if (!duyuru.isEmpty()) dongu.push_back({duyuru, {}, false});
  for (const Reklam& r : tanitimlar.empty() ? yerlesikIpuclari() : tanitimlar) dongu.push_back(r);
  if (!salon.isEmpty()) dongu.push_back({salon + QStringLiteral(" · hoş geldiniz"), {}, false});
  // Added without a condition, so the list has at least one entry; gosterilen divides by its size.
  dongu.push_back({QStringLiteral("Süre ve ödeme için kasaya başvurun."), {}, false});
  return dongu;
}

// Compares image cache keys, not pixels: cheap, and a reloaded picture with equal pixels costs no
// more than one extra repaint. "No picture" and "still loading" differ in has_value, so a change
// between them counts.
bool ReklamAlani::Gorunen::operator==(const Gorunen& o) const {
  if (!(reklam == o.reklam) || gorsel.has_value() != o.gorsel.has_value()) return false;
  return !gorsel || gorsel->cacheKey() == o.gorsel->cacheKey();
}

ReklamAlani::ReklamAlani(ReklamAlaniGirdileri girdiler, QWidget* ebeveyn) : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("reklamAlani"));
  adimZamanlayici_.setInterval(kAdimMs);
  connect(&adimZamanlayici_, &QTimer::timeout, this, &ReklamAlani::ilerle);
  gecisZamanlayici_.setInterval(kGecisKareMs);
  connect(&gecisZamanlayici_, &QTimer::timeout, this, [this] {
    // The tick that ends the fade still reaches update(), so the new step gets a last frame at
    // full opacity.
    if (gecis_.elapsed() >= kGecisMs) {
      gecisZamanlayici_.stop();
      eski_ = {};
    }
    update();
  });
  girdileriAyarla(std::move(girdiler));
}

// Keeps adim_, so new inputs do not restart the rotation. simdiki has to run after girdiler_ and
// dongu_ are replaced, as it reads both. It asks gorselBul again, so passing the same inputs once
// more also picks up a picture that has finished loading.
void ReklamAlani::girdileriAyarla(ReklamAlaniGirdileri girdiler) {
  const bool gorunumDegisti =
      girdiler.koyu != girdiler_.koyu || girdiler.yukseklik != girdiler_.yukseklik;
  girdiler_ = std::move(girdiler);
  dongu_ = reklamDongusu(girdiler_.liste, girdiler_.salon, girdiler_.duyuru);
  Gorunen yeni = simdiki();
  if (gorunumDegisti) updateGeometry();
  if (gorunumDegisti || !(yeni == gorunen_)) {
    // New content shows at once; only the steps fade.
    gorunen_ = std::move(yeni);
    yeni_ = {};
    update();
  }
}

void ReklamAlani::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  yeni_ = eski_ = {};
  updateGeometry();
  update();
}

// adim_ just counts up and may exceed a list that became shorter: step 9 of 7 entries shows entry
// 2.
Reklam ReklamAlani::gosterilen() const { return dongu_[std::size_t(adim_) % dongu_.size()]; }

ReklamAlani::Gorunen ReklamAlani::simdiki() const {
  Gorunen g{gosterilen(), std::nullopt};
  if (!g.reklam.gorsel.isEmpty() && girdiler_.gorselBul)
    g.gorsel = girdiler_.gorselBul(g.reklam.gorsel);
  return g;
}

void ReklamAlani::ilerle() {
  // The outgoing step may not have been painted since its last change; without a picture of it
  // there would be nothing to fade from.
  if (!yeni_.hazir && !size().isEmpty()) yeni_ = resimle(gorunen_);
  eski_ = yeni_;
  ++adim_;
  gorunen_ = simdiki();
  yeni_ = {};
  gecis_.start();
  if (isVisible()) gecisZamanlayici_.start();
  update();
}

void ReklamAlani::adimSuresiAyarla(int ms) {
  adimZamanlayici_.setInterval(ms);
  if (isVisible()) adimZamanlayici_.start();
}

// Both pictures are dropped, so the first entry appears at once instead of fading in from the step
// shown before.
void ReklamAlani::bastanAl() {
  adim_ = 0;
  gorunen_ = simdiki();
  yeni_ = eski_ = {};
  gecisZamanlayici_.stop();
  if (isVisible()) adimZamanlayici_.start();  // a full step for the first entry
  update();
}

// The lock is kept hidden for a whole session: its area must not step and paint
// pictures nobody sees every 8 s meanwhile.
void ReklamAlani::showEvent(QShowEvent*) {
  // A timer that is already running keeps the rest of its step.
  if (!adimZamanlayici_.isActive()) adimZamanlayici_.start();
}

void ReklamAlani::hideEvent(QHideEvent*) {
  adimZamanlayici_.stop();
  gecisZamanlayici_.stop();
  // A fade cut short by hiding is not resumed; yeni_ stays, ready for the next show.
  eski_ = {};
}

QSize ReklamAlani::sizeHint() const {
  return {qRound(400 * olcek_), qRound(girdiler_.yukseklik * olcek_)};
}

// Both pictures were painted for the old size, so a resize also ends a running fade.
void ReklamAlani::resizeEvent(QResizeEvent*) { yeni_ = eski_ = {}; }

ReklamAlani::Resim ReklamAlani::resimle(const Gorunen& g) const {
  const qreal dpr = devicePixelRatioF();
  // Allocated in device pixels but painted in widget units: 400 x 90 at a ratio of 1.5 gives 600 x
  // 135. A null picture matches neither branch below and leaves the image transparent.
  QImage px(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  px.setDevicePixelRatio(dpr);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF ic = QRectF(rect()).adjusted(kIcBosluk * olcek_, kIcBosluk * olcek_,
                                            -kIcBosluk * olcek_, -kIcBosluk * olcek_);
  if (g.gorsel && !g.gorsel->isNull()) {
    // At scale 1 a 400 x 90 area leaves 384 x 74 inside the margin; an 800 x 200 picture becomes
    // 296 x 74, centred.
    const QSizeF boyut = QSizeF(g.gorsel->size()).scaled(ic.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(ic.center() - QPointF(boyut.width() / 2, boyut.height() / 2), boyut),
                *g.gorsel);
  } else if (!g.gorsel) {
    p.setPen(girdiler_.koyu ? tema::kReklamYaziKoyu : tema::kReklamYaziAcik);
    Etiket::metniCiz(p, ic, tuval::yazi(font(), tema::yazilar::kReklam, olcek_), g.reklam.metin,
                     kEnFazlaSatir, Qt::AlignCenter);
  }
  p.end();
  return kirp(px);
}

// The smallest part of a step's picture holding everything drawn, its edges on whole
// widget pixels, and where it lies in the widget.
ReklamAlani::Resim ReklamAlani::kirp(const QImage& px) {
  const qreal dpr = px.devicePixelRatio();
  // With a fractional ratio such as 1.5, device pixel edges need not meet widget pixels, so 0
  // turns cropping off and the whole picture goes to (0, 0). At ratio 2, a crop starting at device
  // pixel (40, 20) is placed at (20, 10).
  const int adim = dpr == std::floor(dpr) ? int(dpr) : 0;
  QRect r = px.rect();
  if (adim > 0) {
    r = boya_onbellegi::doluAlan(px, r, adim);
    // Still marked ready, otherwise each repaint would paint the empty step again.
    if (r.isEmpty()) return {{}, {}, true};  // nothing drawn
  }
  QPixmap resim = QPixmap::fromImage(px.copy(r));
  resim.setDevicePixelRatio(dpr);
  return {resim, adim > 0 ? r.topLeft() / adim : QPoint(0, 0), true};
}

void ReklamAlani::paintEvent(QPaintEvent*) {
  if (size().isEmpty()) return;
  if (!yeni_.hazir) yeni_ = resimle(gorunen_);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal cizgi = std::max<qreal>(1, olcek_);
  // Inset by half the line width, so the stroke, centred on its path, stays within the widget.
  const QRectF govde = QRectF(rect()).adjusted(cizgi / 2, cizgi / 2, -cizgi / 2, -cizgi / 2);
  const qreal r = tema::kKoseYaricapi * olcek_;
  // Content stays inside the inner margin, which lies within the rounded corners:
  // no clip path needed (clipping to a path would be the costliest part here).
  p.save();
  // 125 ms into the fade f is 0.25: the old step is drawn at 0.75, the new one at 0.25. Without an
  // old picture f is 1 at once.
  const qreal f = !eski_.hazir ? 1.0 : std::min<qreal>(1.0, gecis_.elapsed() / qreal(kGecisMs));
  if (f < 1.0) {
    p.setOpacity(1.0 - f);
    p.drawPixmap(eski_.yer, eski_.resim);
  }
  p.setOpacity(f);
  p.drawPixmap(yeni_.yer, yeni_.resim);
  p.restore();
  p.setPen(QPen(girdiler_.koyu ? tema::kReklamKenarKoyu : tema::kReklamKenarAcik, cizgi));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(govde, r, r);
}

}  // namespace vek
