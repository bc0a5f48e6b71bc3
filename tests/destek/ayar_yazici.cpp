// Writes settings over and over until killed: two large records in turn, so that a
// kill lands in the middle of a write most of the time.
#include "app/core/ayar.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  if (argc < 4) return 2;
  vek::AyarOrtami ortam;
  ortam.destekKlasoru = QString::fromLocal8Bit(argv[1]);
  ortam.makineAdi = QString::fromLocal8Bit(argv[2]);
  const long tekrar = std::atol(argv[3]);
  vek::Ayar ayar(ortam);
  ayar.kod = QStringLiteral("123456");
  for (long i = 0; i < tekrar; ++i) {
    ayar.salon = QString(300000, i % 2 == 0 ? u'A' : u'B');
    ayar.yaz();
    if (i == 0) {
      std::puts("hazir");
      std::fflush(stdout);
    }
  }
  return 0;
}
