#include "ust_katman.h"

#include <LayerShellQt/window.h>

#include <QGuiApplication>
#include <QWindow>

namespace vek::wayland {

bool ustKatmanaKoy(QWindow* pencere, Qt::Edges kenarlar, const QMargins& bosluk) {
  if (!pencere || QGuiApplication::platformName() != QLatin1String("wayland")) return false;
  auto* katman = LayerShellQt::Window::get(pencere);
  if (!katman) return false;
  using K = LayerShellQt::Window;
  K::Anchors baglar;
  if (kenarlar & Qt::TopEdge) baglar |= K::AnchorTop;
  if (kenarlar & Qt::BottomEdge) baglar |= K::AnchorBottom;
  if (kenarlar & Qt::LeftEdge) baglar |= K::AnchorLeft;
  if (kenarlar & Qt::RightEdge) baglar |= K::AnchorRight;
  katman->setLayer(K::LayerOverlay);
  // "on demand" keeps the keyboard on some compositors once clicked: never ask for it.
  katman->setKeyboardInteractivity(K::KeyboardInteractivityNone);
  katman->setAnchors(baglar);
  katman->setMargins(bosluk);
  katman->setExclusiveZone(-1);
  katman->setScope(QStringLiteral("tarvento-vek"));
  return true;
}

}  // namespace vek::wayland
