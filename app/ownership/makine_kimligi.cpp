#include "makine_kimligi.h"

#include "app/core/ayar.h"
#include "app/core/ayikla.h"
#include "app/core/guvenli_dosya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <set>

namespace vek {

void QtKomutCalistirici::calistir(const QString& program, const QStringList& argumanlar,
                                  std::function<void(Sonuc)> bitti) {
  auto* surec = new QProcess();
  surec->setProgram(program);
  surec->setArguments(argumanlar);
  auto sonuc = std::make_shared<std::function<void(Sonuc)>>(std::move(bitti));
  auto cevapla = [sonuc](Sonuc s) {
    if (!*sonuc) return;
    auto b = std::move(*sonuc);
    *sonuc = nullptr;
    b(std::move(s));
  };
  QObject::connect(surec, &QProcess::errorOccurred, surec,
                   [surec, cevapla](QProcess::ProcessError e) {
                     if (e != QProcess::FailedToStart) return;
                     cevapla({{}, surec->errorString()});
                     surec->deleteLater();
                   });
  QObject::connect(surec, &QProcess::finished, surec, [surec, cevapla](int, QProcess::ExitStatus) {
    cevapla({surec->readAllStandardOutput(), {}});
    surec->deleteLater();
  });
  auto* sinir = new QTimer(surec);
  sinir->setSingleShot(true);
  QObject::connect(sinir, &QTimer::timeout, surec, [surec, cevapla] {
    ayikla(QStringLiteral("[vek] komut süresinde bitmedi, durduruldu: ") + surec->program());
    cevapla({surec->readAllStandardOutput(), {}});
    surec->kill();  // its end deletes it
  });
  sinir->start(sinirMs_);
  surec->start(QIODevice::ReadOnly);
}

namespace {

QString ilkEslesme(const QByteArray& cikti, const QString& anahtar) {
  const QRegularExpression desen(QStringLiteral("\"") + anahtar +
                                 QStringLiteral("\" = \"([^\"]+)\""));
  return desen.match(QString::fromUtf8(cikti)).captured(1);
}

// The steps run one after another; a command that cannot be started ends the
// reading with what was gathered so far.
struct MacOkuma : std::enable_shared_from_this<MacOkuma> {
  KomutCalistirici* komutlar;
  DonanimBilgisi b;
  std::function<void(DonanimBilgisi)> bitti;

  void calistir(const QString& program, const QStringList& arg,
                std::function<void(const QByteArray&)> isle, std::function<void()> sonraki) {
    auto ben = shared_from_this();
    komutlar->calistir(program, arg, [ben, isle, sonraki](KomutCalistirici::Sonuc s) {
      if (!s.hata.isEmpty()) {
        ben->b.hata = s.hata;
        return ben->bitti(ben->b);
      }
      isle(s.cikti);
      sonraki();
    });
  }
};

QString dosya(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.read(1 << 20)).trimmed();
}

}  // namespace

void MacDonanimKaynagi::oku(std::function<void(DonanimBilgisi)> bitti) {
  auto o = std::make_shared<MacOkuma>();
  o->komutlar = &komutlar_;
  o->bitti = std::move(bitti);
  MacOkuma* p = o.get();
  p->calistir(
      QStringLiteral("ioreg"), {"-rd1", "-c", "IOPlatformExpertDevice"},
      [p](const QByteArray& c) {
        p->b.uuid = ilkEslesme(c, QStringLiteral("IOPlatformUUID"));
        p->b.seri = ilkEslesme(c, QStringLiteral("IOPlatformSerialNumber"));
        p->b.uretici = QStringLiteral("apple");
        p->b.ilkOkundu = true;
      },
      [p] {
        p->calistir(
            QStringLiteral("sysctl"), {"-n", "machdep.cpu.brand_string"},
            [p](const QByteArray& c) { p->b.islemci = QString::fromUtf8(c).trimmed(); },
            [p] {
              p->calistir(
                  QStringLiteral("sysctl"), {"-n", "hw.memsize"},
                  [p](const QByteArray& c) { p->b.bellek = QString::fromUtf8(c).trimmed(); },
                  [p] {
                    p->calistir(
                        QStringLiteral("system_profiler"), {"SPDisplaysDataType"},
                        [p](const QByteArray& c) {
                          static const QRegularExpression desen(
                              QStringLiteral("Chipset Model: (.+)"));
                          auto it = desen.globalMatch(QString::fromUtf8(c));
                          while (it.hasNext()) p->b.ekranKartlari << it.next().captured(1).trimmed();
                        },
                        [p] { p->bitti(p->b); });
                  });
            });
      });
}

