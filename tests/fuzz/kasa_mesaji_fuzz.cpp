// Frames from a cashier that may send anything: each line of the input is one
// frame; the clock then runs a few steps so that the derived values are used.
#include "fuzz_denetleyici.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  vek::fuzz::Denetleyici d;
  const QByteArray girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
  for (const QByteArray& satir : girdi.split('\n')) {
    // As the link hands a text frame over: read once, then handled.
    d.s->mesaj(vek::protokol::gelenCoz(QString::fromUtf8(satir)));
    d.saat.ilerle(700);
  }
  d.saat.ilerle(30'000);
  (void)d.s->oturum().kalan();
  (void)d.s->oturum().gecen();
  (void)d.s->olmasiGereken();
  return 0;
}
