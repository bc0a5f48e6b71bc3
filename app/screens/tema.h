#pragma once

#include <QColor>
#include <QSize>

// The look's values by role, in one place.
namespace vek::tema {

inline const QColor kAnaRenk{0x0E, 0x7C, 0x86};         // primary
inline const QColor kSayfaArka{0xF4, 0xF6, 0xFB};       // page background
inline const QColor kYuzeyMetni{0x1B, 0x23, 0x33};      // text on surfaces
inline const QColor kKenarlik{0xDD, 0xE2, 0xEC};        // enabled text-field border
inline const QColor kKabukArka{0x10, 0x18, 0x27};       // shell background
inline const QColor kCubukArka{0x1B, 0x23, 0x33};       // bars and headers
inline const QColor kKoyuUstuMetin{0xF1, 0xF5, 0xFB};   // text on dark
inline const QColor kIkincilMetin{0x4A, 0x53, 0x64};    // secondary text on light
inline const QColor kLogo{0x22, 0xD3, 0xEE};
inline const QColor kRozet{0x7C, 0x3A, 0xED};

inline constexpr QSize kTuval{1366, 768};  // design canvas of lock-type screens
inline constexpr int kKoseYaricapi = 10;
inline constexpr char kYaziTipi[] = "Segoe UI";

}  // namespace vek::tema
