#pragma once

#include "app/core/saat.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vek {

// Where the cloud document store is and how to trust it. Production takes the build
// settings; tests point it at a local HTTPS server with their own CA.
struct BulutAyari {
  QUrl taban;                             // scheme, host and port, e.g. https://127.0.0.1:4430
  QString proje;                          // cloud project id
  std::optional<QSslConfiguration> ssl;   // none: the system's defaults
  QList<QSslCertificate> ekSertifikalar;  // trusted on top of the system's CAs
  std::int64_t baglantiMs = 10000;        // until the request is on its way
  std::int64_t yanitMs = 20000;           // until the answer begins; also the body's pauses

  static BulutAyari varsayilan();  // the build settings (vek_config.h)

  // v1/projects/{proje}/databases/(default)/documents/{yol}
  QUrl belgeAdresi(const QString& yol) const;
  // Peer verification is always on, whatever the given configuration says.
  QSslConfiguration sslYapilandirmasi() const;
};

struct BulutYaniti {
  bool agHatasi = true;  // no complete answer: connection, TLS, time limit, cut body
  int durum = 0;         // HTTP status when there was an answer
  QByteArray govde;
};

struct BulutIstekTanimi {
  QByteArray yontem = "GET";
  QUrl adres;
  QByteArray govde;                     // sent when not empty
  QByteArray icerikTuru;                // Content-Type, "" for none
  std::int64_t enFazlaGovde = 1 << 20;  // a longer answer counts as a failure
};

// One HTTPS request over a network client of its own, closed after it. Two limits on
// the seat's clock: the request must be on its way within `baglantiMs`, the answer
// must begin within `yanitMs` after that. The callback runs once, then the object
// deletes itself; destroying the parent cancels it without a callback.
class BulutIstegi : public QObject {
  Q_OBJECT
 public:
  enum class Asama { baglanti, yanit, govde, bitti };
  using Sonuc = std::function<void(const BulutYaniti&)>;

  static BulutIstegi* gonder(QObject* ebeveyn, Saat& saat, const BulutAyari& ayar,
                             BulutIstekTanimi tanim, Sonuc sonuc);

  Asama asama() const { return asama_; }

 private:
  BulutIstegi(QObject* ebeveyn, Saat& saat, const BulutAyari& ayar, Sonuc sonuc);
  void baslat(const BulutAyari& ayar, const BulutIstekTanimi& tanim);
  void asamaya(Asama asama);
  void bitir();
  void vazgec();

  std::int64_t baglantiMs_;
  std::int64_t yanitMs_;
  Sonuc sonuc_;
  Zamanlayici sinir_;
  QNetworkAccessManager* ag_ = nullptr;
  QNetworkReply* yanit_ = nullptr;
  std::int64_t enFazlaGovde_ = 0;
  bool asildi_ = false;  // a limit ran out or the body was too long
  Asama asama_ = Asama::baglanti;
};

}  // namespace vek
