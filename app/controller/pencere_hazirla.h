#pragma once

#include "pencere_kontrol.h"

#include <functional>

namespace vek {

// Start-up window options, in order: hide the title bar, leave full screen,
// un-maximise, restore, set the title, refuse close and show the window as the
// active one. `hazir` runs once the window is shown, before this returns.
void pencereyiHazirla(PencereKontrol& pencere, std::function<void()> hazir);

}  // namespace vek
