#pragma once

#include <QString>

#include <functional>

namespace vek {

// Ends what the seat user started during the session that is over, the games among
// them; the desktop's own programs stay. Without a platform implementation nothing is
// ended and the answer comes at once.
class OturumTemizligi {
 public:
  struct Sonuc {
    int biten = 0;      // ended on the polite signal
    int oldurulen = 0;  // had to be killed
    QString hata;       // empty: done
  };
  virtual ~OturumTemizligi() = default;
  virtual void temizle(std::function<void(Sonuc)> bitti) {
    if (bitti) bitti({});
  }
};

}  // namespace vek
