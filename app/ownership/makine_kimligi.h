#pragma once

#include "app/core/json_yardim.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vek {

class Ayar;

// Runs a host command directly (no shell) and hands back its standard output, or
// the reason it could not be started.
class KomutCalistirici {
 public:
  struct Sonuc {
    QByteArray cikti;
    QString hata;  // not empty: the command could not be started
  };
  virtual ~KomutCalistirici() = default;
  virtual void calistir(const QString& program, const QStringList& argumanlar,
                        std::function<void(Sonuc)> bitti) = 0;
};

// A command still running after `sinirMs` is killed and answers with the output it
// gave until then, so a hung command cannot hold the identity (and with it every
// ownership check) for the rest of the run.
class QtKomutCalistirici final : public KomutCalistirici {
 public:
  static constexpr int kSinirMs = 10000;
  explicit QtKomutCalistirici(int sinirMs = kSinirMs) : sinirMs_(sinirMs) {}
  void calistir(const QString& program, const QStringList& argumanlar,
                std::function<void(Sonuc)> bitti) override;

 private:
  int sinirMs_;
};

// What a platform tells about the machine, before it is turned into an identity.
struct DonanimBilgisi {
  QString seri;
  QString uretici;   // maker word, lower case
  QString uuid;
  QString yedek;     // fallback identity ("" where the platform has none)
  QString islemci;
  QStringList ekranKartlari;
  QString bellek;    // installed memory in bytes, as text
  QString hata;      // why the reading stopped early
  bool ilkOkundu = false;  // the maker was read
};

// Where the hardware facts come from: the macOS commands, or Linux's files.
class DonanimKaynagi {
 public:
  virtual ~DonanimKaynagi() = default;
  virtual void oku(std::function<void(DonanimBilgisi)> bitti) = 0;
};

class MacDonanimKaynagi final : public DonanimKaynagi {
 public:
  explicit MacDonanimKaynagi(KomutCalistirici& komutlar) : komutlar_(komutlar) {}
  void oku(std::function<void(DonanimBilgisi)> bitti) override;

 private:
  KomutCalistirici& komutlar_;
};

// /sys/class/dmi/id, /proc/cpuinfo, /proc/meminfo, /sys/class/drm and /etc/machine-id
// under a root folder (tests give their own). The serial and UUID there are root's to
// read; where they read empty, they come from the file root leaves for the client's
// account (lines "seri=..." and "uuid=...").
class LinuxDonanimKaynagi final : public DonanimKaynagi {
 public:
  static constexpr char kKimlikDosyasi[] = "/run/tarvento-vek/kimlik";
  static constexpr qint64 kKimlikSiniri = 4096;

  // `kimlikDosyasi` empty: kKimlikDosyasi under `kok`.
  explicit LinuxDonanimKaynagi(QString kok = QStringLiteral("/"), QString kimlikDosyasi = {});
  void oku(std::function<void(DonanimBilgisi)> bitti) override;

 private:
  QString kok_;
  QString kimlikDosyasi_;
};

// The machine's stable identifier and hardware description, read once per process.
class MakineKimligi {
 public:
  MakineKimligi(std::unique_ptr<DonanimKaynagi> kaynak, Ayar* gunluk, QString makineAdi);
  ~MakineKimligi();

  // The platform's own source (macOS commands or Linux files).
  static std::unique_ptr<DonanimKaynagi> platformKaynagi(KomutCalistirici& komutlar);

  // Starts the one reading on the first call; every caller is told when it is done.
  void oku(std::function<void()> bitti = {});
  bool okundu() const { return okundu_; }

  QString kimlik;                     // 32 lower-case hex characters, or ""
  Json ozellik = Json::object();      // "islemci", "ekranKarti", "ram", "anakart", "cihazAdi"

  static std::optional<QString> hamKimlik(const QString& seri, const QString& uretici,
                                          const QString& uuid, const QString& yedek);
  static QString kimlikYap(const QString& ham);
  static std::int64_t ramGb(const QString& bayt);

 private:
  void tamamla(DonanimBilgisi b);

  std::unique_ptr<DonanimKaynagi> kaynak_;
  Ayar* gunluk_;
  QString makineAdi_;
  bool basladi_ = false;
  bool okundu_ = false;
  std::vector<std::function<void()>> bekleyenler_;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);
};

}  // namespace vek
