#pragma once

#include "pencere_rolleri.h"
#include "runner/qt_pencere_kontrol.h"

#include <functional>

namespace vek::wayland {

// The window control's kinds as Wayland roles: the lock in the session lock, every
// other view in the overlay layer (the floating ones without the keyboard).
class WaylandYerlestirici final : public PencereYerlestirici {
 public:
  // What the compositor offers goes to `gunluk` once.
  explicit WaylandYerlestirici(const std::function<void(const QString&)>& gunluk) {
    if (gunluk) gunluk(roller_.durum());
  }
  void yerlestir(QWidget* pencere, PencereKipi kip, const QRect& yer, bool klavye) override {
    roller_.ver(pencere, kip == PencereKipi::kilit ? Rol::kilit : Rol::ustKatman, yer, klavye);
  }
  void birak(QWidget* pencere) override { roller_.birak(pencere); }

 private:
  PencereRolleri roller_;
};

}  // namespace vek::wayland
