#include "baslangic.h"

#include "saat.h"

namespace vek {

Baslangic::Baslangic() = default;
Baslangic::~Baslangic() = default;

void Baslangic::calistir(const BaslangicAyarlari& a, Bitti bitti) {
  Q_ASSERT(a.saat);
  a_ = a;
  bitti_ = std::move(bitti);
  tekil_ = std::make_unique<TekilKopya>(
      TekilKopya::Ayarlari{a.tekilPort, a.selamSiniriMs, a.tekilYenidenMs, a.kullanici,
                           a.dinleyenSahipleri},
      *a.saat);
  if (tekil_->al()) {
    devam({});
    return;
  }
  tekil_->sor([this](TekilKopya::Sahip sahip) {
    switch (sahip) {
      case TekilKopya::Sahip::kopya:
        // Another copy holds the seat: end quietly, touching nothing.
        bitti_(std::nullopt);
        return;
      case TekilKopya::Sahip::bos:
        // It ended meanwhile.
        devam(tekil_->al() ? QString() : QStringLiteral("tarvento VEK selamı gelmedi"));
        return;
      case TekilKopya::Sahip::baskasi:
        devam(QStringLiteral("tarvento VEK selamı gelmedi"));
        return;
      case TekilKopya::Sahip::taklit:
        // Anyone can greet; a copy of the client listens from this account.
        devam(QStringLiteral("selam geldi ama dinleyen soketin bu hesabın olduğu doğrulanamadı"));
        return;
    }
  });
}

void Baslangic::devam(const QString& neden) {
  Ayar ayar = Ayar::oku(a_.ortam);

  if (!neden.isEmpty()) {
    // Without the port the seat still runs: another program must not keep it away.
    const QString port = QStringLiteral("127.0.0.1:%1").arg(tekil_->port());
    ayar.gunluk(QStringLiteral("tekil kopya portu ") + port +
                QStringLiteral(" başka bir program tarafından tutuluyor (") + neden +
                QStringLiteral("); port 2 saniyede bir yeniden denenecek"));
    tekil_->israrEt(
        [gunlukcu = ayar, port] {
          gunlukcu.gunluk(QStringLiteral("tekil kopya portu ") + port + QStringLiteral(" alındı"));
        },
        a_.kopyaBulununca);
  }

  if (ayar.kapaliBitis) {
    const QDateTime simdi = a_.saat->simdi();
    const QDateTime& bitis = ayar.kapaliBitis->an;
    if (simdi < bitis && simdi.msecsTo(bitis) <= kEnUzunKapaliMs) {
      bitti_(std::nullopt);
      return;
    }
    if (simdi < bitis) {
      ayar.gunluk(QStringLiteral("kapalı kalma süresinin sonu 30 dakikadan ileride (") +
                  ayar.kapaliBitis->metin() +
                  QStringLiteral("): geçersiz sayıldı, silindi; bilgisayarın saati geri "
                                 "alınmış olabilir"));
    }
    ayar.kapaliBitis.reset();
    ayar.yaz();
  }

  if (a_.izlemeBaslat) a_.izlemeBaslat(ayar);
  if (a_.kimlikOku) a_.kimlikOku(ayar);

  if (ayar.anahtar.isEmpty() && a_.yeniAnahtar) {
    ayar.anahtar = a_.yeniAnahtar();
    ayar.yaz();
  }

  if (a_.reklamlarBaslat) a_.reklamlarBaslat(ayar);
  bitti_(std::move(ayar));
}

}  // namespace vek
