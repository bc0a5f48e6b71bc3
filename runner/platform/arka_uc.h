#pragma once

#include "app/controller/platform/ekran_yakalayici.h"
#include "app/controller/platform/oturum_temizligi.h"
#include "app/controller/platform/oyun_baslatici.h"
#include "app/controller/platform/pc_islemleri.h"
#include "app/controller/platform/yerel_kilit.h"
#include "runner/pencere_sistemi.h"
#include "runner/qt_pencere_kontrol.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class QWidget;

namespace vek {

// What the platform the client runs on adds to it. Each piece is made where main()
// wires it, so its effects keep their place in the start-up; an empty member leaves the
// controller's own behaviour (the defaults of app/controller/platform/).
struct ArkaUc {
  using Gunluk = std::function<void(const QString&)>;

  // The display's: the key lock of the seat's window, the display server's part of the
  // window control, the floating window's guard, screen frames for the cashier.
  std::function<std::unique_ptr<YerelKilit>(QWidget* pencere)> yerelKilitYap;
  std::function<std::unique_ptr<PencereSistemi>()> pencereSistemiYap;
  std::function<std::unique_ptr<YuzenPencereDestegi>()> yuzenYap;
  std::function<std::unique_ptr<EkranYakalayici>()> yakalayiciYap;
  // Where the client cannot place its own windows (Wayland): the platform places them,
  // and no other window of the client shows over the lock, so dialogs open inside it.
  std::function<std::unique_ptr<PencereYerlestirici>(Gunluk gunluk)> yerlestiriciYap;
  bool dialoglarIcerde = false;

  // The system's: power (its answers go to the connection log), games, the end of a
  // session (null when there is nobody's session to end here), the system unit's
  // readiness and watchdog beat, and the heap.
  std::function<std::unique_ptr<PcIslemleri>(Gunluk gunluk)> pcYap;
  std::function<std::unique_ptr<OyunBaslatici>()> oyunlarYap;
  std::function<std::unique_ptr<OturumTemizligi>()> temizlikYap;
  std::function<void()> hazir;
  std::function<void()> canli;
  std::function<void()> yiginiAyarla;
  std::function<void()> yiginiBirak;

  // A line for the log at start when the display's back end holds less than the
  // session needs (an X11 lock inside a Wayland session); empty otherwise.
  QString uyari;
};

// Before the application exists: in a Wayland session a build with the Wayland back end
// asks Qt for its Wayland platform first (XWayland only if that cannot load), unless the
// platform was chosen by hand.
void platformIstegi();

// The back ends this build has that fit the display Qt runs on
// (QGuiApplication::platformName()): "xcb" gets the X11 one, "wayland" the Wayland
// one, "cocoa" the defaults; on Linux the system's part comes with every other display.
ArkaUc arkaUcSec(QStringView platform);

}  // namespace vek
