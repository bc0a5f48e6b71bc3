#pragma once

#include "app/core/ayikla.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace vek {

enum class PencereOlayi {
  kapat,
  odak,
  odakKaybi,
  buyut,
  buyutmeKalkti,
  kucult,
  geriYuklendi,
  boyutlaniyor,
  boyutlandi,
  tasiniyor,
  tasindi,
  tamEkranaGirdi,
  tamEkrandanCikti,
  yanastirildi,
  yanastirmaKalkti,
};

// The one host window. Every operation is done when it returns. One that changes the
// window answers an error text, empty when done ("pencere yok": the window is gone);
// a query answers false, or an empty rectangle, without a window.
class PencereKontrol {
 public:
  using Dinleyici = std::function<void(PencereOlayi)>;

  virtual ~PencereKontrol() = default;

  virtual QString boyutlanabilir(bool evet) = 0;
  virtual QString tasinabilir(bool evet) = 0;
  virtual QString hepUstte() = 0;                  // only ever switched on
  virtual QString sinirlar(const QRect& yer) = 0;  // position and size at once
  virtual QString boyut(const QSize& boyut) = 0;   // keeps the position
  // Top-right of `alan` (none: the visible area of the screen under the pointer).
  virtual QString sagUsteHizala(const QRect& alan = {}) = 0;
  virtual QString ortala(const QRect& alan = {}) = 0;  // centre of that area
  virtual QString odakla() = 0;
  virtual QString goster() = 0;     // visible and active, restored first when minimised
  virtual QString geriYukle() = 0;  // un-minimise
  virtual bool kucultulmusMu() const = 0;
  virtual bool odaktaMi() const = 0;
  virtual QRect sinirlariAl() const = 0;
  virtual QString kapatmayiReddet(bool evet) = 0;  // a close request becomes an event instead
  virtual QString yokEt() = 0;                     // close for good
  virtual QString baslik(const QString& metin) = 0;
  virtual QString baslikCubugunuGizle() = 0;
  virtual bool tamEkranMi() const = 0;
  virtual QString tamEkrandanCik() = 0;
  virtual bool buyutulmusMu() const = 0;
  virtual QString buyutmeyiKaldir() = 0;
  virtual QString suruklemeyiBaslat() = 0;  // native drag of the window from the pressed point
  // One cover window per rectangle in `alanlar` (dark, no controls, on top, on every
  // desktop, refusing close); an empty list removes them. Repeated with the same list,
  // covers that were moved, resized or hidden are put back; with `oneGetir` they are
  // also restored and raised.
  virtual QString ortuler(const QList<QRect>& alanlar, bool oneGetir) = 0;
  // On: the window floats above every window, a focused full-screen one included, and
  // never takes the focus: the window system leaves it alone (no frame, no focus), and
  // it is raised again whenever the stacking changes. Repeated, it is raised at once if
  // something covers it. Off: it is an ordinary window again.
  // A valid `yer` is the new view's place: the window takes it in the same step, so
  // that it is never shown at the old view's place with the new view, or back.
  virtual QString yuzdur(bool evet, const QRect& yer = {}) = 0;
  // On: the window is the lock's: the window system leaves it alone as it does a
  // floating one (no window manager can keep it unmapped, frame it or stack another
  // window above it), it is raised again whenever the stacking changes, and it takes
  // the focus. Off: it is an ordinary window again. Repeated, nothing changes. A valid
  // `yer` as for yuzdur.
  virtual QString kilitle(bool evet, const QRect& yer = {}) = 0;
  // The focus goes back to the window of another program that had it when this
  // window last took it (if that window is still there).
  virtual QString odagiGeriVer() = 0;

  // One listener at a time (the controller); an empty function removes it. Events may
  // come from inside an operation (a resize reports itself at once).
  virtual void dinleyiciAyarla(Dinleyici dinleyici) = 0;
};

// Puts a failed window operation's error on the debug console; true when it was done.
inline bool yapildi(const QString& hata) {
  if (!hata.isEmpty()) ayikla(QStringLiteral("[vek] pencere komutu: ") + hata);
  return hata.isEmpty();
}

// The monitors as the host reports them.
struct Ekran {
  QSize fizikselBoyut;  // device pixels
  double oran = 1.0;    // device pixels per logical pixel
  QRect gorunurAlan;    // logical; without panels and docks
  QRect alan;           // logical, on the whole desktop; empty: the size above at (0, 0)
  bool birincil = false;
  QString ad;  // the output's name ("HDMI-A-1"); empty where the platform has none
};

class EkranBilgisi {
 public:
  virtual ~EkranBilgisi() = default;
  virtual QList<Ekran> ekranlar() const = 0;  // first: the one the window system lists first
  virtual QPoint imlec() const = 0;
  // `degisti` runs after a monitor was added, removed, moved or made primary; one
  // listener at a time, an empty function removes it.
  virtual void degisinceBildir(std::function<void()> degisti) const { (void)degisti; }
};

struct UygulamaBilgisi {
  QString ad;
  QString kimlik;
  QString surum;
  QString yapi;
};

}  // namespace vek
