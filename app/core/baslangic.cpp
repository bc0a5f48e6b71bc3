#include "baslangic.h"

#include "saat.h"

#include <QTcpServer>

namespace vek {

Baslangic::Baslangic() = default;
Baslangic::~Baslangic() = default;

std::optional<Ayar> Baslangic::calistir(const BaslangicAyarlari& a) {
  // Another copy holds the port: end quietly, touching nothing.
  tekil_ = std::make_unique<QTcpServer>();
  if (!tekil_->listen(QHostAddress::LocalHost, a.tekilPort)) {
    tekil_.reset();
    return std::nullopt;
  }

  Ayar ayar = Ayar::oku(a.ortam);

  if (ayar.kapaliBitis) {
    const QDateTime simdi = a.saat ? a.saat->simdi() : QDateTime::currentDateTime();
    if (simdi < ayar.kapaliBitis->an) return std::nullopt;
    ayar.kapaliBitis.reset();
    ayar.yaz();
  }

  if (a.izlemeBaslat) a.izlemeBaslat(ayar);
  if (a.kimlikOku) a.kimlikOku(ayar);

  if (ayar.anahtar.isEmpty() && a.yeniAnahtar) {
    ayar.anahtar = a.yeniAnahtar();
    ayar.yaz();
  }

  if (a.reklamlarBaslat) a.reklamlarBaslat(ayar);
  return ayar;
}

}  // namespace vek
