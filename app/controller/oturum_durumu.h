#pragma once

#include "app/core/json_yardim.h"
#include "app/core/saat.h"
#include "app/link/kasa_protokolu.h"

#include <cstdint>
#include <optional>

namespace vek {

// The last session-state record from the cashier and the values counted on from
// the moment it arrived. Time is monotonic: moving the wall clock changes nothing.
// The cashier's numbers are held within bounds and counted on without overflow.
class OturumDurumu {
 public:
  explicit OturumDurumu(const Saat& saat) : saat_(saat) { durumZamaniMs = saat.monotonMs(); }

  std::optional<protokol::DurumKaydi> durum;  // the last record
  std::int64_t durumZamaniMs = 0;

  void kabulEt(protokol::DurumKaydi kayit) {
    durum = std::move(kayit);
    durumZamaniMs = saat_.monotonMs();
  }

  // The record, or without one a record with every value absent (flags clear,
  // counts 0, texts "").
  const protokol::DurumKaydi& kayit() const;

  QString durumMetni() const;  // the record's "durum" as text, "" without one
  QString durumAdi() const;    // as above, but "doldu" for a timed open session at 0
  std::optional<std::int64_t> kalan() const;
  std::int64_t gecen() const;
  std::int64_t uyariDk() const;
  std::int64_t uyariSn() const;    // uyariDk × 60
  std::int64_t okunmamis() const;  // the record's unread count for the screens

 private:
  std::int64_t gecenSaniye() const { return (saat_.monotonMs() - durumZamaniMs) / 1000; }

  const Saat& saat_;
};

}  // namespace vek
