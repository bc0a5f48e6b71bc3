/*
 * Loads pictures by address and keeps them decoded within a memory bound. The first gorsel call
 * for an address starts a request; its answer is decoded on a pool thread, and cozuldu stores the
 * result back on the object's thread and emits degisti. Each load carries a number, so a result
 * that arrives after yalnizBunlar dropped its entry is ignored.
 */
#include "reklam_gorselleri.h"

#include <QBuffer>
#include <QImageReader>

namespace vek {

ReklamGorselleri::ReklamGorselleri(Saat& saat, BulutAyari ayar, QObject* ebeveyn)
    : QObject(ebeveyn), saat_(saat), ayar_(std::move(ayar)) {
  havuz_.setMaxThreadCount(1);
}

// A decode still running posts its result to this object: it must have finished first.
ReklamGorselleri::~ReklamGorselleri() {
  // Drops decodes that have not started, so the wait covers at most the running one.
  havuz_.clear();
  havuz_.waitForDone();
}

QImage ReklamGorselleri::coz(const QByteArray& veri, const QSize& kutu) {
  QBuffer tampon;
  tampon.setData(veri);
  if (!tampon.open(QIODevice::ReadOnly)) return {};
  const QByteArray bicim = QImageReader::imageFormat(&tampon);
  if (bicim != "png" && bicim != "jpeg" && bicim != "webp" && bicim != "gif") return {};
  tampon.seek(0);
  QImageReader okuyucu(&tampon, bicim);
  // Holds the reader to the format accepted above instead of letting it probe for others.
  okuyucu.setDecideFormatFromContent(false);
  okuyucu.setAllocationLimit(kCozmeSiniriMb);
  const QSize boyut = okuyucu.size();
  if (boyut.isValid() && kutu.isValid() &&
      (boyut.width() > kutu.width() || boyut.height() > kutu.height())) {
    // Only shrinks, never enlarges. A 4000x3 picture in a 400x300 box scales to 400x0, which
    // expandedTo raises to 400x1.
    okuyucu.setScaledSize(boyut.scaled(kutu, Qt::KeepAspectRatio).expandedTo({1, 1}));
  }
  QImage resim = okuyucu.read();
  // Ready for painting as it is kept.
  if (!resim.isNull() && resim.format() != QImage::Format_ARGB32_Premultiplied &&
      resim.format() != QImage::Format_RGB32) {
    resim = resim.convertToFormat(resim.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
  }
  return resim;
}

// A null image means still loading; none means no picture can be had. The limits stop new loads
// only, so known addresses are still answered.
std::optional<QImage> ReklamGorselleri::gorsel(const QString& adres) {
  if (!adres.startsWith(QStringLiteral("https://"))) return std::nullopt;
  auto it = kayitlar_.find(adres);
  if (it == kayitlar_.end()) {
    if (kayitlar_.size() >= kEnFazlaKayit || bellek_ >= kEnFazlaBellek) return std::nullopt;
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
  // If an address is dropped during load 1 and asked for again as load 2, the late result of 1 no
  // longer matches.
  kayit.nesil = ++nesil_;
  kayit.istek = BulutIstegi::gonder(
      this, saat_, ayar_, std::move(tanim),
      [this, adres, nesil = kayit.nesil](const BulutYaniti& y) {
        auto it = kayitlar_.find(adres);
        if (it == kayitlar_.end() || it->nesil != nesil) return;  // forgotten meanwhile
        it->istek = nullptr;
        if (y.agHatasi || y.durum != 200) return cozuldu(adres, nesil, QImage());
        // Decoding a large picture takes long enough to be seen on the lock screen.
        havuz_.start([this, adres, nesil, veri = y.govde, kutu = kutu_, cozucu = cozucu_] {
          // Works on captured copies; the object's entries are touched only in the queued call.
          QImage resim = cozucu(veri, kutu);
          QMetaObject::invokeMethod(
              this,
              [this, adres, nesil, resim = std::move(resim)]() mutable {
                cozuldu(adres, nesil, std::move(resim));
              },
              Qt::QueuedConnection);
        });
      });
}

void ReklamGorselleri::cozuldu(const QString& adres, int nesil, QImage resim) {
  auto it = kayitlar_.find(adres);
  if (it == kayitlar_.end() || it->nesil != nesil) return;
  // A picture that would pass the memory bound is not kept: its text shows instead.
  if (!resim.isNull() && bellek_ + resim.sizeInBytes() > kEnFazlaBellek) resim = QImage();
  it->durum = resim.isNull() ? Durum::hata : Durum::hazir;
  // Counts decoded bytes: 1000x500 at 4 bytes a pixel adds 2,000,000. A failed picture adds 0.
  bellek_ += resim.sizeInBytes();
  it->resim = std::move(resim);
  // Comes last, since a slot may erase this entry and invalidate the iterator.
  emit degisti(adres);
}

void ReklamGorselleri::yalnizBunlar(const QSet<QString>& adresler) {
  for (auto it = kayitlar_.begin(); it != kayitlar_.end();) {
    // Failed entries go even when still wanted, so the next gorsel call tries them again.
    if (adresler.contains(it.key()) && it->durum != Durum::hata) {
      ++it;
      continue;
    }
    delete it->istek.data();  // cancels a load still running
    bellek_ -= it->resim.sizeInBytes();
    it = kayitlar_.erase(it);
  }
}

ReklamGorselleri::Bulucu ReklamGorselleri::bulucu() {
  // The finder may outlive this object; it then answers none.
  return [ben = QPointer<ReklamGorselleri>(this)](const QString& adres) -> std::optional<QImage> {
    if (!ben) return std::nullopt;
    return ben->gorsel(adres);
  };
}

}  // namespace vek
