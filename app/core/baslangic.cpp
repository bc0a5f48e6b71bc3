#include "baslangic.h"

#include "guvenli_dosya.h"
#include "saat.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace vek {

Baslangic::Baslangic() = default;
namespace {
// A copy that holds the port but finds the folder locked waits this long for the copy
// that ran without the port to find it and end (its retry comes every 2 s).
constexpr std::int64_t kKilitAraligiMs = 250;
constexpr int kKilitDenemesi = 20;
}  // namespace

Baslangic::~Baslangic() { klasoruBirak(); }

void Baslangic::klasoruBirak() {
  if (klasorKilidi_ >= 0) ::close(klasorKilidi_);
  klasorKilidi_ = -1;
}

bool Baslangic::klasoruKilitle() {
  if (klasorKilidi_ >= 0) return true;
  const QString klasor = a_.ortam.destekKlasoru;
  if (klasor.isEmpty()) return true;
  if (!QDir(klasor).exists()) {
    if (!QDir().mkpath(klasor)) return true;  // the settings store says what is wrong
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // A lock that cannot be had for another reason must not keep the seat away.
  return guvenliDosya::kilitle(klasor + QStringLiteral("/.tek-kopya"), &klasorKilidi_) !=
         guvenliDosya::Kilit::baskasinda;
}

void Baslangic::calistir(const BaslangicAyarlari& a, Bitti bitti) {
  Q_ASSERT(a.saat);
  a_ = a;
  bitti_ = std::move(bitti);
  kilitBekle_.saatAyarla(a.saat);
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
  if (!klasoruKilitle()) {
    // Another copy runs from this folder without the port (a squatter had it). Beside
    // it without the port too: end, touching nothing. Holding the port: this copy wins,
    // so wait for that one to find it and end.
    if (!neden.isEmpty() || ++kilitDenemesi_ > kKilitDenemesi) {
      bitti_(std::nullopt);
      return;
    }
    kilitBekle_.birKez(kKilitAraligiMs, [this, neden] { devam(neden); });
    return;
  }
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
        [this] {
          // The winner waits for this folder.
          klasoruBirak();
          if (a_.kopyaBulununca) a_.kopyaBulununca();
        });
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
