#include "app/core/baslangic.h"

#include "app/ownership/kesu_sahiplik.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace vek {
namespace {

using test::bekle;

// One start of the client: its start-up object and what it decided.
struct Calisma {
  Baslangic b;
  std::optional<std::optional<Ayar>> sonuc;  // outer none: not decided yet
  int sonradanBitti = 0;                     // calls to end because a copy took the port later
  void baslat(BaslangicAyarlari a) {
    a.kopyaBulununca = [this] { ++sonradanBitti; };
    b.calistir(a, [this](std::optional<Ayar> s) { sonuc = std::move(s); });
  }
  bool devam() const { return sonuc && sonuc->has_value(); }
  bool cikti() const { return sonuc && !sonuc->has_value(); }
};

// Every file under a folder with its contents: whatever a start wrote or removed shows.
std::map<QString, QByteArray> klasor(const QString& yol) {
  std::map<QString, QByteArray> icerik;
  QDirIterator it(yol, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    icerik[f.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
  }
  return icerik;
}

// Another program on the port. Where it greets as the client does, the owner lookup
// below names another account for its socket.
struct Isgalci {
  const char* ad;
  const char* cevap;  // written on every connection; null: nothing (the time limit decides)
};
const Isgalci kIsgalciler[] = {
    {"hiç yazmayan", nullptr},
    {"başka satır", "SSH-2.0-OpenSSH_9.2\r\n"},
    {"başka hesabın selamı", "tarvento_vek masa\n"},
};

struct PortuTutan {
  QTcpServer sunucu;
  std::vector<std::unique_ptr<QTcpSocket>> baglantilar;
  int kabul = 0;
  bool tut(quint16 port, const char* cevap) {
    if (!sunucu.listen(QHostAddress::LocalHost, port)) return false;
    QObject::connect(&sunucu, &QTcpServer::newConnection, [this, cevap] {
      while (QTcpSocket* s = sunucu.nextPendingConnection()) {
        ++kabul;
        if (cevap) s->write(cevap);
        baglantilar.emplace_back(s);
      }
    });
    return true;
  }
  int acik() const {
    return int(std::count_if(baglantilar.begin(), baglantilar.end(), [](const auto& s) {
      return s->state() == QAbstractSocket::ConnectedState;
    }));
  }
  void birak() {
    baglantilar.clear();
    sunucu.close();
  }
};

class BaslangicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a_.tekilPort = 0;  // any free port
    a_.kullanici = "masa";
    a_.ortam.destekKlasoru = tmp_.path() + "/S";
    a_.ortam.makineAdi = "masa-1";
    a_.ortam.saat = &saat_;
    a_.saat = &saat_;
    a_.yeniAnahtar = [this] { return QStringLiteral("anahtar-%1").arg(++anahtarSayisi_); };
  }
  QString ayarYolu() const { return tmp_.path() + "/S/tarvento_vek/ayar.json"; }
  static QString ayarYolu(const QString& destek) { return destek + "/tarvento_vek/ayar.json"; }
  QByteArray gunluk() const {
    QFile f(tmp_.path() + "/S/tarvento_vek/baglanti.log");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray ayarDosyasi() const {
    QFile f(ayarYolu());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void kapaliBitisYaz(const QDateTime& an) {
    Ayar a(a_.ortam);
    a.anahtar = "var";
    a.kapaliBitis = IsoZaman{an, 0};
    a.yaz();
  }
  // A free port, for tests that must know it before anything binds it.
  static quint16 bosPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
  }

  // The owner lookup: another account's socket while the program holds the port, this
  // account's once a copy holds it.
  void sahipleriTanit(const PortuTutan& p) {
    const uint ben = ::geteuid();
    a_.dinleyenSahipleri = [&p, ben](quint16) -> std::optional<QList<uint>> {
      return p.sunucu.isListening() ? QList<uint>{ben + 1} : QList<uint>{ben};
    };
  }
  // Starts a copy while the program holds the port; it asks, is answered (a silent
  // program only at the time limit) and goes on without the port.
  void yanindaBaslat(Calisma& c, const BaslangicAyarlari& a, PortuTutan& p, const Isgalci& i) {
    const int once = p.kabul;
    c.baslat(a);
    ASSERT_TRUE(bekle([&] { return p.kabul == once + 1; }));
    if (!i.cevap) saat_.ilerle(a.selamSiniriMs);
    ASSERT_TRUE(bekle([&] { return c.sonuc.has_value(); }));
    ASSERT_TRUE(c.devam());
    ASSERT_FALSE(c.b.tekilTutuluyor());
  }

  QTemporaryDir tmp_;
  test::ManuelSaat saat_;
  BaslangicAyarlari a_;
  int anahtarSayisi_ = 0;
};

TEST_F(BaslangicTest, IkinciKopyaHicbirSeyeDokunmadanCikar) {
  // The first copy keeps its settings elsewhere, so anything the second one touched shows.
  a_.tekilPort = bosPort();
  BaslangicAyarlari ilkAyarlar = a_;
  ilkAyarlar.ortam.destekKlasoru = tmp_.path() + "/ilk";
  Calisma ilk;
  ilk.baslat(ilkAyarlar);
  ASSERT_TRUE(ilk.devam());
  ASSERT_TRUE(ilk.b.tekilTutuluyor());

  Calisma ikinci;
  ikinci.baslat(a_);
  EXPECT_FALSE(ikinci.sonuc) << "decided only once the holder answered";
  ASSERT_TRUE(bekle([&] { return ikinci.sonuc.has_value(); }));
  EXPECT_TRUE(ikinci.cikti());
  EXPECT_FALSE(QFileInfo::exists(tmp_.path() + "/S"));
  EXPECT_EQ(anahtarSayisi_, 1);
  EXPECT_EQ(saat_.monotonMs(), 0) << "no time limit was needed";
}

TEST_F(BaslangicTest, TekilPortSurecBoyuncaTutulur) {
  a_.tekilPort = bosPort();
  auto ilk = std::make_unique<Calisma>();
  ilk->baslat(a_);
  ASSERT_TRUE(ilk->devam());
  Calisma ikinci;
  ikinci.baslat(a_);
  ASSERT_TRUE(bekle([&] { return ikinci.sonuc.has_value(); }));
  EXPECT_TRUE(ikinci.cikti());
  ilk.reset();  // the process ended
  Calisma ucuncu;
  ucuncu.baslat(a_);
  EXPECT_TRUE(ucuncu.devam());
  EXPECT_TRUE(ucuncu.b.tekilTutuluyor());
}

TEST_F(BaslangicTest, SelamSatiri) {
  EXPECT_EQ(TekilKopya::selamSatiri("masa"), "tarvento_vek masa\n");
  EXPECT_EQ(TekilKopya::selamSatiri("a b\nc"), "tarvento_vek a_b_c\n");
  EXPECT_TRUE(TekilKopya::selamMi("tarvento_vek masa\n"));
  for (const char* yanlis :
       {"tarvento_vek \n", "tarvento_vek masa", "SSH-2.0-OpenSSH\n", "HTTP/1.1 200 OK\n", "\n"}) {
    EXPECT_FALSE(TekilKopya::selamMi(yanlis)) << yanlis;
  }
}

// Programs that hold the port without being the client: the seat starts anyway, says
// so in the log, and takes the port as soon as it is free.
TEST_F(BaslangicTest, PortuTutanBaskaProgramSeyiriDurduramaz) {
  struct Isgalci {
    const char* ad;
    const char* cevap;   // written on every connection; null: nothing
    bool hemenKapat;     // closes each connection at once
    bool dinlemeden;     // bound only, never listening
    bool sinirBeklenir;  // only the time limit decides
  };
  const Isgalci isgalciler[] = {
      {"hiç yazmayan", nullptr, false, false, true},
      {"başka satır", "SSH-2.0-OpenSSH_9.2\r\n", false, false, false},
      {"satırsız kapanan", "tarvento_vek", true, false, false},
      {"hemen kapatan", nullptr, true, false, false},
      {"bağlı ama dinlemeyen", nullptr, false, true, false},
  };
  for (const auto& d : isgalciler) {
    SCOPED_TRACE(d.ad);
    QTemporaryDir ev;
    a_.ortam.destekKlasoru = ev.path();
    a_.tekilPort = bosPort();
    QTcpServer sunucu;
    int ham = -1;
    std::vector<std::unique_ptr<QTcpSocket>> baglantilar;
    if (d.dinlemeden) {
      ham = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in adres{};
      adres.sin_family = AF_INET;
      adres.sin_port = htons(a_.tekilPort);
      adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ASSERT_EQ(::bind(ham, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    } else {
      ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, a_.tekilPort));
      QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = sunucu.nextPendingConnection()) {
          if (d.cevap) s->write(d.cevap);
          s->flush();
          if (d.hemenKapat) s->disconnectFromHost();
          baglantilar.emplace_back(s);
        }
      });
    }

    Calisma c;
    const std::int64_t bas = saat_.monotonMs();
    c.baslat(a_);
    if (d.sinirBeklenir) {
      bekle([&] { return !baglantilar.empty(); });
      bekle([] { return false; }, 50);
      EXPECT_FALSE(c.sonuc);
      saat_.ilerle(1499);
      bekle([] { return false; }, 20);
      EXPECT_FALSE(c.sonuc) << "waits the whole time limit";
      saat_.ilerle(1);
    }
    ASSERT_TRUE(bekle([&] { return c.sonuc.has_value(); }));
    EXPECT_TRUE(c.devam());
    EXPECT_FALSE(c.b.tekilTutuluyor());
    EXPECT_EQ(saat_.monotonMs() - bas, d.sinirBeklenir ? 1500 : 0);
    const QString satir = QString::fromUtf8([&] {
      QFile f(ev.path() + "/tarvento_vek/baglanti.log");
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    EXPECT_TRUE(satir.contains(QStringLiteral("127.0.0.1:%1").arg(a_.tekilPort)))
        << satir.toStdString();
    EXPECT_TRUE(satir.contains(QStringLiteral("selamı gelmedi"))) << satir.toStdString();

    // Retried every 2 s while the other program holds it; taken once it is gone.
    saat_.ilerle(2000);
    EXPECT_FALSE(c.b.tekilTutuluyor());
    baglantilar.clear();
    sunucu.close();
    if (ham >= 0) ::close(ham);
    saat_.ilerle(1999);
    EXPECT_FALSE(c.b.tekilTutuluyor());
    saat_.ilerle(1);
    EXPECT_TRUE(c.b.tekilTutuluyor());
    // From then on a second start finds a copy and ends.
    Calisma ikinci;
    ikinci.baslat(a_);
    ASSERT_TRUE(bekle([&] { return ikinci.sonuc.has_value(); }));
    EXPECT_TRUE(ikinci.cikti());
  }
}

