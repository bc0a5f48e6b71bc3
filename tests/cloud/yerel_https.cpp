#include "yerel_https.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

namespace vek::test {

QString tlsDosyasi(const QString& ad) {
  return QStringLiteral(VEK_TEST_TLS "/") + ad;
}

namespace {

QByteArray dosyaOku(const QString& ad) {
  QFile f(tlsDosyasi(ad));
  if (!f.open(QIODevice::ReadOnly)) qFatal("test TLS dosyası yok: %s", qPrintable(f.fileName()));
  return f.readAll();
}

QSslConfiguration sunucuYapilandirmasi(const QString& sertifika, const QString& anahtar) {
  QSslConfiguration c = QSslConfiguration::defaultConfiguration();
  c.setLocalCertificate(QSslCertificate(dosyaOku(sertifika), QSsl::Pem));
  c.setPrivateKey(QSslKey(dosyaOku(anahtar), QSsl::Ec, QSsl::Pem));
  c.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
  return c;
}

QByteArray durumMetni(int durum) {
  switch (durum) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

QList<QSslCertificate> YerelHttps::testCa() {
  return QSslCertificate::fromData(dosyaOku(QStringLiteral("ca.pem")), QSsl::Pem);
}

YerelHttps::YerelHttps(Kip kip) {
  if (kip == Kip::sessizTcp) {
    sunucu_ = std::make_unique<QTcpServer>();
  } else {
    auto ssl = std::make_unique<QSslServer>();
    ssl->setSslConfiguration(kip == Kip::tls
                                 ? sunucuYapilandirmasi(QStringLiteral("sunucu.pem"),
                                                        QStringLiteral("sunucu_anahtar.pem"))
                                 : sunucuYapilandirmasi(QStringLiteral("yabanci.pem"),
                                                        QStringLiteral("yabanci_anahtar.pem")));
    connect(ssl.get(), &QSslServer::startedEncryptionHandshake, this, [this] { ++baglantilar; });
    connect(ssl.get(), &QSslServer::errorOccurred, this, [this] { ++elSikismaHatalari; });
    sunucu_ = std::move(ssl);
  }
  if (kip == Kip::sessizTcp) {
    // Plain TCP: newConnection comes at accept time; hold the socket open and silent.
    connect(sunucu_.get(), &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = sunucu_->nextPendingConnection()) {
        ++baglantilar;
        s->setParent(this);
      }
    });
  } else {
    // A TLS connection is pending only after its handshake.
    connect(sunucu_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* s = sunucu_->nextPendingConnection()) yeniBaglanti(s);
    });
  }
  if (!sunucu_->listen(QHostAddress::LocalHost, 0)) qFatal("test sunucusu dinleyemedi");
}

YerelHttps::~YerelHttps() = default;

QUrl YerelHttps::taban() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port())); }

BulutAyari YerelHttps::ayar(const QString& proje) const {
  BulutAyari a;
  a.taban = taban();
  a.proje = proje;
  a.ekSertifikalar = testCa();
  return a;
}

void YerelHttps::alpnSun(const QList<QByteArray>& protokoller) {
  auto* ssl = qobject_cast<QSslServer*>(sunucu_.get());
  if (!ssl) return;
  QSslConfiguration c = ssl->sslConfiguration();
  c.setAllowedNextProtocols(protokoller);
  ssl->setSslConfiguration(c);
}

void YerelHttps::yeniBaglanti(QTcpSocket* soket) {
  soket->setParent(this);
  if (auto* s = qobject_cast<QSslSocket*>(soket))
    anlasilanlar.push_back(s->sslConfiguration().nextNegotiatedProtocol());
  connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
  connect(soket, &QTcpSocket::disconnected, this, [this, soket] {
    tamponlar_.remove(soket);
    soket->deleteLater();
  });
  oku(soket);
}

void YerelHttps::oku(QTcpSocket* soket) {
  QByteArray& tampon = tamponlar_[soket];
  tampon += soket->readAll();
  const qsizetype son = tampon.indexOf("\r\n\r\n");
  if (son < 0) return;

  HttpIstegi istek;
  const QList<QByteArray> satirlar = tampon.left(son).split('\n');
  const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
  istek.yontem = ilk.value(0);
  istek.yol = ilk.value(1);
  for (qsizetype i = 1; i < satirlar.size(); ++i) {
    const qsizetype iki = satirlar[i].indexOf(':');
    if (iki > 0)
      istek.basliklar.insert(satirlar[i].left(iki).trimmed().toLower(),
                             satirlar[i].mid(iki + 1).trimmed());
  }
  const qsizetype uzunluk = istek.basliklar.value("content-length", "0").toLongLong();
  if (tampon.size() < son + 4 + uzunluk) return;
  istek.govde = tampon.mid(son + 4, uzunluk);
  tampon.clear();
  istekler.push_back(istek);

  const HttpCevabi c = cevap ? cevap(istek) : HttpCevabi{404, "{}"};
  if (c.sessiz) return;
  QByteArray yanit = "HTTP/1.1 " + QByteArray::number(c.durum) + ' ' + durumMetni(c.durum) +
                     "\r\nContent-Type: " + c.icerikTuru +
                     "\r\nContent-Length: " + QByteArray::number(c.govde.size()) +
                     "\r\nConnection: close\r\n\r\n" + c.govde;
  soket->write(yanit);
  soket->disconnectFromHost();
}

}  // namespace vek::test