LinuxDonanimKaynagi::LinuxDonanimKaynagi(QString kok, QString kimlikDosyasi)
    : kok_(std::move(kok)), kimlikDosyasi_(std::move(kimlikDosyasi)) {
  if (kimlikDosyasi_.isEmpty()) kimlikDosyasi_ = kok_ + QLatin1String(kKimlikDosyasi);
}

void LinuxDonanimKaynagi::oku(std::function<void(DonanimBilgisi)> bitti) {
  DonanimBilgisi b;
  const QString dmi = kok_ + QStringLiteral("/sys/class/dmi/id/");
  b.seri = dosya(dmi + QStringLiteral("product_serial"));
  b.uuid = dosya(dmi + QStringLiteral("product_uuid"));
  if (b.seri.isEmpty() || b.uuid.isEmpty()) {
    // Written by root before the client starts; opened so that nothing put in its place
    // can hold the reading.
    const auto metin = guvenliDosya::oku(kimlikDosyasi_, kKimlikSiniri);
    for (const QByteArray& satir : metin.value_or(QByteArray()).split('\n')) {
      const qsizetype esit = satir.indexOf('=');
      if (esit < 0) continue;
      const QByteArray ad = satir.left(esit).trimmed();
      const QString deger = QString::fromUtf8(satir.mid(esit + 1)).trimmed();
      if (ad == "seri" && b.seri.isEmpty()) b.seri = deger;
      if (ad == "uuid" && b.uuid.isEmpty()) b.uuid = deger;
    }
  }
  b.uretici = dosya(dmi + QStringLiteral("sys_vendor")).toLower();
  b.ilkOkundu = !b.uretici.isEmpty();
  b.yedek = dosya(kok_ + QStringLiteral("/etc/machine-id"));

  static const QRegularExpression islemci(QStringLiteral("^model name\\s*:\\s*(.+)$"),
                                          QRegularExpression::MultilineOption);
  b.islemci = islemci.match(dosya(kok_ + QStringLiteral("/proc/cpuinfo"))).captured(1).trimmed();
  static const QRegularExpression bellek(QStringLiteral("^MemTotal:\\s*(\\d+)\\s*kB"),
                                         QRegularExpression::MultilineOption);
  const auto m = bellek.match(dosya(kok_ + QStringLiteral("/proc/meminfo")));
  if (m.hasMatch()) b.bellek = QString::number(m.captured(1).toLongLong() * 1024);

  // Graphics: the driver and PCI id of every card (names would need a PCI database).
  const QDir drm(kok_ + QStringLiteral("/sys/class/drm"));
  for (const QString& kart : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System,
                                           QDir::Name)) {
    if (kart.contains(u'-')) continue;  // connectors, not cards
    const QString aygit = drm.filePath(kart) + QStringLiteral("/device/");
    const QString uevent = dosya(aygit + QStringLiteral("uevent"));
    static const QRegularExpression surucu(QStringLiteral("^DRIVER=(.+)$"),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression pci(QStringLiteral("^PCI_ID=(.+)$"),
                                        QRegularExpression::MultilineOption);
    const QString ad = surucu.match(uevent).captured(1).trimmed();
    const QString kimlik = pci.match(uevent).captured(1).trimmed().toLower();
    if (ad.isEmpty() && kimlik.isEmpty()) continue;
    b.ekranKartlari << (kimlik.isEmpty() ? ad : ad + QStringLiteral(" (") + kimlik + u')');
  }
  bitti(std::move(b));
}

