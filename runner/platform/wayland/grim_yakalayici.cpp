#include "grim_yakalayici.h"

#include "app/core/ayikla.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vek::wayland {

namespace {
constexpr int kKalite = 70;        // as the X11 frames
constexpr int kEnUzunMs = 5000;    // a frame that takes longer is given up
constexpr int kEnBuyukBayt = 64 << 20;

// The raw picture as the cashier's JPEG, off the UI thread.
std::optional<QString> jpegYap(const QByteArray& ppm, int genislik, QString* hata) {
  QImage resim;
  if (!resim.loadFromData(ppm, "PPM")) {
    *hata = QStringLiteral("grim'in çıktısı resim değil");
    return std::nullopt;
  }
  if (resim.width() > genislik) resim = resim.scaledToWidth(genislik, Qt::SmoothTransformation);
  QByteArray jpg;
  QBuffer tampon(&jpg);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter yazici(&tampon, "jpeg");
  yazici.setQuality(kKalite);
  if (!yazici.write(resim)) {
    *hata = QStringLiteral("JPEG yazılamadı: ") + yazici.errorString();
    return std::nullopt;
  }
  return QString::fromLatin1(jpg.toBase64());
}
}  // namespace

GrimYakalayici::GrimYakalayici(QString program, std::function<int()> masaustuGenisligi,
                               QObject* ebeveyn)
    : QObject(ebeveyn),
      program_(std::move(program)),
      masaustuGenisligi_(std::move(masaustuGenisligi)) {}

GrimYakalayici::~GrimYakalayici() { kapat(); }

QStringList GrimYakalayici::argumanlar(int genislik, int masaustu) {
  const double olcek = masaustu > 0 ? std::min(1.0, double(genislik) / masaustu) : 1.0;
  // Raw pixels: Debian's grim writes no JPEG, and PNG would cost more than it saves.
  return {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-s"),
          QString::number(olcek, 'f', 4), QStringLiteral("-")};
}

void GrimYakalayici::yakala(int genislik, std::function<void(std::optional<QString>)> sonuc) {
  kapat();
  bekleyen_ = std::move(sonuc);
  if (program_.isEmpty()) {
    bitir(std::nullopt, QStringLiteral("grim yok (paket grim)"));
    return;
  }
  surec_ = new QProcess(this);
  QProcess* s = surec_;
  const quint64 no = ++istek_;
  connect(s, &QProcess::finished, this, [this, s, no, genislik](int kod, QProcess::ExitStatus durum) {
    if (s != surec_) return;
    surec_ = nullptr;
    s->deleteLater();
    const QByteArray ppm = s->readAllStandardOutput();
    if (durum == QProcess::NormalExit && kod == 0 && ppm.startsWith("P6") &&
        ppm.size() <= kEnBuyukBayt) {
      // Scaling and JPEG on a pool thread; the answer comes back to this one, if this
      // object is still there and nothing newer was asked for.
      QThreadPool::globalInstance()->start([ppm, genislik, no, geri = QPointer<GrimYakalayici>(this)] {
        QString hata;
        std::optional<QString> kare = jpegYap(ppm, genislik, &hata);
        QMetaObject::invokeMethod(
            qApp,
            [geri, no, kare = std::move(kare), hata] {
              if (geri && geri->istek_ == no) geri->bitir(kare, hata);
            },
            Qt::QueuedConnection);
      });
    } else {
      const QString neden = QString::fromUtf8(s->readAllStandardError()).trimmed().section('\n', 0, 0);
      bitir(std::nullopt, neden.isEmpty() ? QStringLiteral("grim %1 ile bitti").arg(kod) : neden);
    }
  });
  connect(s, &QProcess::errorOccurred, this, [this, s](QProcess::ProcessError hata) {
    if (hata != QProcess::FailedToStart || s != surec_) return;
    surec_ = nullptr;
    s->deleteLater();
    bitir(std::nullopt, QStringLiteral("grim başlatılamadı: ") + s->errorString());
  });
  QTimer::singleShot(kEnUzunMs, s, [this, s] {
    if (s != surec_) return;
    s->kill();  // finished reports it
  });
  s->setProcessChannelMode(QProcess::SeparateChannels);
  s->start(program_, argumanlar(genislik, masaustuGenisligi_ ? masaustuGenisligi_() : 0),
           QIODevice::ReadOnly);
}

void GrimYakalayici::kapat() {
  bekleyen_ = {};
  ++istek_;
  if (QProcess* s = std::exchange(surec_, nullptr)) {
    s->disconnect(this);
    s->kill();
    s->waitForFinished(1000);
    delete s;
  }
}

void GrimYakalayici::bitir(std::optional<QString> kare, const QString& hata) {
  if (!kare && hata != sonHata_) ayikla(QStringLiteral("[vek] ekran yakalanamadı: ") + hata);
  sonHata_ = kare ? QString() : hata;
  if (bekleyen_) std::exchange(bekleyen_, {})(std::move(kare));
}

}  // namespace vek::wayland
