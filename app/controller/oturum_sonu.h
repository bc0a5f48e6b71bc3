#pragma once

#include "gorunum.h"

#include "app/core/saat.h"
#include "app/link/kasa_protokolu.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vek {

class Ayar;
class OturumTemizligi;
class YerelKilit;

// The end of a session: what the seat user started is ended (the platform's clean-up)
// and the selections emptied before the lock takes the next customer's input. It also
// keeps the lock trace, so a client that lost its display under a lock view cleans up
// first when it comes back.
class OturumSonu {
 public:
  static constexpr std::int64_t kTemizlikSiniriMs = 10'000;  // then the lock goes on

  struct Olaylar {
    std::function<void()> degisti;  // the "Hazırlanıyor…" lock comes or goes
  };

  // platformTemizligi: the platform gave a clean-up of its own (else nothing is logged).
  OturumSonu(Ayar& ayar, Saat& saat, YerelKilit& yerelKilit, OturumTemizligi& temizlik,
             bool platformTemizligi, Olaylar olaylar);

  // The screen is shown: a trace left "1" runs the clean-up at once.
  void baslat();
  void durdur();  // the screen is removed: no limit runs out any more

  bool temizlikSuruyor() const { return temizlikSuruyor_; }
  void temizlikBaslat();
  // Before a new record is taken: the clean-up runs when it ends a session.
  void oturumBittiyseTemizle(const protokol::DurumKaydi& kayit);
  // A program fights the lock (the key lock says why): the clean-up runs at once, unless
  // the desktop is the customer's or the staff's.
  void savasanVar(const QString& neden, Gorunum gorunum);

  // Beside ayar.json: "1" while a lock view is up after a known state (kayitVar).
  QString kilitIziDosyasi() const;
  void kilitIziYaz(Gorunum v, bool kayitVar);

 private:
  void temizlikBitti();

  Ayar& ayar_;
  Saat& saat_;
  YerelKilit& yerelKilit_;
  OturumTemizligi& temizlik_;
  bool platformTemizligi_;
  Olaylar olaylar_;
  Zamanlayici temizlikZamanlayici_;
  bool temizlikSuruyor_ = false;
  bool temizlikTekrar_ = false;         // asked again while one ran
  bool acilisTemizligi_ = false;        // this start's clean-up ran
  std::uint64_t temizlikNo_ = 0;        // an answer of an earlier run is not this one's
  std::optional<QString> sonDurumAdi_;  // of the last record, kept when the record goes
  std::optional<bool> kilitIzi_;        // as last written
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // for continuations
};

}  // namespace vek
