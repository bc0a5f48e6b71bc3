#pragma once

#include "gorunum.h"
#include "pencere_kontrol.h"

#include "app/controller/platform/yerel_kilit.h"

#include <functional>
#include <optional>

namespace vek {

// Turns the chosen view into window settings and keeps the lock covering the
// primary monitor and a cover on every other: re-applied every clock step and after
// every move, resize or minimise. Session views sit on the primary monitor.
class PencereKorumasi {
 public:
  // secilenEkran: the output staff chose by name; the primary one while it is empty or
  // not there.
  PencereKorumasi(PencereKontrol& pencere, const EkranBilgisi* ekranlar, YerelKilit& kilit,
                  std::function<bool()> gevsek, std::function<QString()> secilenEkran = {});

  // The seat's monitor (the chosen one, else the primary): its whole area and its area
  // without panels and docks.
  QRect ekranAlani() const;
  QRect gorunurAlan() const;
  // Where the covers go: every other monitor that does not overlap the primary (a
  // mirrored one shows the lock already; a cover there would hide it), once each.
  QList<QRect> ortuAlanlari() const;
  static QRect yanPanel(const QRect& ekran);

  // Arranges the window for a changed view.
  void duzenle(std::optional<Gorunum> onceki, Gorunum yeni);
  // The same in two halves: the window at the new view's place, and the rest (its
  // settings, the covers, the focus), which may wait for the window system's answer
  // to the first.
  void yerlestir(std::optional<Gorunum> onceki, Gorunum yeni);
  void tamamla(std::optional<Gorunum> onceki, Gorunum yeni);
  void korumaUygula(Gorunum gorunum, std::optional<Gorunum> pencereGorunumu);
  void kilidiOneGetir();
  void kilitBoyutunuKoru(std::optional<Gorunum> pencereGorunumu);
  // Monitors changed: the current view is laid out again on the new arrangement.
  void ekranlarDegisti(std::optional<Gorunum> pencereGorunumu);
  // Window events that may have moved the lock.
  static bool boyutOlayi(PencereOlayi olay);

 private:
  std::optional<Ekran> birincil() const;

  PencereKontrol& pencere_;
  const EkranBilgisi* ekranlar_;
  YerelKilit& kilit_;
  std::function<bool()> gevsek_;
  std::function<QString()> secilenEkran_;
  // Setting the lock's size reports the resize from inside the call, which would
  // start this check again there.
  bool boyutDenetleniyor_ = false;
};

}  // namespace vek
