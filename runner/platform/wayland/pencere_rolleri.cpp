#include "pencere_rolleri.h"

#include <LayerShellQt/window.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandintegration_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

namespace vek::wayland {

namespace {

QScreen* ekranBul(const QRect& yer) {
  if (QScreen* e = QGuiApplication::screenAt(yer.center())) return e;
  return QGuiApplication::primaryScreen();
}

// The layer-shell settings live in an object of the window's; a new native window only
// gets the layer role from a new one.
void katmaniBirak(QWidget* pencere) {
  if (QWindow* w = pencere->windowHandle()) delete w->findChild<LayerShellQt::Window*>();
}

bool globalVar(const QString& ad) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return false;
  auto* butunlesme = dynamic_cast<QtWaylandClient::QWaylandIntegration*>(
      QGuiApplicationPrivate::platformIntegration());
  return butunlesme && butunlesme->display() && butunlesme->display()->hasRegistryGlobal(ad);
}

}  // namespace

PencereRolleri::PencereRolleri(QObject* ebeveyn, bool kilitKullan)
    : QObject(ebeveyn),
      kilit_(this),
      kilitKullan_(kilitKullan),
      ustKatmanVar_(globalVar(QStringLiteral("zwlr_layer_shell_v1"))) {
  connect(&kilit_, &OturumKilidi::kilitlendi, this, &PencereRolleri::kilitlendi);
  connect(&kilit_, &OturumKilidi::bitti, this, [this] {
    emit kilitBitti();
    // Asked for again, once a second while it is refused: the lock's windows show
    // nothing until a lock holds.
    QTimer::singleShot(1000, this, [this] {
      if (kilit_.kilitli()) return;
      for (const Kayit& k : std::as_const(kayitlar_)) {
        if (k.pencere && k.rol == Rol::kilit && k.pencere->isVisible())
          yeniden(k.pencere, Rol::kilit, k.pencere->geometry(), false);
      }
    });
  });
}

PencereRolleri::~PencereRolleri() { kilit_.ac(); }

bool PencereRolleri::kilitVar() const { return kilitKullan_ && kilit_.var(); }
bool PencereRolleri::ustKatmanVar() const { return ustKatmanVar_; }

QString PencereRolleri::durum() const {
  if (kilitVar() && ustKatmanVar_)
    return QStringLiteral("Wayland: oturum kilidi ve üst katman var");
  if (ustKatmanVar_)
    return QStringLiteral(
        "Wayland: bileşik sunucu oturum kilidi (ext-session-lock-v1) sunmuyor: kilit, "
        "klavyeyi tutan üst katman pencereleri; sunucunun kendi kısayolları çalışır ve "
        "istemci kapanırsa ekranlar açılır");
  if (kilitVar())
    return QStringLiteral(
        "Wayland: bileşik sunucu üst katman (wlr-layer-shell) sunmuyor: sayaç ve panel "
        "sıradan pencere, tam ekran bir oyun onları örtebilir");
  return QStringLiteral(
      "Wayland: bileşik sunucu ne oturum kilidi ne üst katman sunuyor (GNOME'un Mutter'ı "
      "böyledir): bu masaüstünde kilit tutulamaz, kilit sıradan tam ekran pencere");
}
bool PencereRolleri::kilitli() const { return kilit_.kilitli(); }

PencereRolleri::Kayit* PencereRolleri::kayit(const QWidget* pencere) {
  for (Kayit& k : kayitlar_) {
    if (k.pencere == pencere) return &k;
  }
  return nullptr;
}

const PencereRolleri::Kayit* PencereRolleri::kayit(const QWidget* pencere) const {
  return const_cast<PencereRolleri*>(this)->kayit(pencere);
}

Rol PencereRolleri::rolu(const QWidget* pencere) const {
  const Kayit* k = kayit(pencere);
  return k ? k->rol : Rol::siradan;
}

