#include "arka_uc.h"

// Which back ends this build has is CMake's to say, here alone.
#ifdef VEK_X11
#include "runner/platform/x11/x11_ekran_yakalayici.h"
#include "runner/platform/x11/x11_pencere_sistemi.h"
#include "runner/platform/x11/x11_yerel_kilit.h"
#include "runner/platform/x11/x11_yuzen_pencere.h"
#endif
#ifdef VEK_WAYLAND
#include "runner/platform/wayland/grim_yakalayici.h"
#include "runner/platform/wayland/wayland_yerlestirici.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#endif
#ifdef VEK_LINUX
#include "runner/platform/linux/linux_bellek.h"
#include "runner/platform/linux/linux_oyun_baslatici.h"
#include "runner/platform/linux/linux_pc_islemleri.h"
#include "runner/platform/linux/linux_sistemd.h"
#include "runner/platform/linux/linux_temizlik.h"
#endif

#include <QByteArray>
#include <QtGlobal>

namespace vek {

namespace {

#ifdef VEK_X11
void x11Ekle(ArkaUc& a) {
  a.yerelKilitYap = [](QWidget* pencere) { return std::make_unique<X11YerelKilit>(pencere); };
  a.pencereSistemiYap = [] { return std::make_unique<X11PencereSistemi>(); };
  a.yuzenYap = [] { return std::make_unique<X11YuzenPencere>(); };
  a.yakalayiciYap = [] { return std::make_unique<X11EkranYakalayici>(); };
}
#endif

#ifdef VEK_WAYLAND
void waylandEkle(ArkaUc& a) {
  a.yerlestiriciYap = [](ArkaUc::Gunluk gunluk) -> std::unique_ptr<PencereYerlestirici> {
    return std::make_unique<wayland::WaylandYerlestirici>(gunluk);
  };
  a.dialoglarIcerde = true;
  a.yakalayiciYap = []() -> std::unique_ptr<EkranYakalayici> {
    return std::make_unique<wayland::GrimYakalayici>(
        QStandardPaths::findExecutable(QStringLiteral("grim")), [] {
          QRect hepsi;
          for (const QScreen* e : QGuiApplication::screens()) hepsi |= e->geometry();
          return hepsi.width();
        });
  };
}
#endif

#ifdef VEK_LINUX
void linuxEkle(ArkaUc& a) {
  // Power through the login manager, games as processes.
  a.pcYap = [](ArkaUc::Gunluk gunluk) {
    return std::make_unique<LinuxPcIslemleri>(std::move(gunluk));
  };
  a.oyunlarYap = [] { return std::make_unique<LinuxOyunBaslatici>(); };
  // A finished session's programs are ended by the system side, under the system unit.
  a.temizlikYap = []() -> std::unique_ptr<OturumTemizligi> {
    LinuxTemizlik::Ortam o = LinuxTemizlik::varsayilan();
    if (o.masa.isEmpty()) return nullptr;
    return std::make_unique<LinuxTemizlik>(std::move(o));
  };
  a.hazir = &sistemd::hazir;
  a.canli = &sistemd::canli;
  a.yiginiAyarla = &yiginiAyarla;
  a.yiginiBirak = &yiginiBirak;
}
#endif

#if defined(VEK_X11) || defined(VEK_WAYLAND)
// A Wayland session, whatever display Qt ended on.
bool waylandOturumu() {
  return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}
#endif

}  // namespace

void platformIstegi() {
#ifdef VEK_WAYLAND
  if (waylandOturumu() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "wayland;xcb");
#endif
}

ArkaUc arkaUcSec(QStringView platform) {
  ArkaUc a;
  if (platform == u"cocoa") return a;
#ifdef VEK_LINUX
  // The system unit's watchdog, power and a session's end do not depend on the display.
  linuxEkle(a);
#endif
#ifdef VEK_X11
  if (platform == u"xcb") {
    x11Ekle(a);
    if (waylandOturumu())
      a.uyari = QStringLiteral(
          "Wayland oturumunda XWayland üzerinden çalışıyor: X11 kilidi yalnızca X "
          "programlarını tutar, Wayland programları klavyeyi ve ekranı alabilir (Qt'nin "
          "Wayland eklentisi, qt6-wayland, kurulu olmalı)");
  }
#endif
#ifdef VEK_WAYLAND
  // Under XWayland the X11 grabs would hold X programs only: a Wayland session gets
  // the compositor's lock.
  if (platform == u"wayland") waylandEkle(a);
#endif
  return a;
}

}  // namespace vek