// A greeting anyone can send: where the platform tells who owns the listening socket,
// only one of this process's own account is a copy; any other holder is a squatter the
// seat runs beside (without the port, retrying), whatever it says.
TEST_F(BaslangicTest, SelamYalnizcaKendiHesabindanGecerli) {
  const uint ben = ::geteuid();
  struct Durum {
    const char* ad;
    bool dinleyen;                        // something listens on the port
    const char* cevap;                    // its line
    std::optional<QList<uint>> sahipler;  // what the owner lookup says
    bool cikar;                           // ends as a second copy
    const char* gunluk;                   // in the log line about the port; null: no line
  };
  const Durum durumlar[] = {
      {"kendi hesabı, selam", true, "tarvento_vek masa\n", QList<uint>{ben}, true, nullptr},
      {"başka hesap, selam", true, "tarvento_vek masa\n", QList<uint>{ben + 1}, false,
       "doğrulanamadı"},
      {"iki dinleyen, biri başkasının", true, "tarvento_vek masa\n", QList<uint>{ben, ben + 1},
       false, "doğrulanamadı"},
      {"sahibi okunamadı, selam", true, "tarvento_vek masa\n", std::nullopt, false,
       "doğrulanamadı"},
      {"kendi hesabı, selam yok", true, "SSH-2.0-OpenSSH_9.2\r\n", QList<uint>{ben}, false,
       "selamı gelmedi"},
      {"dinleyen yok", false, nullptr, QList<uint>{}, false, nullptr},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QTemporaryDir ev;
    a_.ortam.destekKlasoru = ev.path();
    a_.tekilPort = bosPort();
    a_.dinleyenSahipleri = [&](quint16 port) {
      EXPECT_EQ(port, a_.tekilPort);
      return d.sahipler;
    };
    QTcpServer sunucu;
    std::vector<std::unique_ptr<QTcpSocket>> baglantilar;
    if (d.dinleyen) {
      ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, a_.tekilPort));
      QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = sunucu.nextPendingConnection()) {
          s->write(d.cevap);
          baglantilar.emplace_back(s);
        }
      });
    }

    Calisma c;
    c.baslat(a_);
    ASSERT_TRUE(bekle([&] { return c.sonuc.has_value(); }));
    EXPECT_EQ(c.cikti(), d.cikar);
    EXPECT_EQ(c.b.tekilTutuluyor(), !d.dinleyen);
    const QString satir = QString::fromUtf8([&] {
      QFile f(ev.path() + "/tarvento_vek/baglanti.log");
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    if (d.gunluk) {
      EXPECT_TRUE(
          satir.contains(QStringLiteral("127.0.0.1:%1 başka bir program").arg(a_.tekilPort)))
          << satir.toStdString();
      EXPECT_TRUE(satir.contains(QString::fromUtf8(d.gunluk))) << satir.toStdString();
      // The squatter gone, the port is taken at the next try.
      baglantilar.clear();
      sunucu.close();
      saat_.ilerle(2000);
      EXPECT_TRUE(c.b.tekilTutuluyor());
    } else {
      EXPECT_TRUE(satir.isEmpty()) << satir.toStdString();
    }
  }
}