void PencereRolleri::ver(QWidget* pencere, Rol rol, const QRect& yer, bool klavye) {
  if (!pencere) return;
  kayitlar_.removeIf([](const Kayit& k) { return !k.pencere; });
  Kayit* k = kayit(pencere);
  const bool ayniEkran = pencere->windowHandle() && pencere->windowHandle()->screen() == ekranBul(yer);
  if (k && k->rol == rol && ayniEkran && pencere->windowHandle()->handle()) {
    if (rol == Rol::ustKatman && ustKatmanVar_) {
      katmanAyarla(pencere, yer, klavye);
    } else if (rol == Rol::kilit && !kilitVar() && ustKatmanVar_) {
      katmanAyarla(pencere, yer, klavye);
    } else if (rol != Rol::kilit) {
      pencere->setGeometry(yer);
    }
    return;
  }
  yeniden(pencere, rol, yer, klavye);
}

void PencereRolleri::yeniden(QWidget* pencere, Rol rol, const QRect& yer, bool klavye) {
  Kayit* k = kayit(pencere);
  if (!k) {
    kayitlar_.append({pencere, Rol::siradan});
    k = &kayitlar_.last();
  }
  const bool gorunur = pencere->isVisible();
  pencere->hide();
  katmaniBirak(pencere);
  if (QWindow* w = pencere->windowHandle()) w->destroy();
  k->rol = rol;
  // The size goes with the new surface's first commit.
  pencere->setGeometry(yer);
  pencere->winId();
  pencere->windowHandle()->setScreen(ekranBul(yer));
  switch (rol) {
    case Rol::siradan:
      break;
    case Rol::ustKatman:
      if (ustKatmanVar_) katmanAyarla(pencere, yer, klavye);
      break;
    case Rol::kilit:
      if (kilitVar() && kilit_.yuzeyVer(pencere->windowHandle())) break;
      if (ustKatmanVar_) {
        katmanAyarla(pencere, yer, klavye);
      } else {
        pencere->setWindowState(pencere->windowState() | Qt::WindowFullScreen);
      }
      break;
  }
  if (gorunur) pencere->show();
  kilitGerekmiyorsaAc();
}

void PencereRolleri::katmanAyarla(QWidget* pencere, const QRect& yer, bool klavye) {
  using K = LayerShellQt::Window;
  K* katman = K::get(pencere->windowHandle());
  if (!katman) return;
  const QRect ekran = ekranBul(yer)->geometry();
  katman->setLayer(K::LayerOverlay);
  katman->setScope(QStringLiteral("tarvento-vek"));
  // Placed against the whole output, whatever panels claim.
  katman->setExclusiveZone(-1);
  katman->setAnchors(K::Anchors(K::AnchorTop | K::AnchorLeft));
  katman->setMargins(QMargins(yer.x() - ekran.x(), yer.y() - ekran.y(), 0, 0));
  // Without the keyboard the game keeps typing; a view the customer types in holds it
  // while it is shown and gives it back when it goes.
  katman->setKeyboardInteractivity(klavye ? K::KeyboardInteractivityExclusive
                                          : K::KeyboardInteractivityNone);
  katman->setCloseOnDismissed(false);
  if (pencere->size() != yer.size()) pencere->resize(yer.size());
  // The place is the surface's state, taken with its next commit: a view that does not
  // redraw (the counter dragged between its seconds) would not move until it did.
  if (pencere->isVisible()) {
    if (auto* w = dynamic_cast<QtWaylandClient::QWaylandWindow*>(pencere->windowHandle()->handle()))
      w->commit();
  }
}

void PencereRolleri::birak(QWidget* pencere) {
  kayitlar_.removeIf([pencere](const Kayit& k) { return !k.pencere || k.pencere == pencere; });
  kilitGerekmiyorsaAc();
}

void PencereRolleri::kilitGerekmiyorsaAc() {
  for (const Kayit& k : std::as_const(kayitlar_)) {
    if (k.pencere && k.rol == Rol::kilit && k.pencere->isVisible()) return;
  }
  if (kilit_.kilitli() || kilit_.var()) kilit_.ac();
}

}  // namespace vek::wayland
