/*
 * Shows a paused session as one centred column: badge, seat name, kept time, then either the
 * resume button or the note and withdraw button of a pending request. New inputs go through
 * guncelle(), which sets texts, actions and visibility and then asks the frame to lay out again.
 * yerlestir() is the callback that receives the canvas scale; it measures the labels, so texts and
 * visibility have to be set before it runs. Both buttons run the same onDevam action.
 */
#include "duraklatildi.h"

#include "app/core/bicim.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "app/screens/kit/etiket.h"
#include "tam_ekran.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

namespace vek {

using ekran_yardim::etiket;
using ekran_yardim::eylem;

namespace {

// Canvas layout, in units: one column centred on the canvas.
constexpr qreal kOrta = 1366 / 2.0;
// The column is centred between these two heights, which leaves 672 units: a column 400 high
// starts at 48 + (672 - 400) / 2 = 184.
constexpr qreal kDuraklatUst = 48;
constexpr qreal kDuraklatAlt = 720;
constexpr qreal kMasaEn = 1100;
constexpr qreal kYaziEn = 620;
constexpr qreal kDevamEn = 420;
constexpr qreal kDevamYukseklik = 56;
constexpr qreal kGeriAlEn = 220;
constexpr qreal kGeriAlYukseklik = 44;

}  // namespace

Duraklatildi::Duraklatildi(DuraklatildiGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("duraklatildi"));
  cerceve_ = new KilitCercevesi(this, QStringLiteral("duraklatildiTuvali"),
                                [this](qreal s) { yerlestir(s); });
  // The order matters: kur() parents its widgets to the frame's canvas, and guncelle() writes into
  // the widgets kur() has made.
  kur();
  guncelle();
}

Duraklatildi::~Duraklatildi() = default;

void Duraklatildi::kur() {
  QWidget* t = cerceve_->tuval();

  masaBasligi_ =
      MasaBasligi::kur(t, "duraklatildiRozet", "duraklatildiMasaAdi", nullptr, Qt::AlignCenter);
  masaBasligi_.rozetAyarla(QStringLiteral("Süre duraklatıldı"), tema::kRozetAmberYazi,
                           tema::kRozetAmberZemin);
  kalanOn_ = etiket(t, "kalanOnYazi", tema::yazilar::kKalanOnYazi, Qt::AlignLeft | Qt::AlignVCenter,
                    1, QStringLiteral("Kalan süreniz korunuyor: "));
  kalan_ = etiket(t, "kalanSure", tema::yazilar::kKalanSure);
  kalan_->esitRakamAyarla(true);
  talepYazi_ =
      etiket(t, "devamTalebi", tema::yazilar::kDevamTalebi, Qt::AlignCenter, 2,
             QStringLiteral("Talebiniz kasada. Görevli onaylayınca süreniz devam edecek."));
  geriAl_ = new Dugme(QStringLiteral("Talebi geri al"), {}, kGeriAlYukseklik,
                      tema::dugme_yazisi::kBuyuk, tema::kYaziDugmeKoyu, t);
  geriAl_->setObjectName(QStringLiteral("talebiGeriAl"));
  devam_ = new Dugme(QStringLiteral("Devam etmek istiyorum"), {}, kDevamYukseklik,
                     tema::dugme_yazisi::kIri, t);
  devam_->setObjectName(QStringLiteral("devamEt"));
  red_ = etiket(t, "devamRed", tema::yazilar::kDevamReddi, Qt::AlignCenter, 2,
                QStringLiteral("Kasa şu an devam ettirmedi. Bilgi için kasaya başvurun."));
}