// A copy that went on beside another program keeps asking while it retries: once a
// copy of this account holds the port, the one without it ends, writing and removing
// nothing (the files are the other copy's now, its half-written ones too).
TEST_F(BaslangicTest, PortsuzKopyaPortuAlanKopyayiBulupBiter) {
  for (const auto& i : kIsgalciler) {
    SCOPED_TRACE(i.ad);
    QTemporaryDir ev;
    a_.ortam.destekKlasoru = ev.path();
    a_.tekilPort = bosPort();
    PortuTutan p;
    ASSERT_TRUE(p.tut(a_.tekilPort, i.cevap));
    sahipleriTanit(p);
    Calisma ilk;
    yanindaBaslat(ilk, a_, p, i);

    // Asked again at the retry: still not a copy.
    saat_.ilerle(2000);
    ASSERT_TRUE(bekle([&] { return p.kabul == 2 && (!i.cevap || p.acik() == 0); }));
    EXPECT_EQ(ilk.sonradanBitti, 0);
    EXPECT_FALSE(ilk.b.tekilTutuluyor());

    // The program leaves and a second copy takes the port at its start.
    p.birak();
    auto ikinci = std::make_unique<Calisma>();
    ikinci->baslat(a_);
    ASSERT_TRUE(ikinci->b.tekilTutuluyor());
    // The folder is still the first copy's: the one holding the port waits for it.
    EXPECT_FALSE(ikinci->sonuc.has_value());
    QFile yarim(QFileInfo(ayarYolu(ev.path())).dir().filePath(".ayar.json.yaziliyor"));
    ASSERT_TRUE(yarim.open(QIODevice::WriteOnly));
    yarim.write("{\"kod\"");
    yarim.close();
    auto once = klasor(ev.path());

    saat_.ilerle(2000);
    ASSERT_TRUE(bekle([&] { return ilk.sonradanBitti > 0; }));
    EXPECT_EQ(ilk.sonradanBitti, 1);
    EXPECT_FALSE(ilk.b.tekilTutuluyor());
    EXPECT_TRUE(ikinci->b.tekilTutuluyor());
    EXPECT_EQ(klasor(ev.path()), once);
    // Then the holder of the port goes on, alone.
    saat_.ilerle(250);
    ASSERT_TRUE(bekle([&] { return ikinci->devam(); }));
    EXPECT_EQ(ikinci->sonradanBitti, 0);
    once = klasor(ev.path());

    // Ending, it never takes the port back, not even once it is free.
    ikinci.reset();
    for (int k = 0; k < 3; ++k) {
      saat_.ilerle(2000);
      bekle([] { return false; }, 20);
    }
    EXPECT_FALSE(ilk.b.tekilTutuluyor());
    EXPECT_EQ(ilk.sonradanBitti, 1);
    EXPECT_EQ(klasor(ev.path()), once);
  }
}

