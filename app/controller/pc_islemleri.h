#pragma once

#include "app/core/json_yardim.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Between the controller and the host computer. These are what a seat without a
// platform implementation does (macOS): power only says so, capture yields nothing,
// every listed game counts as installed, and a launch that starts nothing says so to
// the customer instead of counting as started. Linux seats get real ones from the
// platform layer.
namespace vek {

class PcIslemleri {
 public:
  virtual ~PcIslemleri() = default;
  virtual void guc(bool yenidenBaslat);
};

class EkranYakalayici {
 public:
  virtual ~EkranYakalayici() = default;
  // The captured frame as text, or none; `genislik` is the wanted frame width.
  virtual void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc);
  virtual void kapat() {}
};

class OyunBaslatici {
 public:
  virtual ~OyunBaslatici() = default;
  virtual void kuruluOlanlar(const std::vector<Json>& oyunlar,
                             std::function<void(QSet<QString>)> sonuc);
  // None when a process was started, otherwise an error text for the customer.
  virtual void baslat(const Json& oyun, std::function<void(std::optional<QString>)> sonuc);
};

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

// What the launchers tell the customer.
namespace oyunMetni {
inline QString eksik() { return QStringLiteral("Bu oyunun bilgisi eksik. Kasaya başvurun."); }
inline QString hatali() { return QStringLiteral("Bu oyunun bilgisi hatalı. Kasaya başvurun."); }
inline QString yukluDegil() { return QStringLiteral("Bu oyun bu bilgisayarda yüklü değil."); }
inline QString baslatilamadi() { return QStringLiteral("Oyun başlatılamadı. Kasaya başvurun."); }
}  // namespace oyunMetni

}  // namespace vek
