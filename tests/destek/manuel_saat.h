#pragma once

#include "app/core/saat.h"

#include <vector>

namespace vek::test {

// Deterministic clock: time moves only through ilerle(), which fires due timers in
// order of their due time (then of creation). Wall time can be moved on its own.
class ManuelSaat final : public Saat {
 public:
  explicit ManuelSaat(QDateTime duvar = QDateTime(QDate(2026, 3, 1), QTime(14, 0)))
      : duvarBaslangic_(std::move(duvar)) {}

  QDateTime simdi() const override { return duvarBaslangic_.addMSecs(monoton_ + duvarKayma_); }
  std::int64_t monotonMs() const override { return monoton_; }
  Kimlik birKez(std::int64_t ms, std::function<void()> is) override;
  Kimlik periyodik(std::int64_t ms, std::function<void()> is) override;
  void iptal(Kimlik kimlik) override;

  void ilerle(std::int64_t ms);
  void duvarKaydir(std::int64_t ms) { duvarKayma_ += ms; }  // a user moving the system clock
  std::size_t bekleyenSayisi() const { return zamanlayicilar_.size(); }

 private:
  struct Kayit {
    Kimlik kimlik;
    std::int64_t zaman;
    std::int64_t aralik;  // 0 for one-shot timers
    std::function<void()> is;
  };
  Kimlik kur(std::int64_t ms, std::int64_t aralik, std::function<void()> is);

  QDateTime duvarBaslangic_;
  std::int64_t monoton_ = 0;
  std::int64_t duvarKayma_ = 0;
  Kimlik sonKimlik_ = 0;
  std::vector<Kayit> zamanlayicilar_;
};

}  // namespace vek::test
