#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace vek {

// Operations on the one host window. Every operation is asynchronous: the answer
// comes back through the callback, later, or never (a stuck window system).
enum class PencereIslemi {
  boyutlanabilir,      // bayrak
  tasinabilir,         // bayrak
  hepUstte,            // only ever switched on
  sinirlar,            // dikdortgen: position and size at once
  boyut,               // dikdortgen.size(): keeps the position
  sagUsteHizala,       // top-right of the area in dikdortgen (none: the screen under the pointer)
  ortala,              // centre of that area
  odakla,
  goster,              // visible and active, restored first when minimised
  geriYukle,           // un-minimise
  kucultulmusMu,       // answer: bayrak
  odaktaMi,            // answer: bayrak
  sinirlariAl,         // answer: dikdortgen
  kapatmayiReddet,     // bayrak: a close request becomes an event instead
  yokEt,               // close for good
  baslik,              // metin
  baslikCubugunuGizle,
  tamEkranMi,          // answer: bayrak
  tamEkrandanCik,
  buyutulmusMu,        // answer: bayrak
  buyutmeyiKaldir,
  suruklemeyiBaslat,   // native drag of the window from the pressed point
  // One cover window per rectangle in alanlar (dark, no controls, on top, on every
  // desktop, refusing close); an empty list removes them. Repeated with the same list,
  // covers that were moved, resized or hidden are put back; with bayrak they are also
  // restored and raised.
  ortuler,
  // bayrak: the window floats above every window, a focused full-screen one included,
  // and never takes the focus: the window system leaves it alone (no frame, no focus),
  // and it is raised again whenever the stacking changes. Repeated, it is raised at
  // once if something covers it. Without bayrak it is an ordinary window again.
  // A valid dikdortgen is the new view's place: the window takes it in the same step,
  // so that it is never shown at the old view's place with the new view, or back.
  yuzdur,
  // bayrak: the window is the lock's: the window system leaves it alone as it does a
  // floating one (no window manager can keep it unmapped, frame it or stack another
  // window above it), it is raised again whenever the stacking changes, and it takes
  // the focus. Without bayrak it is an ordinary window again. Repeated, nothing
  // changes. A valid dikdortgen as for yuzdur.
  kilitle,
  // The focus goes back to the window of another program that had it when this
  // window last took it (if that window is still there).
  odagiGeriVer,
};

struct PencereKomutu {
  PencereIslemi islem;
  bool bayrak = false;
  QRect dikdortgen;
  QString metin;
  QList<QRect> alanlar;
};

struct PencereCevabi {
  QString hata;  // empty: done
  bool bayrak = false;
  QRect dikdortgen;
};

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

class PencereKontrol {
 public:
  using Cevap = std::function<void(const PencereCevabi&)>;
  using Dinleyici = std::function<void(PencereOlayi)>;

  virtual ~PencereKontrol() = default;
  virtual void calistir(const PencereKomutu& komut, Cevap cevap) = 0;

  // One listener at a time (the controller); an empty function removes it.
  virtual void dinleyiciAyarla(Dinleyici dinleyici) = 0;
};

// The monitors as the host reports them.
struct Ekran {
  QSize fizikselBoyut;  // device pixels
  double oran = 1.0;    // device pixels per logical pixel
  QRect gorunurAlan;    // logical; without panels and docks
  QRect alan;           // logical, on the whole desktop; empty: the size above at (0, 0)
  bool birincil = false;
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
