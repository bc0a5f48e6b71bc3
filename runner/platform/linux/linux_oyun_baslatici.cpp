#include "linux_oyun_baslatici.h"

#include "app/controller/platform/oyun_metni.h"
#include "app/core/ayikla.h"
#include "app/core/guvenli_dosya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace vek {

namespace {

using Tur = LinuxOyunBaslatici::Karar::Tur;

constexpr qsizetype kEnUzunYol = 4095;  // PATH_MAX without the closing zero
constexpr qint64 kEnBuyukVdf = 1 << 20;

// Characters a shell gives a meaning to. No shell is ever used, but a target holding
// one was written for a shell (or to fool one), so it is not started at all.
bool kabukKarakteriVar(const QString& s) {
  static const QString kOzel = QStringLiteral(";&|`$<>\\\"'*?[]{}()!#~");
  for (const QChar c : s) {
    if (c.category() == QChar::Other_Control || kOzel.contains(c)) return true;
  }
  return false;
}

// Library folders named in a libraryfolders.vdf: the "path" entries of today's format
// and the numbered entries of the older one. Only absolute paths count.
QStringList vdfYollari(const QString& dosya) {
  QFile f(dosya);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString metin = QString::fromUtf8(f.read(kEnBuyukVdf));
  static const QRegularExpression kGirdi(
      QStringLiteral(R"re("(?:path|\d+)"\s+"((?:[^"\\]|\\.)*)")re"));
  QStringList yollar;
  for (auto it = kGirdi.globalMatch(metin); it.hasNext();) {
    const QString ham = it.next().captured(1);
    QString yol;
    for (qsizetype i = 0; i < ham.size(); ++i) {
      if (ham[i] == u'\\' && i + 1 < ham.size()) ++i;
      yol += ham[i];
    }
    if (yol.startsWith(u'/')) yollar << yol;
  }
  return yollar;
}

// A target as it may stand in one debug line.
QString kisalt(const QString& s) {
  QString k = s.size() > 120 ? s.left(120) + QStringLiteral("…") : s;
  for (QChar& c : k) {
    if (c.category() == QChar::Other_Control) c = u'?';
  }
  return k;
}

}  // namespace

LinuxOyunBaslatici::Ortam LinuxOyunBaslatici::varsayilan() {
  const QString masa = qEnvironmentVariable("VEK_MASA");
  // systemd lists one folder per RuntimeDirectory= entry, the first is the client's.
  const QString calisma = qEnvironmentVariable("RUNTIME_DIRECTORY").section(u':', 0, 0);
  if (masa.isEmpty() || calisma.isEmpty()) return Ortam{QDir::homePath(), {}};
  Ortam o;
  o.masa = masa;
  o.istekKlasoru = calisma + QStringLiteral("/oyun");
  // $HOME is the client account's; the seat user's home is in the user database.
  if (const passwd* p = ::getpwnam(masa.toLocal8Bit().constData()); p && p->pw_dir) {
    o.ev = QFile::decodeName(p->pw_dir);
  }
  // A system unit's PATH leaves out where Debian puts Steam.
  o.aramaYollari = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
  o.aramaYollari << QStringLiteral("/usr/local/games") << QStringLiteral("/usr/games");
  return o;
}

LinuxOyunBaslatici::LinuxOyunBaslatici(Ortam ortam) : ortam_(std::move(ortam)) {}

// A start still under way must not answer into a launcher that is gone.
LinuxOyunBaslatici::~LinuxOyunBaslatici() {
  for (QProcess* p : surecler_->findChildren<QProcess*>()) p->disconnect();
}

bool LinuxOyunBaslatici::evOkunur() const {
  return !ortam_.ev.isEmpty() &&
         ::access(QFile::encodeName(ortam_.ev).constData(), R_OK | X_OK) == 0;
}

QStringList LinuxOyunBaslatici::steamKutuphaneleri() const {
  QStringList sonuc;
  QSet<QString> gorulen;
  const auto ekle = [&](const QString& klasor) {
    const QFileInfo fi(klasor);
    if (!fi.isDir() || gorulen.contains(fi.canonicalFilePath())) return;
    gorulen.insert(fi.canonicalFilePath());
    sonuc << klasor;
  };
  const QStringList kokler = {ortam_.ev + QStringLiteral("/.steam/steam"),
                              ortam_.ev + QStringLiteral("/.local/share/Steam")};
  for (const QString& kok : kokler) ekle(kok + QStringLiteral("/steamapps"));
  for (const QString& kok : kokler) {
    for (const QString& vdf : {kok + QStringLiteral("/steamapps/libraryfolders.vdf"),
                               kok + QStringLiteral("/config/libraryfolders.vdf")}) {
      for (const QString& yol : vdfYollari(vdf)) ekle(yol + QStringLiteral("/steamapps"));
    }
  }
  return sonuc;
}

LinuxOyunBaslatici::Karar LinuxOyunBaslatici::incele(const Json& oyun,
                                                     const QStringList& kutuphaneler) const {
  const QString kaynak = metinBicimi(oyun, "kaynak");
  const QString hedef = metinBicimi(oyun, "hedef").trimmed();
  Karar k;
  const auto sonuc = [&k](Tur tur, const QString& neden) {
    k.tur = tur;
    k.neden = neden;
    return k;
  };
  if (hedef.isEmpty()) return sonuc(Tur::eksik, QStringLiteral("hedef yok"));
  if (hedef.size() > kEnUzunYol) {
    return sonuc(Tur::hatali, QStringLiteral("hedef çok uzun (%1 karakter)").arg(hedef.size()));
  }
  if (kabukKarakteriVar(hedef))
    return sonuc(Tur::hatali, QStringLiteral("hedefte kabuk karakteri var"));

  if (kaynak == u"steam") {
    static const QRegularExpression kNumara(QStringLiteral("^[0-9]{1,10}$"));
    if (!kNumara.match(hedef).hasMatch()) {
      return sonuc(Tur::hatali, QStringLiteral("Steam oyun numarası sayı değil"));
    }
    const QString manifest = QStringLiteral("/appmanifest_") + hedef + QStringLiteral(".acf");
    bool var = false;
    for (const QString& kutuphane : kutuphaneler) {
      if (QFileInfo(kutuphane + manifest).isFile()) {
        var = true;
        break;
      }
    }
    const QString adres = QStringLiteral("steam://rungameid/") + hedef;
    if (!var && !evOkunur()) {
      // The seat user's home is closed to the client's account: its libraries cannot be
      // seen, so Steam decides (it offers to install a game it does not have).
      k.program = QStandardPaths::findExecutable(QStringLiteral("steam"), ortam_.aramaYollari);
      if (k.program.isEmpty()) return sonuc(Tur::yok, QStringLiteral("Steam bulunamadı"));
      if (!evUyarildi_) {
        evUyarildi_ = true;
        ayikla(QStringLiteral("[vek] masa kullanıcısının ev klasörü okunamıyor (") + ortam_.ev +
               QStringLiteral("): Steam oyunları Steam bulunduğu için kurulu sayılıyor"));
      }
      k.argumanlar = {adres};
      k.klasor = ortam_.ev;
      return sonuc(Tur::kurulu, {});
    }
    if (!var) return sonuc(Tur::yok, QStringLiteral("Steam kütüphanelerinde yok"));
    // Steam itself, or whatever the desktop opens steam: addresses with (a Flatpak Steam).
    for (const char* ad : {"steam", "xdg-open"}) {
      k.program = QStandardPaths::findExecutable(QString::fromLatin1(ad), ortam_.aramaYollari);
      if (!k.program.isEmpty()) break;
    }
    k.argumanlar = {adres};
    k.klasor = ortam_.ev;
    return sonuc(Tur::kurulu, {});
  }
  if (kaynak == u"yerel") {
    if (!hedef.startsWith(u'/')) return sonuc(Tur::hatali, QStringLiteral("yol mutlak değil"));
    const QFileInfo fi(hedef);
    if (!fi.exists()) return sonuc(Tur::yok, QStringLiteral("dosya yok"));
    if (fi.isDir()) return sonuc(Tur::hatali, QStringLiteral("bir klasör"));
    if (!fi.isFile()) return sonuc(Tur::hatali, QStringLiteral("sıradan bir dosya değil"));
    if (!fi.isExecutable()) return sonuc(Tur::hatali, QStringLiteral("çalıştırılabilir değil"));
    k.program = fi.absoluteFilePath();
    k.klasor = fi.absolutePath();
    return sonuc(Tur::kurulu, {});
  }
  return sonuc(Tur::yok, QStringLiteral("bu kaynak Linux'ta açılmaz"));
}

void LinuxOyunBaslatici::kuruluOlanlar(const std::vector<Json>& oyunlar,
                                       std::function<void(QSet<QString>)> sonuc) {
  QSet<QString> kurulu;
  const QStringList kutuphaneler = steamKutuphaneleri();  // read once for the whole list
  for (const auto& o : oyunlar) {
    if (incele(o, kutuphaneler).tur == Tur::kurulu) kurulu.insert(metinBicimi(o, "id"));
  }
  sonuc(std::move(kurulu));
}

void LinuxOyunBaslatici::baslat(const Json& oyun,
                                std::function<void(std::optional<QString>)> sonuc) {
  const Karar k = incele(oyun);
  const QString ne = metinBicimi(oyun, "kaynak") + u' ' + kisalt(metinBicimi(oyun, "hedef"));
  const auto olmadi = [&](const QString& neden, const QString& metin) {
    ayikla(QStringLiteral("[vek] oyun açılmadı: ") + ne + QStringLiteral(": ") + neden);
    sonuc(metin);
  };
  switch (k.tur) {
    case Tur::eksik:
      sonuc(oyunMetni::eksik());
      return;
    case Tur::hatali:
      olmadi(k.neden, oyunMetni::hatali());
      return;
    case Tur::yok:
      olmadi(k.neden, oyunMetni::yukluDegil());
      return;
    case Tur::kurulu:
      break;
  }
  if (k.program.isEmpty()) {
    olmadi(QStringLiteral("steam ve xdg-open bulunamadı"), oyunMetni::baslatilamadi());
    return;
  }
  if (sistemdenIster()) {
    iste(k, ne, std::move(sonuc));
    return;
  }
  QProcess surec;
  surec.setProgram(k.program);
  surec.setArguments(k.argumanlar);
  surec.setWorkingDirectory(k.klasor);
  surec.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!surec.startDetached(&pid)) {
    olmadi(surec.errorString(), oyunMetni::baslatilamadi());
    return;
  }
  ayikla(QStringLiteral("[vek] oyun başlatıldı: ") + k.program + u' ' + k.argumanlar.join(u' ') +
         QStringLiteral(" (süreç %1)").arg(pid));
  sonuc(std::nullopt);
}

void LinuxOyunBaslatici::iste(const Karar& k, const QString& ne,
                              std::function<void(std::optional<QString>)> sonuc) {
  const auto olmadi = [&](const QString& neden) {
    ayikla(QStringLiteral("[vek] oyun açılmadı: ") + ne + QStringLiteral(": ") + neden);
    sonuc(oyunMetni::baslatilamadi());
  };
  // user, working folder, program, arguments: each ended by a NUL, so none may hold one.
  QByteArray istek;
  for (const QString& alan : QStringList{ortam_.masa, k.klasor, k.program} + k.argumanlar) {
    if (alan.contains(QChar(0))) return olmadi(QStringLiteral("istekte NUL karakteri"));
    istek += alan.toUtf8() + '\0';
  }
  const QByteArray klasor = QFile::encodeName(ortam_.istekKlasoru);
  if (::mkdir(klasor.constData(), 0700) != 0 && errno != EEXIST) {
    return olmadi(QStringLiteral("istek klasörü yapılamadı: ") + ortam_.istekKlasoru);
  }
  if (!guvenliDosya::gercekKlasor(ortam_.istekKlasoru)) {
    return olmadi(QStringLiteral("istek klasörü bir klasör değil: ") + ortam_.istekKlasoru);
  }
  sonNumara_ = sonNumara_ % 999 + 1;
  const QString yol = ortam_.istekKlasoru + u'/' + QString::number(sonNumara_);
  // Written whole before the system side can see it.
  if (!guvenliDosya::atomikYaz(yol, istek)) return olmadi(QStringLiteral("istek yazılamadı"));
  const QString birim = QStringLiteral("tarvento-vek-oyun@%1.service").arg(sonNumara_);

  auto* surec = new QProcess(surecler_.get());
  surec->setProgram(ortam_.systemctl);
  surec->setArguments({QStringLiteral("--no-ask-password"), QStringLiteral("start"), birim});
  surec->setStandardInputFile(QProcess::nullDevice());
  surec->setProcessChannelMode(QProcess::MergedChannels);
  auto cevap = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(sonuc));
  const QString baslatildi = QStringLiteral("[vek] oyun başlatıldı: ") + k.program + u' ' +
                             k.argumanlar.join(u' ') + QStringLiteral(" (") + birim + u')';
  const QString acilmadi = QStringLiteral("[vek] oyun açılmadı: ") + ne + QStringLiteral(": ") +
                           birim + QStringLiteral(" başlatılamadı: ");
  // Answered once; a request the system side did not take is taken back.
  auto bitir = [surec, cevap, yol, baslatildi, acilmadi](const std::optional<QString>& neden) {
    if (!*cevap) return;
    auto b = std::move(*cevap);
    *cevap = nullptr;
    if (neden) {
      QFile::remove(yol);
      ayikla(acilmadi + *neden);
      b(oyunMetni::baslatilamadi());
    } else {
      ayikla(baslatildi);
      b(std::nullopt);
    }
    surec->deleteLater();
  };
  QObject::connect(
      surec, &QProcess::finished, surec, [surec, bitir](int kod, QProcess::ExitStatus durum) {
        if (durum == QProcess::NormalExit && kod == 0) return bitir(std::nullopt);
        const QString cikti = QString::fromLocal8Bit(surec->readAll().left(300)).simplified();
        bitir(durum == QProcess::NormalExit
                  ? QStringLiteral("çıkış kodu %1: %2").arg(kod).arg(cikti)
                  : QStringLiteral("systemctl çöktü"));
      });
  QObject::connect(surec, &QProcess::errorOccurred, surec,
                   [surec, bitir](QProcess::ProcessError hata) {
                     if (hata == QProcess::FailedToStart) bitir(surec->errorString());
                   });
  auto* sinir = new QTimer(surec);
  sinir->setSingleShot(true);
  QObject::connect(sinir, &QTimer::timeout, surec, [surec, bitir] {
    bitir(QStringLiteral("systemctl süresinde bitmedi"));
    surec->kill();
  });
  sinir->start(ortam_.sinirMs);
  surec->start(QIODevice::ReadOnly);
}

}  // namespace vek
