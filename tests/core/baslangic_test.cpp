#include "app/core/baslangic.h"

#include "app/ownership/kesu_sahiplik.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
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

namespace vek {
namespace {

using test::bekle;

// One start of the client: its start-up object and what it decided.
struct Calisma {
  Baslangic b;
  std::optional<std::optional<Ayar>> sonuc;  // outer none: not decided yet
  void baslat(const BaslangicAyarlari& a) {
    b.calistir(a, [this](std::optional<Ayar> s) { sonuc = std::move(s); });
  }
  bool devam() const { return sonuc && sonuc->has_value(); }
  bool cikti() const { return sonuc && !sonuc->has_value(); }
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
