#include "liste_iskeleti.h"

#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/rakam.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "ekran_yardim.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vek {

namespace {
constexpr int kIskeletKenar = 16;   // left and right of the grid, and below it
constexpr int kIskeletAralik = 12;  // between the cells
constexpr int kIskeletKartIc = 12;  // space inside a card
}  // namespace

std::optional<QString> KategoriSecimi::secili() const {
  if (kategori_ && kategoriler_.contains(*kategori_)) return kategori_;
  if (kategoriler_.isEmpty()) return std::nullopt;
  return kategoriler_.front();
}

bool KategoriSecimi::sec(const QString& kategori) {
  if (secili() == kategori) return false;
  kategori_ = kategori;
  return true;
}

void satirCiz(QPainter& p, const QFont& f, const QColor& renk, const QRectF& alan,
              const QString& metin, Qt::Alignment hiza) {
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(renk);
  p.drawText(alan, hiza | Qt::AlignVCenter | Qt::TextSingleLine,
             fm.elidedText(metin, Qt::ElideRight, alan.width()));
}

// A card of the grid.
class KartIzgarasi::KartGorunumu : public QWidget {
 public:
  KartGorunumu(const Bicim& bicim, QWidget* ebeveyn)
      : QWidget(ebeveyn),
        bicim_(bicim),
        dugme_(new Dugme(bicim.dugmeYazisi, {}, bicim.dugmeYuksekligi, tema::dugme_yazisi::kOrta,
                         this)) {}

  void ayarla(const Kart& kart) {
    setObjectName(bicim_.kartAdi + kart.id);
    dugme_->setObjectName(bicim_.dugmeAdi + kart.id);
    if (kart.ad != ad_ || kart.altYazi != altYazi_) {
      ad_ = kart.ad;
      altYazi_ = kart.altYazi;
      setAccessibleName(kart.ad);
      update();
    }
    eylem_ = kart.etkin ? kart.eylem : std::function<void()>();
    dugme_->ayarla(bicim_.dugmeYazisi, eylem_);
    if (bicim_.kartBasilir) setCursor(kart.etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (kart.etkin != etkin_) {
      etkin_ = kart.etkin;
      if (etkin_) {
        setGraphicsEffect(nullptr);
      } else {
        auto* soluk = new QGraphicsOpacityEffect(this);
        soluk->setOpacity(tema::kKurulmamisOpakligi);
        setGraphicsEffect(soluk);
      }
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int en = std::max(bicim_.dugmeEnAz, dugme_->sizeHint().width());
    dugme_->setGeometry(width() - kIskeletKartIc - en, height() - kIskeletKartIc - bicim_.dugmeYuksekligi, en,
                        bicim_.dugmeYuksekligi);
  }
  void mousePressEvent(QMouseEvent* olay) override {
    if (!bicim_.kartBasilir) return QWidget::mousePressEvent(olay);
    basili_ = olay->button() == Qt::LeftButton;
    olay->accept();
  }
  void mouseReleaseEvent(QMouseEvent* olay) override {
    if (!bicim_.kartBasilir) return QWidget::mouseReleaseEvent(olay);
    const bool tik = basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->pos());
    basili_ = false;
    if (tik) ekran_yardim::calistir(eylem_);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tema::kKartCizgisi, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tema::kKartKoseYaricapi,
                      tema::kKartKoseYaricapi);
    // Prices want tabular figures: asked for where Qt can (6.7 and later); the digits of
    // the screen fonts (Segoe UI, DejaVu Sans) are tabular anyway.
    const QFont adYazi = rakam::esitRakamli(tuval::yazi(font(), tema::yazilar::kKartAdi));
    satirCiz(p, adYazi, tema::yazilar::kKartAdi.renk,
             QRectF(kIskeletKartIc, kIskeletKartIc, width() - 2 * kIskeletKartIc, QFontMetricsF(adYazi).height()), ad_);
    const QRect d = dugme_->geometry();
    const QFont altYaziTipi = rakam::esitRakamli(tuval::yazi(font(), bicim_.altYazi));
    satirCiz(p, altYaziTipi, bicim_.altYazi.renk,
             QRectF(kIskeletKartIc, d.top(), d.left() - 8 - kIskeletKartIc, d.height()), altYazi_);
  }

 private:
  const Bicim bicim_;
  Dugme* dugme_;
  QString ad_, altYazi_;
  bool etkin_ = true;
  bool basili_ = false;
  std::function<void()> eylem_;
};

KartIzgarasi::KartIzgarasi(Bicim bicim, QWidget* ebeveyn)
    : KaydirmaAlani(ebeveyn), bicim_(std::move(bicim)) {
  yerlesimAyarla([this](int en, int) { return kartlariYerlestir(en); });
}

void KartIzgarasi::kartlarAyarla(const std::vector<Kart>& kartlar) {
  yenidenKullan(
      kartlar_, kartlar.size(), [this] { return new KartGorunumu(bicim_, icerik()); },
      [&](KartGorunumu* k, std::size_t i) { k->ayarla(kartlar[i]); },
      [](KartGorunumu* k) { k->ayarla({}); });
}

int KartIzgarasi::kartlariYerlestir(int genislik) {
  const std::size_t sutun = bicim_.sutun;
  const qreal kartEn =
      (genislik - 2 * kIskeletKenar - static_cast<int>(sutun - 1) * kIskeletAralik) / static_cast<qreal>(sutun);
  const qreal kartBoy = std::floor(kartEn / bicim_.hucreOrani);
  const int ust = bicim_.ust;
  std::size_t n = 0;
  for (QWidget* k : kartlar_) {
    if (k->isHidden()) continue;
    const qreal x = kIskeletKenar + (n % sutun) * (kartEn + kIskeletAralik);
    const qreal y = ust + (n / sutun) * (kartBoy + kIskeletAralik);
    k->setGeometry(QRectF(x, y, kartEn, kartBoy).toRect());
    ++n;
  }
  if (n == 0) return 0;
  const std::size_t satir = (n + sutun - 1) / sutun;
  return qCeil(ust + satir * kartBoy + (satir - 1) * kIskeletAralik + kIskeletKenar);
}

}  // namespace vek
