// Frames from a cashier that may send anything: each line of the input is one
// frame; the clock then runs a few steps so that the derived values are used.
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
  vek::AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.kesifPortu = 0;
  h.arayuzAdresleri = [] { return QStringList{}; };
  vek::AnaEkranState s(std::move(h));
  s.baslat();
  const QByteArray girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
  for (const QByteArray& satir : girdi.split('\n')) {
    s.mesaj(QString::fromUtf8(satir));
    saat.ilerle(700);
  }
  saat.ilerle(30'000);
  (void)s.oturum.kalan();
  (void)s.oturum.gecen();
  (void)s.olmasiGereken();
  return 0;
}
