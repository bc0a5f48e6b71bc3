#pragma once

#include "app/cloud/bulut_istegi.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

namespace vek::test {

struct HttpIstegi {
  QByteArray yontem;
  QByteArray yol;
  QMap<QByteArray, QByteArray> basliklar;  // names in lower case
  QByteArray govde;
};

struct HttpCevabi {
  int durum = 200;
  QByteArray govde;
  QByteArray icerikTuru = "application/json; charset=utf-8";
  bool sessiz = false;  // read the request, never answer
};

// A small HTTP/1.1 server on an ephemeral 127.0.0.1 port, for the cloud clients.
// `tls`: the test CA's certificate; `yabanci`: a certificate nobody trusts;
// `sessizTcp`: accepts TCP connections and never says anything (no TLS either).
class YerelHttps : public QObject {
 public:
  enum class Kip { tls, yabanci, sessizTcp };

  explicit YerelHttps(Kip kip = Kip::tls);
  ~YerelHttps() override;

  quint16 port() const { return sunucu_->serverPort(); }
  QUrl taban() const;

  // Client settings that trust only this machine's test CA on top of the system's.
  BulutAyari ayar(const QString& proje = QStringLiteral("deneme")) const;
  static QList<QSslCertificate> testCa();

  // Protocols offered to clients by ALPN (none by default), and what each TLS
  // connection agreed on ("" without ALPN).
  void alpnSun(const QList<QByteArray>& protokoller);
  std::vector<QByteArray> anlasilanlar;

  std::function<HttpCevabi(const HttpIstegi&)> cevap;  // unset: 404
  std::vector<HttpIstegi> istekler;
  int baglantilar = 0;  // TCP connections accepted (before any handshake)
  int elSikismaHatalari = 0;

 private:
  void yeniBaglanti(QTcpSocket* soket);
  void oku(QTcpSocket* soket);

  std::unique_ptr<QTcpServer> sunucu_;
  QMap<QTcpSocket*, QByteArray> tamponlar_;
};

// The test material's folder, next to this file.
QString tlsDosyasi(const QString& ad);

}  // namespace vek::test