// Two copies started while another program held the port both run without it; once it
// leaves, the first to bind keeps the seat and the other finds it and ends.
TEST_F(BaslangicTest, IsgalciGidinceIkiPortsuzKopyadanBiriKalir) {
  struct Durum {
    std::int64_t arayMs;  // how long after the first the second starts
    const Isgalci& isgalci;
  };
  const Durum durumlar[] = {
      {0, kIsgalciler[1]}, {700, kIsgalciler[1]},  {1999, kIsgalciler[1]},
      {0, kIsgalciler[2]}, {1300, kIsgalciler[2]},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(d.isgalci.ad) + " " + std::to_string(d.arayMs));
    QTemporaryDir ev;
    a_.tekilPort = bosPort();
    PortuTutan p;
    ASSERT_TRUE(p.tut(a_.tekilPort, d.isgalci.cevap));
    sahipleriTanit(p);
    // Each its own folder, so what the one that ends touched shows.
    BaslangicAyarlari ayarlar[2] = {a_, a_};
    ayarlar[0].ortam.destekKlasoru = ev.path() + "/0";
    ayarlar[1].ortam.destekKlasoru = ev.path() + "/1";
    Calisma kopyalar[2];
    yanindaBaslat(kopyalar[0], ayarlar[0], p, d.isgalci);
    saat_.ilerle(d.arayMs);
    yanindaBaslat(kopyalar[1], ayarlar[1], p, d.isgalci);
    ASSERT_TRUE(bekle([&] { return p.acik() == 0; }));
    const std::map<QString, QByteArray> once[2] = {klasor(ayarlar[0].ortam.destekKlasoru),
                                                   klasor(ayarlar[1].ortam.destekKlasoru)};

    p.birak();
    auto biten = [&] { return kopyalar[0].sonradanBitti + kopyalar[1].sonradanBitti; };
    saat_.ilerle(2000);  // both retry
    ASSERT_TRUE(bekle([&] { return biten() > 0; }));
    for (int k = 0; k < 2; ++k) {
      saat_.ilerle(2000);
      bekle([] { return false; }, 20);
    }
    EXPECT_EQ(biten(), 1);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k);
      const bool kalan = kopyalar[k].sonradanBitti == 0;
      EXPECT_EQ(kopyalar[k].b.tekilTutuluyor(), kalan);
      if (!kalan) EXPECT_EQ(klasor(ayarlar[k].ortam.destekKlasoru), once[k]);
    }
    EXPECT_NE(kopyalar[0].b.tekilTutuluyor(), kopyalar[1].b.tekilTutuluyor());
  }
}

