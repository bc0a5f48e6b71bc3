#include "tekil_kopya.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstring>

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

// One word of an address as the kernel prints it: its bytes as they lie in memory,
// printed as a native number, so reading it back as a native number gives them again.
bool adresBaytlari(const QByteArray& hex, unsigned char* bayt) {
  if (hex.size() % 8 != 0) return false;
  for (qsizetype i = 0; i < hex.size(); i += 8) {
    bool tamam = false;
    const quint32 kelime = hex.mid(i, 8).toUInt(&tamam, 16);
    if (!tamam) return false;
    std::memcpy(bayt + i / 2, &kelime, 4);
  }
  return true;
}

bool geriDonusAdresineBakar(const QByteArray& hex) {
  unsigned char b[16] = {};
  if ((hex.size() != 8 && hex.size() != 32) || !adresBaytlari(hex, b)) return false;
  static constexpr unsigned char kGeri[4] = {127, 0, 0, 1};
  static constexpr unsigned char kHepsi[4] = {0, 0, 0, 0};
  if (hex.size() == 8) return std::memcmp(b, kGeri, 4) == 0 || std::memcmp(b, kHepsi, 4) == 0;
  static constexpr unsigned char kSifir[16] = {};
  static constexpr unsigned char kEslenmis[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  return std::memcmp(b, kSifir, 16) == 0 ||
         (std::memcmp(b, kEslenmis, 12) == 0 && std::memcmp(b + 12, kGeri, 4) == 0);
}

}  // namespace

TekilKopya::TekilKopya(Ayarlari a, Saat& saat, QObject* ebeveyn)
    : QObject(ebeveyn), a_(std::move(a)), israr_(&saat), soruSiniri_(&saat) {
  if (a_.kullanici.isEmpty()) a_.kullanici = surecinKullanicisi();
  if (!a_.dinleyenSahipleri) a_.dinleyenSahipleri = platformDinleyenSahipleri();
}

QList<uint> TekilKopya::dinleyenler(const QByteArray& procNetTcp, quint16 port) {
  QList<uint> sahipler;
  for (const QByteArray& satir : procNetTcp.split('\n')) {
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
    const QList<QByteArray> alan = satir.simplified().split(' ');
    if (alan.size() < 8 || alan[3] != "0A") continue;
    const qsizetype ayrac = alan[1].indexOf(':');
    if (ayrac < 0) continue;
    bool tamam = false;
    if (alan[1].mid(ayrac + 1).toUInt(&tamam, 16) != port || !tamam) continue;
    if (!geriDonusAdresineBakar(alan[1].left(ayrac))) continue;
    const uint uid = alan[7].toUInt(&tamam);
    if (tamam) sahipler << uid;
  }
  return sahipler;
}

TekilKopya::DinleyenSahipleri TekilKopya::platformDinleyenSahipleri() {
#ifdef Q_OS_LINUX
  return [](quint16 port) -> std::optional<QList<uint>> {
    std::optional<QList<uint>> sahipler;
    for (const char* yol : {"/proc/net/tcp", "/proc/net/tcp6"}) {
      QFile f(QString::fromLatin1(yol));
      if (!f.open(QIODevice::ReadOnly)) continue;  // tcp6 is missing without IPv6
      const QByteArray metin = f.readAll();
      if (!sahipler) sahipler.emplace();
      *sahipler += dinleyenler(metin, port);
    }
    return sahipler;
  };
#else
  return {};
#endif
}

TekilKopya::Sahip TekilKopya::selamVerenKim() const {
  if (!a_.dinleyenSahipleri) return Sahip::kopya;
  const auto sahipler = a_.dinleyenSahipleri(a_.port);
  if (!sahipler) return Sahip::taklit;
  if (sahipler->isEmpty()) return Sahip::bos;  // it ended after greeting
  const uint ben = ::geteuid();
  for (const uint s : *sahipler) {
    if (s != ben) return Sahip::taklit;
  }
  return Sahip::kopya;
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
  auto incele = [this, soru, bitir](bool sonaErdi) {
    soru->gelen += soru->soket->read(kEnUzunSatir - soru->gelen.size());
    const qsizetype son = soru->gelen.indexOf('\n');
    if (son >= 0) {
      bitir(selamMi(soru->gelen.left(son + 1)) ? selamVerenKim() : Sahip::baskasi);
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

void TekilKopya::israrEt(std::function<void()> alindi, std::function<void()> kopyaVar) {
  alindi_ = std::move(alindi);
  kopyaVar_ = std::move(kopyaVar);
  israr_.periyodik(a_.yenidenMs, [this] { yenidenDene(); });
}

void TekilKopya::yenidenDene() {
  // An open question settles within its limit; a second one would replace its limit.
  if (soruluyor_) return;
  auto tut = [this] {
    if (!al()) return false;
    israr_.iptal();
    if (auto alindi = std::move(alindi_)) alindi();
    return true;
  };
  if (tut()) return;
  // Two copies may have run beside a squatter: the first to bind wins, the other
  // finds it here and ends.
  soruluyor_ = true;
  sor([this, tut](Sahip sahip) {
    soruluyor_ = false;
    if (sahip == Sahip::kopya) {
      israr_.iptal();
      if (auto kopyaVar = std::move(kopyaVar_)) kopyaVar();
    } else if (sahip == Sahip::bos) {
      tut();  // it ended meanwhile
    }
  });
}

}  // namespace vek
