#pragma once

#include "app/core/json_yardim.h"

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace vek {

class Ayar;
class Saat;

// Client of the maker's machine-ownership service: who owns this machine.
class KesuSahiplik : public QObject {
  Q_OBJECT
 public:
  static constexpr std::int64_t kBaglantiSiniriMs = 8000;
  static constexpr std::int64_t kCevapSiniriMs = 12000;
  static constexpr qint64 kEnFazlaGovde = 64 * 1024;  // a longer answer is no answer
  static constexpr int kGunlukGovdeSiniri = 200;      // characters of a failure's body logged

  // `temel`: the service's base address (https://host); tests give a local one.
  KesuSahiplik(QUrl temel, Saat& saat, Ayar* gunluk, QObject* ebeveyn = nullptr);
  ~KesuSahiplik() override;

  // The production base address from the build settings.
  static QUrl varsayilanAdres();

  // A new seat key: 32 secure random bytes, base64url without padding (43 characters).
  static QString yeniAnahtar();

  // Tests may add their own CA; certificates are always verified.
  void sslAyarla(const QSslConfiguration& ayar) { ssl_ = ayar; }

  // The answer object, or none on any failure. A status other than 200 is written to
  // the connection log when it differs from the last one written (a 200 starts over),
  // with the start of its body on one line.
  virtual void sor(const QString& makineKimligi, const QString& anahtar, const Json& ozellik,
           std::function<void(std::optional<Json>)> cevap);

 private:
  struct Soru;

  QUrl temel_;
  Saat& saat_;
  Ayar* gunluk_;
  std::optional<QSslConfiguration> ssl_;
  std::vector<std::shared_ptr<Soru>> acikSorular_;  // their time limits sit on the clock
  std::optional<int> yazilanDurum_;                 // the failure status last written to the log
};

}  // namespace vek