// Beside a program holding the port a second copy cannot see the first through the
// port; the data folder's lock tells it, and it ends touching nothing, whatever the
// program answers.
TEST_F(BaslangicTest, PortsuzIkinciKopyaAyniKlasordeHemenBiter) {
  for (const auto& i : kIsgalciler) {
    SCOPED_TRACE(i.ad);
    QTemporaryDir ev;
    a_.ortam.destekKlasoru = ev.path();
    a_.tekilPort = bosPort();
    PortuTutan p;
    ASSERT_TRUE(p.tut(a_.tekilPort, i.cevap));
    sahipleriTanit(p);
    Calisma ilk;
    yanindaBaslat(ilk, a_, p, i);
    const auto once = klasor(ev.path());
    Calisma ikinci;
    ikinci.baslat(a_);
    if (!i.cevap) saat_.ilerle(a_.selamSiniriMs);
    ASSERT_TRUE(bekle([&] { return ikinci.sonuc.has_value(); }));
    EXPECT_TRUE(ikinci.cikti());
    EXPECT_EQ(klasor(ev.path()), once);
    EXPECT_TRUE(ilk.devam());
  }
}

// A program that keeps the port never ends the seat: every retry asks it once, each
// question settled (at the latest at its time limit) before the next one is put.
TEST_F(BaslangicTest, PortuBirakmayanIsgalciKopyayiBitirmez) {
  struct Durum {
    const Isgalci& isgalci;
    std::int64_t selamSiniriMs;
    int sorular[4];  // connections it has taken after each of four retries
  };
  const Durum durumlar[] = {
      {kIsgalciler[0], 1500, {2, 3, 4, 5}},
      {kIsgalciler[1], 1500, {2, 3, 4, 5}},
      {kIsgalciler[2], 1500, {2, 3, 4, 5}},
      // A limit longer than the retry: the retry while a question is open asks nothing.
      {kIsgalciler[0], 3000, {2, 2, 3, 3}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(d.isgalci.ad) + " " + std::to_string(d.selamSiniriMs));
    QTemporaryDir ev;
    a_.ortam.destekKlasoru = ev.path();
    a_.tekilPort = bosPort();
    a_.selamSiniriMs = d.selamSiniriMs;
    PortuTutan p;
    ASSERT_TRUE(p.tut(a_.tekilPort, d.isgalci.cevap));
    sahipleriTanit(p);
    Calisma c;
    yanindaBaslat(c, a_, p, d.isgalci);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      saat_.ilerle(2000);
      ASSERT_TRUE(
          bekle([&] { return p.kabul == d.sorular[k] && (!d.isgalci.cevap || p.acik() == 0); }));
      bekle([] { return false; }, 20);  // a second question would be here by now
      EXPECT_EQ(p.kabul, d.sorular[k]);
      EXPECT_EQ(c.sonradanBitti, 0);
      EXPECT_FALSE(c.b.tekilTutuluyor());
    }
  }
}

