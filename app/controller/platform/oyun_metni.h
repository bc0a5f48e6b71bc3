#pragma once

#include <QString>

// What the launchers tell the customer.
namespace vek::oyunMetni {

inline QString eksik() { return QStringLiteral("Bu oyunun bilgisi eksik. Kasaya başvurun."); }
inline QString hatali() { return QStringLiteral("Bu oyunun bilgisi hatalı. Kasaya başvurun."); }
inline QString yukluDegil() { return QStringLiteral("Bu oyun bu bilgisayarda yüklü değil."); }
inline QString baslatilamadi() { return QStringLiteral("Oyun başlatılamadı. Kasaya başvurun."); }

}  // namespace vek::oyunMetni
