#include "linux_temizlik.h"

#include "app/core/ayikla.h"
#include "app/core/guvenli_dosya.h"

#include <QProcess>
#include <QTimer>

namespace vek {

namespace {
constexpr qint64 kEnBuyukSonuc = 4096;
}  // namespace

LinuxTemizlik::Ortam LinuxTemizlik::varsayilan() {
  Ortam o;
  o.masa = qEnvironmentVariable("VEK_MASA");
  return o;
}

LinuxTemizlik::LinuxTemizlik(Ortam ortam) : ortam_(std::move(ortam)) {}

// A clean-up still under way must not answer into an object that is gone.
LinuxTemizlik::~LinuxTemizlik() {
  for (QProcess* p : surecler_->findChildren<QProcess*>()) p->disconnect();
}

QString LinuxTemizlik::kacis(const QString& ad) {
  QString sonuc;
  const QByteArray baytlar = ad.toUtf8();
  for (qsizetype i = 0; i < baytlar.size(); ++i) {
    const char c = baytlar[i];
    const bool duz = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == ':' || (c == '.' && i > 0);
    if (duz) {
      sonuc += QLatin1Char(c);
    } else if (c == '/') {
      sonuc += u'-';
    } else {
      sonuc += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
  }
  return sonuc;
}

std::optional<OturumTemizligi::Sonuc> LinuxTemizlik::sonucCoz(const QByteArray& metin) {
  std::optional<int> biten, oldurulen;
  for (const QByteArray& satir : metin.split('\n')) {
    const QList<QByteArray> alanlar = satir.trimmed().split(' ');
    if (alanlar.size() != 2) continue;
    bool tamam = false;
    const int n = alanlar[1].toInt(&tamam);
    if (!tamam || n < 0) continue;
    if (alanlar[0] == "biten") biten = n;
    if (alanlar[0] == "oldurulen") oldurulen = n;
  }
  if (!biten || !oldurulen) return std::nullopt;
  return Sonuc{*biten, *oldurulen, {}};
}

void LinuxTemizlik::temizle(std::function<void(Sonuc)> bitti) {
  if (ortam_.masa.isEmpty()) {
    if (bitti) bitti({});
    return;
  }
  const QString birim =
      QStringLiteral("tarvento-vek-temizlik@") + kacis(ortam_.masa) + QStringLiteral(".service");
  const QString dosya = ortam_.klasor + u'/' + ortam_.masa + QStringLiteral(".temizlik");
  auto* surec = new QProcess(surecler_.get());
  surec->setProgram(ortam_.systemctl);
  surec->setArguments({QStringLiteral("--no-ask-password"), QStringLiteral("start"), birim});
  surec->setStandardInputFile(QProcess::nullDevice());
  surec->setProcessChannelMode(QProcess::MergedChannels);
  auto cevap = std::make_shared<std::function<void(Sonuc)>>(std::move(bitti));
  // Answered once.
  auto bitir = [surec, cevap, birim](Sonuc s) {
    if (!*cevap) return;
    auto b = std::move(*cevap);
    *cevap = nullptr;
    if (!s.hata.isEmpty()) ayikla(QStringLiteral("[vek] ") + birim + QStringLiteral(": ") + s.hata);
    b(std::move(s));
    surec->deleteLater();
  };
  const auto hata = [](const QString& metin) {
    Sonuc s;
    s.hata = metin;
    return s;
  };
  QObject::connect(surec, &QProcess::finished, surec,
                   [surec, bitir, hata, dosya](int kod, QProcess::ExitStatus durum) {
                     if (durum != QProcess::NormalExit)
                       return bitir(hata(QStringLiteral("systemctl çöktü")));
                     if (kod != 0) {
                       const QString cikti =
                           QString::fromLocal8Bit(surec->readAll().left(300)).simplified();
                       return bitir(hata(QStringLiteral("çıkış kodu %1: %2").arg(kod).arg(cikti)));
                     }
                     QString neden;
                     const auto metin = guvenliDosya::oku(dosya, kEnBuyukSonuc, &neden);
                     if (!metin) return bitir(hata(QStringLiteral("sonuç okunamadı: ") + neden));
                     const auto s = sonucCoz(*metin);
                     bitir(s ? *s : hata(QStringLiteral("sonuç anlaşılmadı")));
                   });
  QObject::connect(surec, &QProcess::errorOccurred, surec,
                   [surec, bitir, hata](QProcess::ProcessError e) {
                     if (e == QProcess::FailedToStart)
                       bitir(hata(QStringLiteral("başlatılamadı: ") + surec->errorString()));
                   });
  auto* sinir = new QTimer(surec);
  sinir->setSingleShot(true);
  QObject::connect(sinir, &QTimer::timeout, surec, [surec, bitir, hata] {
    bitir(hata(QStringLiteral("systemctl süresinde bitmedi")));
    surec->kill();
  });
  sinir->start(ortam_.sinirMs);
  surec->start(QIODevice::ReadOnly);
}

}  // namespace vek
