#include "reklam_gorselleri.h"

#include <QBuffer>
#include <QImageReader>

namespace vek {

namespace {

constexpr int kCozmeSiniriMb = 64;  // a small file may still claim a huge picture

QImage resimCoz(const QByteArray& veri) {
  QBuffer tampon;
  tampon.setData(veri);
  tampon.open(QIODevice::ReadOnly);
  QImageReader okuyucu(&tampon);
  okuyucu.setAllocationLimit(kCozmeSiniriMb);
  return okuyucu.read();
}

}  // namespace

ReklamGorselleri::ReklamGorselleri(Saat& saat, BulutAyari ayar, QObject* ebeveyn)
    : QObject(ebeveyn), saat_(saat), ayar_(std::move(ayar)) {}

std::optional<QImage> ReklamGorselleri::gorsel(const QString& adres) {
  if (!adres.startsWith(QStringLiteral("https://"))) return std::nullopt;
  auto it = kayitlar_.find(adres);
  if (it == kayitlar_.end()) {
    if (kayitlar_.size() >= kEnFazlaKayit) return std::nullopt;
    yukle(adres);
    return QImage();
  }
  switch (it->durum) {
    case Durum::yukleniyor:
      return QImage();
    case Durum::hazir:
      return it->resim;
    case Durum::hata:
      break;
  }
  return std::nullopt;
}

void ReklamGorselleri::yukle(const QString& adres) {
  BulutIstekTanimi tanim;
  tanim.adres = QUrl(adres);
  tanim.enFazlaGovde = kEnFazlaGorsel;
  Kayit& kayit = kayitlar_[adres];
  kayit.istek = BulutIstegi::gonder(this, saat_, ayar_, std::move(tanim),
                                    [this, adres](const BulutYaniti& y) {
                                      auto it = kayitlar_.find(adres);
                                      if (it == kayitlar_.end()) return;  // forgotten meanwhile
                                      QImage resim;
                                      if (!y.agHatasi && y.durum == 200) resim = resimCoz(y.govde);
                                      it->durum = resim.isNull() ? Durum::hata : Durum::hazir;
                                      it->resim = std::move(resim);
                                      it->istek = nullptr;
                                      emit degisti(adres);
                                    });
}

void ReklamGorselleri::yalnizBunlar(const QSet<QString>& adresler) {
  for (auto it = kayitlar_.begin(); it != kayitlar_.end();) {
    if (adresler.contains(it.key()) && it->durum != Durum::hata) {
      ++it;
      continue;
    }
    delete it->istek.data();  // cancels a load still running
    it = kayitlar_.erase(it);
  }
}

ReklamGorselleri::Bulucu ReklamGorselleri::bulucu() {
  return [ben = QPointer<ReklamGorselleri>(this)](const QString& adres) -> std::optional<QImage> {
    if (!ben) return std::nullopt;
    return ben->gorsel(adres);
  };
}

}  // namespace vek