std::unique_ptr<DonanimKaynagi> MakineKimligi::platformKaynagi(KomutCalistirici& komutlar) {
#ifdef Q_OS_MACOS
  return std::make_unique<MacDonanimKaynagi>(komutlar);
#else
  Q_UNUSED(komutlar);
  return std::make_unique<LinuxDonanimKaynagi>();
#endif
}

MakineKimligi::MakineKimligi(std::unique_ptr<DonanimKaynagi> kaynak, Ayar* gunluk,
                             QString makineAdi)
    : kaynak_(std::move(kaynak)), gunluk_(gunluk), makineAdi_(std::move(makineAdi)) {}

MakineKimligi::~MakineKimligi() { *canli_ = false; }

void MakineKimligi::oku(std::function<void()> bitti) {
  if (okundu_) {
    if (bitti) bitti();
    return;
  }
  if (bitti) bekleyenler_.push_back(std::move(bitti));
  if (basladi_) return;
  basladi_ = true;
  std::weak_ptr<bool> canli = canli_;
  kaynak_->oku([this, canli](DonanimBilgisi b) {
    if (!canli.expired()) tamamla(std::move(b));
  });
}

std::optional<QString> MakineKimligi::hamKimlik(const QString& seri, const QString& uretici,
                                                const QString& uuid, const QString& yedek) {
  static const std::set<QString> kotuSeri = {
      "", "default string", "to be filled by o.e.m.", "none", "0", "n/a", "na",
      "system serial number", "base board serial number", "123456789", "0123456789",
      "not applicable", "not specified", "serial"};
  static const std::set<QString> kotuUuid = {"", "ffffffff-ffff-ffff-ffff-ffffffffffff",
                                             "00000000-0000-0000-0000-000000000000",
                                             "03000200-0400-0500-0006-000700080009"};
  static const QRegularExpression sifirlar(QStringLiteral("^0+$"));
  const QString s = seri.trimmed();
  if (!kotuSeri.count(s.toLower()) && !sifirlar.match(s).hasMatch()) {
    return QStringLiteral("S:") + uretici.trimmed().toLower() + u'|' + s;
  }
  const QString u = uuid.trimmed().toLower();
  if (!kotuUuid.count(u)) return QStringLiteral("U:") + u;
  const QString y = yedek.trimmed().toLower();
  if (!y.isEmpty()) return QStringLiteral("G:") + y;
  return std::nullopt;
}

QString MakineKimligi::kimlikYap(const QString& ham) {
  return QString::fromLatin1(
      QCryptographicHash::hash((QStringLiteral("tarvento-kesu|") + ham).toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(32));
}

std::int64_t MakineKimligi::ramGb(const QString& bayt) {
  bool tamam = false;
  const qlonglong b = bayt.toLongLong(&tamam);
  if (!tamam || b < 1) return 0;
  return std::llround(static_cast<double>(b) / 1073741824.0);
}

void MakineKimligi::tamamla(DonanimBilgisi b) {
  if (!b.hata.isEmpty() && gunluk_) {
    gunluk_->gunluk(QStringLiteral("makine kimliği okunamadı: ") + b.hata);
  }
  const auto ham = hamKimlik(b.seri, b.uretici, b.uuid, b.yedek);
  kimlik = ham ? kimlikYap(*ham) : QString();
  Json o = Json::object();
  o["islemci"] = utf8(b.islemci);
  o["ekranKarti"] = utf8(b.ekranKartlari.join(QStringLiteral(" / ")));
  o["ram"] = ramGb(b.bellek);
  o["anakart"] = b.ilkOkundu ? utf8(b.uretici) : std::string();
  o["cihazAdi"] = utf8(makineAdi_);
  ozellik = std::move(o);
  if (kimlik.isEmpty() && gunluk_) {
    gunluk_->gunluk(QStringLiteral("makine kimliği bulunamadı; KESU eşleştirmesi yapılamaz"));
  }
  okundu_ = true;
  auto bekleyenler = std::move(bekleyenler_);
  bekleyenler_.clear();
  for (auto& f : bekleyenler) f();
}

}  // namespace vek
