#pragma once

#include <QMargins>
#include <Qt>

class QWindow;

namespace vek::wayland {

// Puts WINDOW (not yet shown) in the compositor's overlay layer, above full-screen
// windows, at the given edges of its screen with the given margins. It never takes the
// keyboard: a game keeps typing while the counter shows. False off Wayland or when the
// compositor has no layer shell.
bool ustKatmanaKoy(QWindow* pencere, Qt::Edges kenarlar, const QMargins& bosluk);

}  // namespace vek::wayland
