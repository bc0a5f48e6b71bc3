#include "app/core/baslangic.h"

#include "app/ownership/kesu_sahiplik.h"
#include "tests/destek/manuel_saat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vek {
namespace {

class BaslangicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a_.tekilPort = 0;  // any free port
    a_.ortam.destekKlasoru = tmp_.path() + "/S";
    a_.ortam.makineAdi = "masa-1";
    a_.ortam.saat = &saat_;
    a_.saat = &saat_;
    a_.yeniAnahtar = [this] { return QStringLiteral("anahtar-%1").arg(++anahtarSayisi_); };
  }
  QString ayarYolu() const { return tmp_.path() + "/S/tarvento_vek/ayar.json"; }
  void kapaliBitisYaz(const QDateTime& an) {
    Ayar a(a_.ortam);
    a.anahtar = "var";
    a.kapaliBitis = IsoZaman{an, 0};
    a.yaz();
  }

  QTemporaryDir tmp_;
  test::ManuelSaat saat_;
  BaslangicAyarlari a_;
  int anahtarSayisi_ = 0;
};

TEST_F(BaslangicTest, IkinciKopyaHicbirSeyeDokunmadanCikar) {
  QTcpServer ilk;
  ASSERT_TRUE(ilk.listen(QHostAddress::LocalHost, 0));
  a_.tekilPort = ilk.serverPort();
  Baslangic b;
  EXPECT_FALSE(b.calistir(a_).has_value());
  EXPECT_FALSE(QFileInfo::exists(tmp_.path() + "/S"));
  EXPECT_EQ(anahtarSayisi_, 0);
}

TEST_F(BaslangicTest, TekilPortSurecBoyuncaTutulur) {
  QTcpServer sinama;
  ASSERT_TRUE(sinama.listen(QHostAddress::LocalHost, 0));
  a_.tekilPort = sinama.serverPort();
  sinama.close();
  auto ilk = std::make_unique<Baslangic>();
  ASSERT_TRUE(ilk->calistir(a_).has_value());
  Baslangic ikinci;
  EXPECT_FALSE(ikinci.calistir(a_).has_value());
  ilk.reset();  // the process ended
  Baslangic ucuncu;
  EXPECT_TRUE(ucuncu.calistir(a_).has_value());
}

TEST_F(BaslangicTest, KapaliSureIcindeCikarSonraTemizler) {
  const QDateTime simdi = saat_.simdi();
  kapaliBitisYaz(simdi.addSecs(1800));
  const QByteArray once = [&] {
    QFile f(ayarYolu());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  {
    Baslangic b;
    EXPECT_FALSE(b.calistir(a_).has_value());
  }
  QFile f(ayarYolu());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), once);

  // Exactly at the end counts as over: the client starts and clears it.
  saat_.ilerle(1800 * 1000);
  Baslangic b;
  auto ayar = b.calistir(a_);
  ASSERT_TRUE(ayar.has_value());
  EXPECT_FALSE(ayar->kapaliBitis);
  EXPECT_FALSE(Ayar::oku(a_.ortam).kapaliBitis);
}

TEST_F(BaslangicTest, GecmisKapaliSureTemizlenir) {
  kapaliBitisYaz(saat_.simdi().addSecs(-5));
  Baslangic b;
  ASSERT_TRUE(b.calistir(a_).has_value());
  EXPECT_FALSE(Ayar::oku(a_.ortam).kapaliBitis);
}

TEST_F(BaslangicTest, KoltukAnahtariBirKezUretilir) {
  {
    Baslangic b;
    auto ayar = b.calistir(a_);
    ASSERT_TRUE(ayar);
    EXPECT_EQ(ayar->anahtar, "anahtar-1");
  }
  EXPECT_EQ(Ayar::oku(a_.ortam).anahtar, "anahtar-1");
  Baslangic b;
  EXPECT_EQ(b.calistir(a_)->anahtar, "anahtar-1");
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
