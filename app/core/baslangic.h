#pragma once

#include "ayar.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;

namespace vek {

class Saat;

struct BaslangicAyarlari {
  quint16 tekilPort = 47809;  // single-instance guard on 127.0.0.1
  AyarOrtami ortam;
  const Saat* saat = nullptr;
  std::function<QString()> yeniAnahtar;  // seat key for the ownership service
  // Background services started without waiting; each may be empty.
  std::function<void(Ayar&)> izlemeBaslat;
  std::function<void(Ayar&)> kimlikOku;
  std::function<void(Ayar&)> reklamlarBaslat;
};

// The start-up steps before the window: single-instance guard, settings, closing
// period, background services and the seat key.
class Baslangic {
 public:
  Baslangic();
  ~Baslangic();

  // The settings when the client goes on; none when it must end at once with
  // exit code 0 (another copy runs, or staff closed it for a while).
  std::optional<Ayar> calistir(const BaslangicAyarlari& a);

 private:
  std::unique_ptr<QTcpServer> tekil_;  // held open for the life of the process
};

}  // namespace vek
