#pragma once

#include "app/core/saat.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vek {

class Ayar;

// The seat's failed staff checks, online and offline in one count, and the lockout they
// earn: from the fifth failure 2^min(n - 5, 6) minutes. One count because both paths
// open the same staff functions: a link that comes and goes must not bring fresh tries.
//
// The count is kept in a file of the client's data folder, so a restart gives no fresh
// tries either. A running lockout is timed on the monotonic clock; its wall-clock end is
// stored only to carry it over a restart, where an end further ahead than the count's
// lockout counts as that lockout from the start (a clock moved back cannot stretch it)
// and an end in the past is over (the count stays). A file that is there but cannot be
// read counts as five failures with the one-minute lockout running, so breaking it never
// gives free tries.
class YetkiliDenemeleri {
 public:
  static constexpr int kYasakEsigi = 5;           // the failure that starts the first lockout
  static constexpr int kEnCokDeneme = 1'000'000;  // where the count stops growing
  static constexpr qint64 kDosyaSiniri = 4096;

  // `dosya` empty: memory only.
  YetkiliDenemeleri(Saat& saat, QString dosya);

  // The file beside the settings, "" when the settings have no folder.
  static QString dosyaYolu(const Ayar& ayar);
  // The lockout that the n-th failure starts, 0 before the fifth.
  static std::int64_t yasakSuresiMs(int yanlis);

  int yanlisDeneme() const { return yanlis_; }
  std::optional<std::int64_t> denemeYasagiMs() const { return yasakBitisMs_; }  // monotonic
  // What is left of the lockout; none when no lockout runs.
  std::optional<std::int64_t> kalanMs() const;
  // The text the staff dialog shows while locked out; none when not locked out.
  std::optional<QString> yasakMetni() const;

  void basarisiz();  // one more failure; from the fifth a lockout starts now
  void basarili();   // count and lockout back to none

 private:
  void oku();
  void yaz() const;

  Saat& saat_;
  QString dosya_;
  int yanlis_ = 0;
  std::optional<std::int64_t> yasakBitisMs_;
};

}  // namespace vek
