#pragma once
// A controller for the fuzz targets: paired, started, on a manual clock, with no
// settings folder (writes and log lines go nowhere) and no network interfaces.
#include "app/controller/ana_ekran_state.h"
#include "tests/destek/manuel_saat.h"

#include <QCoreApplication>

#include <memory>

namespace vek::fuzz {

inline void uygulama() {
  static int argc = 1;
  static char ad[] = "fuzz";
  static char* argv[] = {ad, nullptr};
  static QCoreApplication* u = new QCoreApplication(argc, argv);
  (void)u;
}

struct Denetleyici {
  test::ManuelSaat saat;
  Ayar ayar;
  std::unique_ptr<AnaEkranState> s;

  Denetleyici() {
    uygulama();
    ayar.kod = QStringLiteral("123456");
    ayar.anahtar = QStringLiteral("anahtar");
    AnaEkranHizmetleri h;
    h.ayar = &ayar;
    h.saat = &saat;
    h.kesifPortu = 0;
    h.arayuzAdresleri = [] { return QStringList{}; };
    s = std::make_unique<AnaEkranState>(std::move(h));
    s->baslat();
  }
};

}  // namespace vek::fuzz
