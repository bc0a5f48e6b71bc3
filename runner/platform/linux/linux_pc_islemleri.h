#pragma once

#include "app/controller/platform/pc_islemleri.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vek {

// Power on a Linux seat: the login manager (logind) switches the machine off or
// restarts it, asked over the system D-Bus, never interactively, so no password prompt
// can appear on the seat. Whether the seat user may do so is the login manager's
// policy (Debian allows it for an active local session). A refusal or an unreachable
// bus leaves the seat running as it was and is written to the connection log.
class LinuxPcIslemleri final : public QObject, public PcIslemleri {
  Q_OBJECT
 public:
  using Gunluk = std::function<void(const QString&)>;

  // `adres` empty: the system bus (DBUS_SYSTEM_BUS_ADDRESS when it is set).
  explicit LinuxPcIslemleri(Gunluk gunluk, QString adres = {}, QObject* ebeveyn = nullptr);

  void guc(bool yenidenBaslat) override;

 signals:
  // The login manager's answer: an empty text when it took the command.
  void cevaplandi(const QString& hata);

 private:
  Gunluk gunluk_;
  QString adres_;
};

}  // namespace vek
