// Writes a settings file signed as the client on this machine signs it, for the tests
// that start the real client with a given record.
// ayar_imzala SUPPORT_DIR '{"kod":"123456","kapaliBitis":"2030-01-01T00:00:00.000",...}'
#include "app/core/ayar.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  if (argc < 3) {
    std::fputs("kullanım: ayar_imzala DESTEK_KLASORU JSON\n", stderr);
    return 2;
  }
  const auto j = vek::jsonCoz(argv[2]);
  if (!j || !j->is_object()) {
    std::fputs("JSON nesnesi değil\n", stderr);
    return 2;
  }
  vek::AyarOrtami ortam;
  ortam.destekKlasoru = QString::fromLocal8Bit(argv[1]);
  ortam.makineAdi = QSysInfo::machineHostName();
  vek::Ayar a(ortam);
  a.kasaAdres = vek::metinBicimi(*j, "kasaAdres");
  a.kod = vek::metinBicimi(*j, "kod");
  a.pc = vek::bayrak(*j, "pc");
  a.salon = vek::metinBicimi(*j, "salon");
  a.anahtar = vek::metinBicimi(*j, "anahtar");
  a.kapaliBitis = vek::IsoZaman::coz(vek::metinBicimi(*j, "kapaliBitis"));
  a.yaz();
  return 0;
}
