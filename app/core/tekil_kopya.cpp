#include "tekil_kopya.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <unistd.h>

namespace vek {

namespace {

constexpr char kSelamOneki[] = "tarvento_vek ";
constexpr qsizetype kEnUzunSatir = 256;

QString surecinKullanicisi() {
  if (const passwd* p = ::getpwuid(::geteuid()); p && p->pw_name) {
    return QString::fromLocal8Bit(p->pw_name);
  }
  return QString::number(::geteuid());
}

}  // namespace

TekilKopya::TekilKopya(Ayarlari a, Saat& saat, QObject* ebeveyn)
    : QObject(ebeveyn), a_(std::move(a)), israr_(&saat), soruSiniri_(&saat) {
  if (a_.kullanici.isEmpty()) a_.kullanici = surecinKullanicisi();
}

TekilKopya::~TekilKopya() = default;

QByteArray TekilKopya::selamSatiri(const QString& kullanici) {
  QByteArray ad = kullanici.toUtf8();
  // One line whatever the name holds.
  for (char& c : ad) {
    if (static_cast<unsigned char>(c) < 0x21) c = '_';
  }
  return QByteArray(kSelamOneki) + ad.left(64) + '\n';
}

bool TekilKopya::selamMi(const QByteArray& satir) {
  return satir.startsWith(kSelamOneki) && satir.endsWith('\n') &&
         satir.size() > qsizetype(sizeof(kSelamOneki));
}

bool TekilKopya::tutuluyor() const { return sunucu_ && sunucu_->isListening(); }

bool TekilKopya::al() {
  if (tutuluyor()) return true;
  auto sunucu = std::make_unique<QTcpServer>();
  if (!sunucu->listen(QHostAddress::LocalHost, a_.port)) return false;
  // With port 0 (tests) the port is the one the system gave.
  a_.port = sunucu->serverPort();
  connect(sunucu.get(), &QTcpServer::newConnection, this, &TekilKopya::selamla);
  sunucu_ = std::move(sunucu);
  return true;
}

void TekilKopya::selamla() {
  const QByteArray selam = selamSatiri(a_.kullanici);
  while (QTcpSocket* s = sunucu_->nextPendingConnection()) {
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    s->write(selam);
    s->disconnectFromHost();
  }
}

void TekilKopya::sor(std::function<void(Sahip)> sonuc) {
  struct Soru {
    QTcpSocket* soket;  // a child of this object, so it never outlives it
    QByteArray gelen;
    std::function<void(Sahip)> sonuc;
    bool bitti = false;
  };
  auto soru = std::make_shared<Soru>();
  soru->soket = new QTcpSocket(this);
  soru->sonuc = std::move(sonuc);
  // Settled once. Its signals and the time limit belong to this object, so neither
  // outlives it; the socket goes from the event loop, never inside one of its signals.
  auto bitir = [this, soru](Sahip s) {
    if (soru->bitti) return;
    soru->bitti = true;
    soruSiniri_.iptal();
    soru->soket->disconnect(this);
    soru->soket->abort();
    soru->soket->deleteLater();
    soru->sonuc(s);
  };
  // A whole line decides; so does a line too long or an end without one.
  auto incele = [soru, bitir](bool sonaErdi) {
    soru->gelen += soru->soket->read(kEnUzunSatir - soru->gelen.size());
    const qsizetype son = soru->gelen.indexOf('\n');
    if (son >= 0) {
      bitir(selamMi(soru->gelen.left(son + 1)) ? Sahip::kopya : Sahip::baskasi);
    } else if (sonaErdi || soru->gelen.size() >= kEnUzunSatir) {
      bitir(Sahip::baskasi);
    }
  };
  connect(soru->soket, &QTcpSocket::readyRead, this, [incele] { incele(false); });
  connect(soru->soket, &QTcpSocket::errorOccurred, this,
          [bitir, incele](QAbstractSocket::SocketError hata) {
            if (hata == QAbstractSocket::ConnectionRefusedError) {
              bitir(Sahip::bos);
            } else {
              incele(true);
            }
          });
  soruSiniri_.birKez(a_.selamSiniriMs, [bitir] { bitir(Sahip::baskasi); });
  soru->soket->connectToHost(QHostAddress::LocalHost, a_.port);
}

void TekilKopya::israrEt(std::function<void()> alindi) {
  israr_.periyodik(a_.yenidenMs, [this, alindi = std::move(alindi)] {
    if (!al()) return;
    israr_.iptal();
    if (alindi) alindi();
  });
}

}  // namespace vek