void Duraklatildi::girdileriAyarla(DuraklatildiGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

void Duraklatildi::guncelle() {
  const DuraklatildiGirdileri& g = girdiler_;
  kabuk()->girdileriAyarla({g.uyari, g.onYetkili});
  masaBasligi_.masaAdiAyarla(g.masaAdi, g.bilgisayarMi);
  // Without a kept time both halves of the line disappear, and yerlestir() leaves out their height
  // and the gap above them.
  kalanOn_->setVisible(g.kalan.has_value());
  kalan_->setVisible(g.kalan.has_value());
  kalan_->metinAyarla(g.kalan ? saatYazi(*g.kalan) : QString());

  talepYazi_->setVisible(g.devamTalep);
  geriAl_->setVisible(g.devamTalep);
  // The flag devamTalep shows either this button or the withdraw pair, and yerlestir() picks the
  // branch from the same flag.
  devam_->setVisible(!g.devamTalep);
  // Withdrawing stays possible offline; the controller drops the message then.
  geriAl_->ayarla(
      QStringLiteral("Talebi geri al"), [this] { ekran_yardim::calistir(girdiler_.onDevam); },
      tema::kYaziDugmeKoyu);
  // eylem() keeps the address of girdiler_.onDevam. girdileriAyarla() assigns into that same
  // member, so the address stays valid when the inputs change. While g.bagli is false the action
  // is empty.
  devam_->ayarla(QStringLiteral("Devam etmek istiyorum"), eylem(&girdiler_.onDevam, g.bagli));
  red_->setVisible(g.devamRed && !g.devamTalep);
  cerceve_->yerlestir();
}

void Duraklatildi::yerlestir(qreal s) {
  auto koy = [s](QWidget* w, const QRectF& r) { w->setGeometry(tuval::piksel(r, s)); };
  auto ortala = [&](QWidget* w, qreal y, qreal en, qreal yuk) {
    koy(w, QRectF(kOrta - en / 2, y, en, yuk));
  };

  Etiket* rozet = masaBasligi_.rozet;
  Etiket* masaYazi = masaBasligi_.masaYazi;
  const qreal rozetEn = rozet->dogalGenislik();
  const qreal rozetYuk = rozet->yukseklikIcin(rozetEn);
  const qreal masaYuk = masaYazi->yukseklikIcin(kMasaEn);
  // isVisibleTo() tells whether the label would show once this screen is shown, so the layout is
  // also right while the screen itself is still hidden.
  const bool kalanVar = kalan_->isVisibleTo(this);
  const qreal kalanYuk = kalanVar ? kalan_->yukseklikIcin(400) : 0;
  const bool talep = girdiler_.devamTalep;
  const qreal talepYuk = talep ? talepYazi_->yukseklikIcin(kYaziEn) : 0;
  // A pending request with a note 40 units high takes 40 + 12 + 44 = 96 units; the resume button
  // alone takes 56.
  const qreal eylemYuk = talep ? talepYuk + 12 + kGeriAlYukseklik : kDevamYukseklik;
  const bool redVar = red_->isVisibleTo(this);
  const qreal redYuk = redVar ? red_->yukseklikIcin(kYaziEn) : 0;
  // The gaps summed here are added again one by one while placing below. A gap changed in one
  // place only puts the column off centre.
  const qreal toplam = rozetYuk + 18 + masaYuk + (kalanVar ? 14 + kalanYuk : 0) + 36 + eylemYuk +
                       (redVar ? 18 + redYuk : 0);

  // A column taller than the 672 units keeps its top at 48 and runs over at the bottom: for 700
  // the centred value would be 48 - 14 = 34, and the maximum restores 48.
  qreal y = std::max(kDuraklatUst, kDuraklatUst + (kDuraklatAlt - kDuraklatUst - toplam) / 2);
  ortala(rozet, y, rozetEn, rozetYuk);
  y += rozetYuk + 18;
  ortala(masaYazi, y, kMasaEn, masaYuk);
  y += masaYuk;
  if (kalanVar) {
    y += 14;
    // The two parts side by side, centred together.
    const qreal onEn = kalanOn_->dogalGenislik();
    const qreal kalanEn = kalan_->dogalGenislik();
    // With widths of 200 and 100 the pair starts at 683 - 150 = 533 and the time at 733.
    const qreal x = kOrta - (onEn + kalanEn) / 2;
    koy(kalanOn_, QRectF(x, y, onEn, kalanYuk));
    koy(kalan_, QRectF(x + onEn, y, kalanEn, kalanYuk));
    y += kalanYuk;
  }
  y += 36;
  if (talep) {
    ortala(talepYazi_, y, kYaziEn, talepYuk);
    y += talepYuk + 12;
    ortala(geriAl_, y, kGeriAlEn, kGeriAlYukseklik);
    y += kGeriAlYukseklik;
  } else {
    ortala(devam_, y, kDevamEn, kDevamYukseklik);
    y += kDevamYukseklik;
  }
  if (redVar) {
    y += 18;
    ortala(red_, y, kYaziEn, redYuk);
  }
}

}  // namespace vek
