#include "yetkili_denemeleri.h"

#include "app/core/ayar.h"
#include "app/core/ayikla.h"
#include "app/core/guvenli_dosya.h"
#include "app/core/json_yardim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vek {

namespace {

constexpr std::int64_t kDakikaMs = 60'000;
constexpr char kYanlisAnahtari[] = "yanlisDeneme";
constexpr char kBitisAnahtari[] = "yasakBitis";  // wall-clock end, ms since the epoch

}  // namespace

YetkiliDenemeleri::YetkiliDenemeleri(Saat& saat, QString dosya)
    : saat_(saat), dosya_(std::move(dosya)) {
  oku();
}

QString YetkiliDenemeleri::dosyaYolu(const Ayar& ayar) {
  const QString ayarDosyasi = ayar.ayarDosyasi();
  if (ayarDosyasi.isEmpty()) return {};
  return QFileInfo(ayarDosyasi).absolutePath() + QStringLiteral("/yetkili_denemeleri.json");
}

std::int64_t YetkiliDenemeleri::yasakSuresiMs(int yanlis) {
  if (yanlis < kYasakEsigi) return 0;
  return (std::int64_t{1} << std::min(yanlis - kYasakEsigi, 6)) * kDakikaMs;
}

std::optional<std::int64_t> YetkiliDenemeleri::kalanMs() const {
  const std::int64_t simdi = saat_.monotonMs();
  if (!yasakBitisMs_ || simdi >= *yasakBitisMs_) return std::nullopt;
  return *yasakBitisMs_ - simdi;
}

std::optional<QString> YetkiliDenemeleri::yasakMetni() const {
  const auto kalan = kalanMs();
  if (!kalan) return std::nullopt;
  return QStringLiteral("Çok fazla deneme yapıldı. %1 dakika sonra yeniden deneyin.")
      .arg(*kalan / kDakikaMs + 1);
}

void YetkiliDenemeleri::basarisiz() {
  yanlis_ = std::min(yanlis_ + 1, kEnCokDeneme);
  if (yanlis_ >= kYasakEsigi) yasakBitisMs_ = saat_.monotonMs() + yasakSuresiMs(yanlis_);
  yaz();
}

void YetkiliDenemeleri::basarili() {
  if (yanlis_ == 0 && !yasakBitisMs_) return;
  yanlis_ = 0;
  yasakBitisMs_.reset();
  yaz();
}

void YetkiliDenemeleri::oku() {
  if (dosya_.isEmpty()) return;
  const QFileInfo bilgi(dosya_);
  // Temporary files of a write that died half-way.
  for (const QString& ad : bilgi.dir().entryList({u'.' + bilgi.fileName() + QStringLiteral(".*")},
                                                 QDir::Files | QDir::Hidden)) {
    QFile::remove(bilgi.dir().filePath(ad));
  }
  if (!bilgi.exists() && !bilgi.isSymLink()) return;  // never written: nothing failed yet

  QString neden = QStringLiteral("bozuk");
  std::optional<std::int64_t> yanlis;
  std::optional<std::int64_t> bitis;
  bool bitisVar = false;
  const auto icerik = guvenliDosya::oku(dosya_, kDosyaSiniri + 1, &neden);
  if (icerik && icerik->size() <= kDosyaSiniri) {
    const auto nesne = jsonCoz(std::string_view(icerik->constData(), icerik->size()));
    if (nesne && nesne->is_object()) {
      yanlis = tamSayi(*nesne, kYanlisAnahtari);
      const auto it = nesne->find(kBitisAnahtari);
      bitisVar = it != nesne->end() && !it->is_null();
      if (bitisVar) bitis = tamSayi(*nesne, kBitisAnahtari);
    }
  }
  const bool gecerli = yanlis && *yanlis >= 0 && *yanlis <= kEnCokDeneme &&
                       (!bitisVar || (bitis && *yanlis >= kYasakEsigi));
  if (!gecerli) {
    ayikla(QStringLiteral("[vek] yetkili denemeleri okunamadı (") + neden + QStringLiteral("): ") +
           dosya_);
    yanlis_ = kYasakEsigi;
    yasakBitisMs_ = saat_.monotonMs() + yasakSuresiMs(yanlis_);
    yaz();
    return;
  }
  yanlis_ = static_cast<int>(*yanlis);
  if (!bitis) return;
  const std::int64_t kalanDuvar = doygunCikar(*bitis, saat_.simdi().toMSecsSinceEpoch());
  const std::int64_t kalan = std::clamp<std::int64_t>(kalanDuvar, 0, yasakSuresiMs(yanlis_));
  if (kalan > 0) yasakBitisMs_ = saat_.monotonMs() + kalan;
  // The clamped end is stored, so a later start does not clamp again from its own time.
  if (kalan != kalanDuvar) yaz();
}

void YetkiliDenemeleri::yaz() const {
  if (dosya_.isEmpty()) return;
  Json d = Json::object();
  d[kYanlisAnahtari] = yanlis_;
  if (const auto kalan = kalanMs()) {
    d[kBitisAnahtari] = saat_.simdi().toMSecsSinceEpoch() + *kalan;
  }
  if (!guvenliDosya::atomikYaz(dosya_, QByteArray::fromStdString(jsonYaz(d)))) {
    ayikla(QStringLiteral("[vek] yetkili denemeleri yazılamadı: ") + dosya_);
  }
}

}  // namespace vek
