#pragma once

#include "app/core/json_yardim.h"
#include "app/core/saat.h"

#include <cstdint>
#include <optional>

namespace vek {

// The last session-state record from the cashier and the values counted on from
// the moment it arrived. Time is monotonic: moving the wall clock changes nothing.
// The cashier's numbers are held within bounds and counted on without overflow.
class OturumDurumu {
 public:
  explicit OturumDurumu(const Saat& saat) : saat_(saat) { durumZamaniMs = saat.monotonMs(); }

  std::optional<Json> durum;  // the whole record
  std::int64_t durumZamaniMs = 0;

  void kabulEt(Json kayit) {
    durum = std::move(kayit);
    durumZamaniMs = saat_.monotonMs();
  }

  QString durumMetni() const;  // the record's "durum" as text, "" without one
  QString durumAdi() const;    // as above, but "doldu" for a timed open session at 0
  std::optional<std::int64_t> kalan() const;
  std::int64_t gecen() const;
  std::int64_t uyariDk() const;
  std::int64_t uyariSn() const;                 // uyariDk × 60
  bool bayrak(std::string_view anahtar) const;  // exactly true in the record
  // A count or amount of the record, 0 when missing, held within ±kSayiSiniri.
  std::int64_t sayi(std::string_view anahtar) const;
  QString metin(std::string_view anahtar) const;

 private:
  std::int64_t gecenSaniye() const { return (saat_.monotonMs() - durumZamaniMs) / 1000; }

  const Saat& saat_;
};

}  // namespace vek
