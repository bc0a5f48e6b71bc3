#include "oturum.h"

#include <algorithm>
#include <array>

namespace kasa {

namespace {

// The order the flags appear in a record.
constexpr std::array<const char*, 9> kBayraklar = {"cagri",     "talep",       "talepRed",
                                                   "molaTalep", "molaRed",     "devamTalep",
                                                   "devamRed",  "ekSureTalep", "ekSureRed"};

constexpr std::int64_t kSaatMs = 3'600'000;

}  // namespace

const char* durumAdi(OturumDurumu durum) {
  switch (durum) {
    case OturumDurumu::kilitli:
      return "kilitli";
    case OturumDurumu::acik:
      return "acik";
    case OturumDurumu::duraklatildi:
      return "duraklatildi";
    case OturumDurumu::bitti:
      return "bitti";
  }
  return "kilitli";
}

void Oturum::ac(std::optional<int> dakika, std::int64_t simdi) {
  durum_ = OturumDurumu::acik;
  birikmis_ = 0;
  basladi_ = simdi;
  sure_.reset();
  if (dakika) sure_ = std::int64_t{*dakika} * 60'000;
  doldu_ = false;
  istekleriTemizle();
  bayrakYaz("talep", false);
  bayrakYaz("talepRed", false);
  talepDakika.reset();
  siparisTutari = 0;
  siparisBekliyor = 0;
}

bool Oturum::duraklat(std::int64_t simdi) {
  if (durum_ != OturumDurumu::acik || doldu_) return false;
  durdur(simdi);
  durum_ = OturumDurumu::duraklatildi;
  bayrakYaz("molaTalep", false);
  bayrakYaz("molaRed", false);
  return true;
}

bool Oturum::devam(std::int64_t simdi) {
  if (durum_ != OturumDurumu::duraklatildi) return false;
  durum_ = OturumDurumu::acik;
  basladi_ = simdi;
  bayrakYaz("devamTalep", false);
  bayrakYaz("devamRed", false);
  return true;
}

bool Oturum::bitir(std::int64_t simdi) {
  if (!oturumda()) return false;
  durdur(simdi);
  durum_ = OturumDurumu::bitti;
  doldu_ = false;
  istekleriTemizle();
  return true;
}

void Oturum::kilitle() {
  durum_ = OturumDurumu::kilitli;
  birikmis_ = 0;
  basladi_.reset();
  sure_.reset();
  doldu_ = false;
  istekleriTemizle();
  siparisTutari = 0;
  siparisBekliyor = 0;
  uye.clear();
  bakiye = 0;
}

bool Oturum::sureEkle(std::int64_t ms, std::int64_t simdi) {
  if (!oturumda() || !sure_) return false;
  *sure_ += ms;
  if (doldu_) {
    // Extra time after the end: the clock runs again from here.
    doldu_ = false;
    basladi_ = simdi;
  }
  bayrakYaz("ekSureTalep", false);
  bayrakYaz("ekSureRed", false);
  return true;
}

bool Oturum::kalanAyarla(std::int64_t ms, std::int64_t simdi) {
  if (!oturumda()) return false;
  sure_ = gecenMs(simdi) + ms;
  if (doldu_ && ms > 0) {
    doldu_ = false;
    basladi_ = simdi;
  }
  return true;
}

bool Oturum::suresiDoldu(std::int64_t simdi) {
  if (durum_ != OturumDurumu::acik || !sure_ || doldu_ || !basladi_) return false;
  if (gecenMs(simdi) < *sure_) return false;
  // Billing stops at the granted time, not when staff get round to closing.
  birikmis_ = *sure_;
  basladi_.reset();
  doldu_ = true;
  return true;
}

std::optional<std::int64_t> Oturum::kalanMs(std::int64_t simdi) const {
  if (!sure_) return std::nullopt;
  return *sure_ - gecenMs(simdi);
}

std::int64_t Oturum::gecenMs(std::int64_t simdi) const {
  return birikmis_ + (basladi_ ? std::max<std::int64_t>(0, simdi - *basladi_) : 0);
}

std::int64_t Oturum::toplam(std::int64_t simdi, std::int64_t tarife) const {
  return (gecenMs(simdi) * tarife + kSaatMs / 2) / kSaatMs + siparisTutari;
}

bool Oturum::bayrakYaz(const std::string& ad, bool deger) {
  if (deger) return bayraklar_.insert(ad).second;
  return bayraklar_.erase(ad) > 0;
}

void Oturum::durdur(std::int64_t simdi) {
  birikmis_ = gecenMs(simdi);
  basladi_.reset();
}

void Oturum::istekleriTemizle() {
  for (const char* ad :
       {"molaTalep", "molaRed", "devamTalep", "devamRed", "ekSureTalep", "ekSureRed"})
    bayraklar_.erase(ad);
}

Json Oturum::kayit(std::int64_t simdi, const KayitAyari& ayar) const {
  Json k;
  k["tip"] = "durum";
  k["durum"] = durumAdi(durum_);
  if (durum_ != OturumDurumu::kilitli) {
    if (sure_) {
      k["sureli"] = true;
      // Rounded up, so the seat's own count reaches 0 no earlier than ours.
      const std::int64_t kalan = std::max<std::int64_t>(0, *kalanMs(simdi));
      k["kalan"] = (kalan + 999) / 1000;
    }
    k["gecen"] = gecenMs(simdi) / 1000;
    k["uyariDk"] = ayar.uyariDk;
    k["toplam"] = toplam(simdi, ayar.tarife);
    k["siparisTutari"] = siparisTutari;
    if (siparisBekliyor > 0) k["siparisBekliyor"] = siparisBekliyor;
  }
  if (!uye.empty()) {
    k["uye"] = uye;
    k["bakiye"] = bakiye;
  }
  for (const char* ad : kBayraklar)
    if (bayrak(ad)) k[ad] = true;
  k["uyeAcik"] = true;
  if (okunmamis > 0) k["okunmamis"] = okunmamis;
  k["cihaz"] = ayar.cihaz;
  k["salon"] = ayar.salon;
  if (!ayar.masa.empty()) k["masa"] = ayar.masa;
  return k;
}

}  // namespace kasa
