// Answers of the ownership service, whatever it sends: each line of the input is one
// answer body; a body that is a JSON object is applied, then the screen is composed.
#include "app/controller/ana_ekran_state.h"
#include "tests/destek/manuel_saat.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
QCoreApplication* uygulama() {
  static int argc = 1;
  static char ad[] = "fuzz";
  static char* argv[] = {ad, nullptr};
  static QCoreApplication* u = new QCoreApplication(argc, argv);
  return u;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  uygulama();
  vek::test::ManuelSaat saat;
  vek::Ayar ayar;  // no folder: writes and log lines go nowhere
  ayar.kod = QStringLiteral("123456");
  ayar.anahtar = QStringLiteral("anahtar");
  vek::AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.kesifPortu = 0;
  h.arayuzAdresleri = [] { return QStringList{}; };
  vek::AnaEkranState s(std::move(h));
  s.baslat();
  const QByteArray girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
  for (const QByteArray& satir : girdi.split('\n')) {
    const auto cevap = vek::jsonCoz(std::string_view(satir.constData(), satir.size()));
    if (cevap && cevap->is_object()) s.sahiplikUygula(*cevap);
    saat.ilerle(1000);
    (void)s.olmasiGereken();
    (void)s.ekranTanimi();
  }
  return 0;
}
