#include "masa_basligi.h"

#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "ekran_yardim.h"
#include "kilit_cercevesi.h"

namespace vek {

namespace {
using iki_sutun::kAciklamaEn;
using iki_sutun::kKenar;
using iki_sutun::kSutunEn;
constexpr qreal kRozetAlti = 18;  // badge to seat name
constexpr qreal kMasaAlti = 10;   // seat name to description
}  // namespace

MasaBasligi MasaBasligi::kur(QWidget* tuval, const char* rozetAdi, const char* masaAdi,
                             const char* aciklamaAdi, Qt::Alignment masaHizasi) {
  MasaBasligi b;
  // Text and colours come with rozetAyarla.
  b.rozet = ekran_yardim::rozet(tuval, rozetAdi, {}, Qt::white, Qt::transparent);
  b.masaYazi = ekran_yardim::etiket(tuval, masaAdi, tema::yazilar::kMasaAdi, masaHizasi);
  if (aciklamaAdi) {
    b.aciklama = ekran_yardim::etiket(tuval, aciklamaAdi, tema::yazilar::kMasaAciklamasi,
                                      Qt::AlignLeft | Qt::AlignTop, 4);
  }
  return b;
}

QString MasaBasligi::kelime(bool bilgisayarMi) {
  return bilgisayarMi ? QStringLiteral("Bilgisayar") : QStringLiteral("Simülatör");
}

void MasaBasligi::rozetAyarla(const QString& metin, const QColor& yazi, const QColor& zemin) const {
  rozet->metinAyarla(metin);
  rozet->zeminAyarla(zemin, yazi);
}

void MasaBasligi::masaAdiAyarla(const QString& masaAdi, bool bilgisayarMi) const {
  masaYazi->metinAyarla(masaAdi.isEmpty() ? kelime(bilgisayarMi) : masaAdi);
}

qreal MasaBasligi::yukseklik() const {
  return rozet->yukseklikIcin(rozet->dogalGenislik()) + kRozetAlti +
         masaYazi->yukseklikIcin(kSutunEn) + kMasaAlti + aciklama->yukseklikIcin(kAciklamaEn);
}

qreal MasaBasligi::koy(qreal olcek, qreal y) const {
  auto koy = [olcek](QWidget* w, const QRectF& r) { w->setGeometry(tuval::piksel(r, olcek)); };
  const qreal rozetEn = rozet->dogalGenislik();
  const qreal rozetYuk = rozet->yukseklikIcin(rozetEn);
  koy(rozet, QRectF(kKenar, y, rozetEn, rozetYuk));
  y += rozetYuk + kRozetAlti;
  const qreal masaYuk = masaYazi->yukseklikIcin(kSutunEn);
  koy(masaYazi, QRectF(kKenar, y, kSutunEn, masaYuk));
  y += masaYuk + kMasaAlti;
  const qreal aciklamaYuk = aciklama->yukseklikIcin(kAciklamaEn);
  koy(aciklama, QRectF(kKenar, y, kAciklamaEn, aciklamaYuk));
  return y + (aciklamaYuk + kAltBosluk);
}

}  // namespace vek