// The listener's owner as Linux tells it: the LISTEN lines (state 0A) of /proc/net/tcp
// and tcp6 whose local address takes a connection to 127.0.0.1 at that port.
TEST(TekilKopya, DinleyenSatirlari) {
  const QByteArray tcp =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout "
      "inode\n"
      // 127.0.0.1:47809 listening, uid 1001
      "   0: 0100007F:BAC1 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001        0 "
      "1 1 0 100 0 0 10 0\n"
      // 0.0.0.0:47809 listening, uid 0
      "   1: 00000000:BAC1 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 "
      "2 1 0 100 0 0 10 0\n"
      // 127.0.0.1:47809 connected (01), not listening
      "   2: 0100007F:BAC1 0100007F:D431 01 00000000:00000000 00:00000000 00000000  1002        0 "
      "3 1 0 20 4 30 10 -1\n"
      // another port
      "   3: 0100007F:BAC2 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1003        0 "
      "4 1 0 100 0 0 10 0\n"
      // another loopback address: a connection to 127.0.0.1 never reaches it
      "   4: 0200007F:BAC1 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1004        0 "
      "5 1 0 100 0 0 10 0\n"
      // the LAN address
      "   5: 0A01A8C0:BAC1 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1005        0 "
      "6 1 0 100 0 0 10 0\n";
  EXPECT_EQ(TekilKopya::dinleyenler(tcp, 47809), (QList<uint>{1001, 0}));
  EXPECT_EQ(TekilKopya::dinleyenler(tcp, 47810), (QList<uint>{1003}));
  EXPECT_TRUE(TekilKopya::dinleyenler(tcp, 80).isEmpty());

  const QByteArray tcp6 =
      "  sl  local_address                         remote_address                        st "
      "tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      // [::]:47809
      "   0: 00000000000000000000000000000000:BAC1 00000000000000000000000000000000:0000 0A "
      "00000000:00000000 00:00000000 00000000  1011        0 7 1 0 100 0 0 10 0\n"
      // [::ffff:127.0.0.1]:47809
      "   1: 0000000000000000FFFF00000100007F:BAC1 00000000000000000000000000000000:0000 0A "
      "00000000:00000000 00:00000000 00000000  1012        0 8 1 0 100 0 0 10 0\n"
      // [::1]:47809: IPv6 loopback, not reached through 127.0.0.1
      "   2: 00000000000000000000000001000000:BAC1 00000000000000000000000000000000:0000 0A "
      "00000000:00000000 00:00000000 00000000  1013        0 9 1 0 100 0 0 10 0\n"
      // [::ffff:127.0.0.2]:47809
      "   3: 0000000000000000FFFF00000200007F:BAC1 00000000000000000000000000000000:0000 0A "
      "00000000:00000000 00:00000000 00000000  1014        0 10 1 0 100 0 0 10 0\n"
      // a damaged line
      "   4: 0000000000000000FFFF0000010000:BAC1 0A 1015\n";
  EXPECT_EQ(TekilKopya::dinleyenler(tcp6, 47809), (QList<uint>{1011, 1012}));
}

