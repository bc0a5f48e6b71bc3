#include "ekran_izlemesi.h"

#include "app/link/kasa_mesajlari.h"

namespace vek {

namespace {
constexpr std::int64_t kIzlemeMs = 15 * kSaniye;
constexpr std::int64_t kBuyukEkranMs = 12 * kSaniye;
}  // namespace

EkranIzlemesi::EkranIzlemesi(const Saat& saat, std::unique_ptr<EkranYakalayici> yakalayici,
                             Olaylar olaylar)
    : saat_(saat), yakalayici_(std::move(yakalayici)), olaylar_(std::move(olaylar)) {}

bool EkranIzlemesi::izleniyor() const {
  return izlemeBitisMs_ && saat_.monotonMs() < *izlemeBitisMs_;
}

bool EkranIzlemesi::buyukEkran() const {
  return buyukEkranIstegiMs_ &&
         (saat_.monotonMs() - *buyukEkranIstegiMs_) / kSaniye * kSaniye < kBuyukEkranMs;
}

bool EkranIzlemesi::istendi(bool kucuk) {
  const bool onceden = izleniyor();
  izlemeBitisMs_ = saat_.monotonMs() + kIzlemeMs;
  if (!kucuk) buyukEkranIstegiMs_ = saat_.monotonMs();
  return !onceden;
}

void EkranIzlemesi::tik() {
  if (izlemeBitisMs_ && !izleniyor() && !ekranGonderiliyor_) {
    izlemeBitisMs_.reset();
    yakalayici_->kapat();
  }
}

void EkranIzlemesi::ekranGonder() {
  if (ekranGonderiliyor_) return;
  ekranGonderiliyor_ = true;
  std::weak_ptr<bool> canli = canli_;
  auto bitti = [this, canli] {
    if (canli.expired()) return;
    ekranGonderiliyor_ = false;
    if (!izleniyor()) {
      yakalayici_->kapat();
      olaylar_.bitti();
    }
  };
  if (!(izleniyor() && olaylar_.gonderilebilir())) {
    bitti();
    return;
  }
  const bool kucuk = !buyukEkran();
  yakalayici_->yakala(kucuk ? 960 : 2560, [this, canli, kucuk, bitti](std::optional<QString> kare) {
    if (canli.expired()) return;
    if (kare) olaylar_.gonder(mesajlar::ekran(*kare, kucuk));
    bitti();
  });
}

}  // namespace vek
