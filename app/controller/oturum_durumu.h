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
  explicit OturumDurumu(const Saat& saat) : durumZamaniMs_(saat.monotonMs()), saat_(saat) {}

  const std::optional<protokol::DurumKaydi>& durum() const { return durum_; }  // the last record
  std::int64_t durumZamaniMs() const { return durumZamaniMs_; }                // when it arrived

  void kabulEt(protokol::DurumKaydi kayit) {
    durum_ = std::move(kayit);
    durumZamaniMs_ = saat_.monotonMs();
  }
  // The pairing changed: the last record was of the old one.
  void unut() { durum_.reset(); }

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
  std::int64_t gecenSaniye() const { return (saat_.monotonMs() - durumZamaniMs_) / 1000; }

  std::optional<protokol::DurumKaydi> durum_;
  std::int64_t durumZamaniMs_ = 0;
  const Saat& saat_;
};

}  // namespace vek
