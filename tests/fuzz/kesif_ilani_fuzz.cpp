// Discovery datagrams from anyone on the network.
#include "app/link/kasa_adresi.h"

#include <cstddef>
#include <cstdint>

// The same bytes go through both parsers, so input that is no announcement still exercises the
// reading of an address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const QByteArray girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
  if (const auto d = vek::kesifIlaniCoz(girdi)) (void)d->salon.size();
  (void)vek::kasaHostPort(QString::fromUtf8(girdi));
  return 0;
}
