#pragma once

#include <QRect>
#include <QSize>

// The window's size for every view, in logical pixels: the guard puts the window there
// and the screens lay themselves out for it.
namespace vek::olculer {

inline constexpr int kPanelEn = 348;
inline constexpr int kPanelPayi = 16;                // from the display's right edge and top
inline constexpr int kPanelAltPay = 2 * kPanelPayi;  // the panel is the display height minus this
inline constexpr QSize kMiniBoyut{320, 92};
inline constexpr QSize kBakimBoyut{320, 80};
inline constexpr QSize kGevsekKurulumBoyutu{620, 720};  // a loose setup is a window
inline constexpr QSize kListeBoyutu{860, 620};          // order and games

// The side panel on a display (the whole display, panels and docks included).
constexpr QRect yanPanel(const QRect& ekran) {
  return QRect(ekran.x() + ekran.width() - kPanelPayi - kPanelEn, ekran.y() + kPanelPayi,
               kPanelEn, ekran.height() - kPanelAltPay);
}

}  // namespace vek::olculer
