// Answers of the ownership service, whatever it sends: each line of the input is one
// answer body; a body that is a JSON object is applied, then the screen is composed.
#include "fuzz_denetleyici.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  vek::fuzz::Denetleyici d;
  const QByteArray girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
  for (const QByteArray& satir : girdi.split('\n')) {
    const auto cevap = vek::jsonCoz(std::string_view(satir.constData(), satir.size()));
    if (cevap && cevap->is_object()) d.s->sahiplikYoklamasi().sahiplikUygula(*cevap);
    d.saat.ilerle(1000);
    (void)d.s->olmasiGereken();
    (void)d.s->ekranTanimi();
  }
  return 0;
}
