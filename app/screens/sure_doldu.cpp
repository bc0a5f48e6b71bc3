#include "sure_doldu.h"

#include "app/core/bicim.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "app/screens/kit/etiket.h"
#include "tam_ekran.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QPointer>

namespace vek {

using ekran_yardim::etiket;
using ekran_yardim::eylem;
using ekran_yardim::kutu;

namespace {

// Canvas layout, in units, on the grid of the two-column screens.
using iki_sutun::kCagirEn;
using iki_sutun::kCagirYukseklik;
using iki_sutun::kIcEn;
using iki_sutun::kIcX;
using iki_sutun::kKenar;
constexpr qreal kUst = 48;  // the band both columns are centred in
constexpr qreal kAlt = 720;
constexpr qreal kSatirYukseklik = 34;
constexpr qreal kToplamYukseklik = 40;
constexpr qreal kEkSureYukseklik = 52;
constexpr qreal kOdeYukseklik = 48;

}  // namespace

SureDoldu::SureDoldu(SureDolduGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("sureDoldu"));
  cerceve_ = new KilitCercevesi(this, QStringLiteral("sureDolduTuvali"),
                                [this](qreal s) { yerlestir(s); });
  kur();
  guncelle();
}

SureDoldu::~SureDoldu() = default;

void SureDoldu::kur() {
  QWidget* t = cerceve_->tuval();

  masaBasligi_ = MasaBasligi::kur(t, "sureDolduRozet", "sureDolduMasaAdi", "sureDolduAciklama");
  masaBasligi_.rozetAyarla(QStringLiteral("Süreniz doldu"), tema::kRozetKirmiziYazi,
                           tema::kRozetKirmiziZemin);
  cagir_ = iki_sutun::cagriDugmesi(t);

  kart_ = kutu(t, "hesapKarti", tema::kKartZemin, tema::kKartKenar, 18);
  baslik_ = etiket(t, "hesapOzeti", tema::yazilar::kHesapBasligi, Qt::AlignLeft | Qt::AlignVCenter,
                   1, QStringLiteral("Hesap özeti"));
  const auto satirBasligi = [t](const char* ad, const QString& metin = {}) {
    return etiket(t, ad, tema::yazilar::kHesapSatiri, Qt::AlignLeft | Qt::AlignVCenter, 1, metin);
  };
  const auto satirDegeri = [t](const char* ad) {
    return etiket(t, ad, tema::yazilar::kHesapDegeri, Qt::AlignRight | Qt::AlignVCenter);
  };
  sureBaslik_ = satirBasligi("ozetSureBaslik");
  sure_ = satirDegeri("ozetSure");
  ucretBaslik_ = satirBasligi("ozetUcretBaslik", QStringLiteral("Süre ücreti"));
  ucret_ = satirDegeri("ozetUcret");
  siparisBaslik_ = satirBasligi("ozetSiparisBaslik", QStringLiteral("Sipariş"));
  siparis_ = satirDegeri("ozetSiparis");
  ayrac_ = kutu(t, "hesapAyrac", tema::kAyracKoyu, Qt::transparent, 0);
  toplamBaslik_ = etiket(t, "ozetToplamBaslik", tema::yazilar::kHesapToplamBasligi,
                         Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Toplam"));
  toplam_ =
      etiket(t, "ozetToplam", tema::yazilar::kHesapToplami, Qt::AlignRight | Qt::AlignVCenter);

  ekSure_ = new Dugme(QStringLiteral("Ek süre iste"), {}, kEkSureYukseklik,
                      tema::dugme_yazisi::kBuyuk, t);
  ekSure_->setObjectName(QStringLiteral("ekSureIste"));
  ekSureGeriAl_ = new Dugme(QStringLiteral("Talebiniz kasada · geri al"), {}, kEkSureYukseklik,
                            tema::dugme_yazisi::kBuyuk, tema::kSeciliKoyu, t);
  ekSureGeriAl_->setObjectName(QStringLiteral("ekSureGeriAl"));
  ekSureRed_ = etiket(t, "ekSureRed", tema::yazilar::kEkSureReddi, Qt::AlignLeft | Qt::AlignVCenter,
                      2, QStringLiteral("Kasa ek süre vermedi. Bilgi için kasaya başvurun."));
  kasadaOde_ = new Dugme(QStringLiteral("Hesabı kasada ödeyeceğim"), {}, kOdeYukseklik,
                         tema::dugme_yazisi::kOrta, tema::kDinlenmeKoyu, t);
  kasadaOde_->setObjectName(QStringLiteral("kasadaOde"));
}

void SureDoldu::girdileriAyarla(SureDolduGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

void SureDoldu::kasadaOde() {
  QPointer<SureDoldu> bu(this);
  ekran_yardim::calistir(girdiler_.onKasadaOde);
  if (!bu) return;
  bildirildi_ = true;
  guncelle();
}

void SureDoldu::guncelle() {
  const SureDolduGirdileri& g = girdiler_;
  kabuk()->girdileriAyarla({g.uyari, g.onYetkili});

  masaBasligi_.masaAdiAyarla(g.masaAdi, g.bilgisayarMi);
  masaBasligi_.aciklama->metinAyarla(
      MasaBasligi::kelime(g.bilgisayarMi) +
      QStringLiteral(" kilitlendi. Açık programlarınız kapanmadı, ek süre "
                     "alırsanız kaldığınız yerden devam edersiniz."));
  iki_sutun::cagriAyarla(cagir_, g.cagri, eylem(&girdiler_.onCagri, g.bagli));

  sureBaslik_->metinAyarla(g.bilgisayarMi ? QStringLiteral("Oynanan süre")
                                          : QStringLiteral("Sürüş süresi"));
  sure_->metinAyarla(sureMetni(g.gecen));
  // Not clamped at 0: the cashier's numbers, only kept inside int64.
  ucret_->metinAyarla(tl(doygunCikar(g.toplam, g.siparisTutari)));
  siparis_->metinAyarla(tl(g.siparisTutari));
  toplam_->metinAyarla(tl(g.toplam));

  ekSure_->setVisible(!g.ekSureTalep);
  ekSureGeriAl_->setVisible(g.ekSureTalep);
  ekSure_->ayarla(QStringLiteral("Ek süre iste"), eylem(&girdiler_.onEkSure, g.bagli));
  // Withdrawing stays possible offline; the controller drops the message then.
  ekSureGeriAl_->ayarla(
      QStringLiteral("Talebiniz kasada · geri al"),
      [this] { ekran_yardim::calistir(girdiler_.onEkSure); }, tema::kSeciliKoyu);
  ekSureRed_->setVisible(g.ekSureRed && !g.ekSureTalep);

  kasadaOde_->ayarla(
      bildirildi_ ? QStringLiteral("Kasaya bildirildi")
                  : QStringLiteral("Hesabı kasada ödeyeceğim"),
      g.bagli && !bildirildi_ ? std::function<void()>([this] { kasadaOde(); }) : nullptr,
      tema::kDinlenmeKoyu);
  cerceve_->yerlestir();
}

void SureDoldu::yerlestir(qreal s) {
  auto koy = [s](QWidget* w, const QRectF& r) { w->setGeometry(tuval::piksel(r, s)); };

  // Left column, centred in the band.
  const qreal solYuk = masaBasligi_.yukseklik() + MasaBasligi::kAltBosluk + kCagirYukseklik;
  qreal y = std::max(kUst, kUst + (kAlt - kUst - solYuk) / 2);
  y = masaBasligi_.koy(s, y);
  koy(cagir_, QRectF(kKenar, y, kCagirEn, kCagirYukseklik));

  // Right column: the account card.
  const qreal baslikYuk = baslik_->yukseklikIcin(kIcEn);
  const bool redVar = ekSureRed_->isVisibleTo(this);
  const qreal redYuk = redVar ? ekSureRed_->yukseklikIcin(kIcEn) : 0;
  const qreal icerikYuk = baslikYuk + 14 + 3 * kSatirYukseklik + 12 + 1 + 12 + kToplamYukseklik +
                          20 + kEkSureYukseklik + (redVar ? 10 + redYuk + 6 : 0) + 12 +
                          kOdeYukseklik;
  y = iki_sutun::kartKoy(kart_, icerikYuk, kUst, kAlt, s);
  koy(baslik_, QRectF(kIcX, y, kIcEn, baslikYuk));
  y += baslikYuk + 14;
  const qreal degerEn = kIcEn * 0.55;
  for (auto [b, d] : {std::pair{sureBaslik_, sure_}, std::pair{ucretBaslik_, ucret_},
                      std::pair{siparisBaslik_, siparis_}}) {
    koy(b, QRectF(kIcX, y, kIcEn - degerEn, kSatirYukseklik));
    koy(d, QRectF(kIcX + kIcEn - degerEn, y, degerEn, kSatirYukseklik));
    y += kSatirYukseklik;
  }
  y += 12;
  koy(ayrac_, QRectF(kIcX, y, kIcEn, 1));
  y += 1 + 12;
  koy(toplamBaslik_, QRectF(kIcX, y, kIcEn * 0.4, kToplamYukseklik));
  koy(toplam_, QRectF(kIcX + kIcEn * 0.4, y, kIcEn * 0.6, kToplamYukseklik));
  y += kToplamYukseklik + 20;
  koy(ekSure_, QRectF(kIcX, y, kIcEn, kEkSureYukseklik));
  koy(ekSureGeriAl_, QRectF(kIcX, y, kIcEn, kEkSureYukseklik));
  y += kEkSureYukseklik;
  if (redVar) {
    y += 10;
    koy(ekSureRed_, QRectF(kIcX, y, kIcEn, redYuk));
    y += redYuk + 6;
  }
  y += 12;
  koy(kasadaOde_, QRectF(kIcX, y, kIcEn, kOdeYukseklik));
}

}  // namespace vek
