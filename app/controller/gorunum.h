#pragma once

#include <QString>

namespace vek {

enum class Gorunum { kurulum, kilit, mini, panel, siparis, mesaj, oyunlar, bakim };

// The five views of a running session.
constexpr bool oturumda(Gorunum g) {
  return g == Gorunum::mini || g == Gorunum::panel || g == Gorunum::siparis ||
         g == Gorunum::mesaj || g == Gorunum::oyunlar;
}

// Views that float above the customer's game without taking its focus.
constexpr bool yuzenGorunum(Gorunum g) {
  return g == Gorunum::mini || g == Gorunum::panel || g == Gorunum::bakim;
}

// Session views that take typing: they take the focus and give it back when closed.
constexpr bool odakAlanGorunum(Gorunum g) {
  return g == Gorunum::siparis || g == Gorunum::mesaj || g == Gorunum::oyunlar;
}

// Views whose window covers the display.
constexpr bool tamEkranGorunum(Gorunum g, bool gevsek) {
  return g == Gorunum::kilit || (g == Gorunum::kurulum && !gevsek);
}

const char* gorunumAdi(Gorunum g);

// Everything the view decision looks at.
struct GorunumGirdisi {
  bool calinti = false;
  bool kurulumGerekli = false;
  bool yetkiliAyar = false;
  bool tamam = false;
  bool engelFirma = false;       // settings name another firm
  bool sahipli = false;
  bool kiraAnahtari = false;     // a rental key is set
  bool kayit = false;            // a session-state record exists
  QString durumAdi;
  bool siparisAcik = false;
  bool oyunlarAcik = false;
  bool mesajAcik = false;
  bool panelAcik = false;
  bool bakimSuruyor = false;     // maintenance end is in the future
  bool temizlikSuruyor = false;  // the programs of the last session are being ended
};

// First matching rule wins: setup, then a running session, then maintenance, else lock.
Gorunum olmasiGereken(const GorunumGirdisi& g);

// The screen a covering view shows: the stolen-machine screen in setup, and in the lock
// the clean-up's wait, a paused or a time-up session, or the lock itself.
enum class KilitEkrani { yok, calinti, hazirlaniyor, duraklatildi, doldu, kilit };

// For the view v decided from g; yok for the views that cover nothing.
KilitEkrani kilitEkrani(Gorunum v, const GorunumGirdisi& g);

}  // namespace vek
