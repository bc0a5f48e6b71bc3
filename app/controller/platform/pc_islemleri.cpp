#include "pc_islemleri.h"

#include "app/core/ayikla.h"

namespace vek {

void PcIslemleri::guc(bool yenidenBaslat) {
  ayikla(QStringLiteral("[vek] güç komutu (Windows dışında yapılmaz): ") +
         (yenidenBaslat ? QStringLiteral("yeniden başlat") : QStringLiteral("kapat")));
}

}  // namespace vek