#ifdef Q_OS_LINUX
TEST(TekilKopya, KendiDinleyenimizKendiHesabimiz) {
  QTcpServer sunucu;
  ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, 0));
  const auto sahipler = TekilKopya::platformDinleyenSahipleri()(sunucu.serverPort());
  ASSERT_TRUE(sahipler.has_value());
  EXPECT_EQ(*sahipler, QList<uint>{::geteuid()});
}
#endif

// The closing period staff set is 30 minutes; one further ahead comes from a clock that
// was moved (or a battery that died) and does not keep the seat away.
TEST_F(BaslangicTest, KapaliSureSinirlari) {
  struct Durum {
    std::int64_t ilerideSn;
    bool cikar;
    bool gunluge;
  };
  const Durum durumlar[] = {
      {1800, true, false},  {1860, true, false}, {1861, false, true},
      {86400, false, true}, {0, false, false},   {-5, false, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ilerideSn);
    QFile::remove(tmp_.path() + "/S/tarvento_vek/baglanti.log");
    kapaliBitisYaz(saat_.simdi().addSecs(d.ilerideSn));
    const QByteArray once = ayarDosyasi();
    Calisma c;
    c.baslat(a_);
    ASSERT_TRUE(c.sonuc);
    EXPECT_EQ(c.cikti(), d.cikar);
    if (d.cikar) {
      EXPECT_EQ(ayarDosyasi(), once);
    } else {
      EXPECT_FALSE((*c.sonuc)->kapaliBitis);
      EXPECT_FALSE(Ayar::oku(a_.ortam).kapaliBitis);
    }
    EXPECT_EQ(gunluk().contains("geçersiz sayıldı"), d.gunluge) << gunluk().toStdString();
  }
}

TEST_F(BaslangicTest, KapaliSureIcindeCikarSonraTemizler) {
  kapaliBitisYaz(saat_.simdi().addSecs(1800));
  {
    Calisma c;
    c.baslat(a_);
    EXPECT_TRUE(c.cikti());
  }
  // Exactly at the end counts as over: the client starts and clears it.
  saat_.ilerle(1800 * 1000);
  Calisma c;
  c.baslat(a_);
  ASSERT_TRUE(c.devam());
  EXPECT_FALSE((*c.sonuc)->kapaliBitis);
  EXPECT_FALSE(Ayar::oku(a_.ortam).kapaliBitis);
}

TEST_F(BaslangicTest, KoltukAnahtariBirKezUretilir) {
  {
    Calisma c;
    c.baslat(a_);
    ASSERT_TRUE(c.devam());
    EXPECT_EQ((*c.sonuc)->anahtar, "anahtar-1");
  }
  EXPECT_EQ(Ayar::oku(a_.ortam).anahtar, "anahtar-1");
  Calisma c;
  c.baslat(a_);
  ASSERT_TRUE(c.devam());
  EXPECT_EQ((*c.sonuc)->anahtar, "anahtar-1");
  EXPECT_EQ(anahtarSayisi_, 1);
}

TEST(KesuSahiplik, YeniAnahtar43KarakterBase64Url) {
  const QString a = KesuSahiplik::yeniAnahtar();
  const QString b = KesuSahiplik::yeniAnahtar();
  EXPECT_EQ(a.size(), 43);
  EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace vek
