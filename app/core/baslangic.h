#pragma once

#include "ayar.h"
#include "saat.h"
#include "tekil_kopya.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace vek {

class Saat;

struct BaslangicAyarlari {
  quint16 tekilPort = 47809;           // single-instance guard on 127.0.0.1
  std::int64_t selamSiniriMs = 1500;   // wait for the holder's greeting
  std::int64_t tekilYenidenMs = 2000;  // retry while another program holds the port
  QString kullanici;                   // named in the greeting; empty: this process's user
  TekilKopya::DinleyenSahipleri dinleyenSahipleri;  // who owns the port; empty: the platform's
  AyarOrtami ortam;
  Saat* saat = nullptr;                  // required
  std::function<QString()> yeniAnahtar;  // seat key for the ownership service
  // Background services started without waiting; each may be empty.
  std::function<void(Ayar&)> izlemeBaslat;
  std::function<void(Ayar&)> kimlikOku;
  std::function<void(Ayar&)> reklamlarBaslat;
  // A client that went on without the port finds, on a retry, a copy of its own account
  // holding it: the process must end with exit code 0 at once, touching nothing more.
  std::function<void()> kopyaBulununca;
};

// The start-up steps before the window: single-instance guard, settings, closing
// period, background services and the seat key.
class Baslangic {
 public:
  using Bitti = std::function<void(std::optional<Ayar>)>;

  Baslangic();
  ~Baslangic();

  // Calls `bitti` once: with the settings when the client goes on, with none when it
  // must end at once with exit code 0 (another copy runs, or staff closed it for a
  // while). With the port free that happens before this returns; when something else
  // holds the port, from the event loop once the holder has been asked who it is.
  void calistir(const BaslangicAyarlari& a, Bitti bitti);

  // Staff close the seat for 30 minutes; a closing period further ahead than this
  // (plus a minute) comes from a clock that was moved and is not honoured.
  static constexpr std::int64_t kEnUzunKapaliMs = (1800 + 60) * 1000;

  bool tekilTutuluyor() const { return tekil_ && tekil_->tutuluyor(); }

 private:
  // `neden`: why the port is someone else's (for the log); empty: the port is ours.
  void devam(const QString& neden);

  // Only one copy uses a data folder, also when none holds the port (another program
  // took it before either started): the first to lock the folder goes on.
  bool klasoruKilitle();

  void klasoruBirak();

  BaslangicAyarlari a_;
  Bitti bitti_;
  std::unique_ptr<TekilKopya> tekil_;  // held for the life of the process
  int klasorKilidi_ = -1;              // likewise
  Zamanlayici kilitBekle_;
  int kilitDenemesi_ = 0;
};

}  // namespace vek
