#pragma once

#include "app/controller/platform/oturum_temizligi.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vek {

// The end of a session on a Linux seat: the seat user's programs are not the client's
// to end (they run under another account), so the system side is asked. `systemctl
// start tarvento-vek-temizlik@<seat user>.service` runs root's clean-up and returns when
// it is over; its counts are in the run folder root writes.
class LinuxTemizlik final : public OturumTemizligi {
 public:
  struct Ortam {
    QString masa;  // the seat user; empty: not under the system unit, nothing to end
    QString klasor = QStringLiteral("/run/tarvento-vek");
    QString systemctl = QStringLiteral("systemctl");
    int sinirMs = 15000;  // a clean-up systemctl has not answered by then failed
  };
  // Under the system unit VEK_MASA names the seat user.
  static Ortam varsayilan();

  explicit LinuxTemizlik(Ortam ortam = varsayilan());
  ~LinuxTemizlik() override;

  void temizle(std::function<void(Sonuc)> bitti) override;

  // An instance name as systemd-escape writes it ("masa-2" -> "masa\x2d2").
  static QString kacis(const QString& ad);
  // The "biten N" and "oldurulen M" lines of root's result; none when one is missing.
  static std::optional<Sonuc> sonucCoz(const QByteArray& metin);

 private:
  Ortam ortam_;
  std::unique_ptr<QObject> surecler_ = std::make_unique<QObject>();  // systemctl runs
};

}  // namespace vek
