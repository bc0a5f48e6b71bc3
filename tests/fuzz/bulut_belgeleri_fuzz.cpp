// Documents of the cloud store, whatever it sends: the same body read as the
// promotions document and as the versions document.
#include "app/cloud/izleme.h"
#include "app/cloud/reklamlar.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string_view govde(reinterpret_cast<const char*>(veri), boy);
  static const QDateTime simdi = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());
  if (const auto liste = vek::reklamBelgesiniCoz(govde, simdi)) {
    for (const vek::Reklam& r : *liste) (void)r.metin.size();
  }
  if (const auto son = vek::Izleme::sonSurumCoz(govde)) {
    (void)vek::Izleme::dahaYeni(*son, QStringLiteral("1.0.0"));
    (void)vek::Izleme::dahaYeni(QStringLiteral("1.0.0"), *son);
  }
  return 0;
}
