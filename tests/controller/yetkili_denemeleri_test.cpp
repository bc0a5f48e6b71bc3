#include "app/controller/yetkili_denemeleri.h"

#include "app/controller/ana_ekran_state.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/denetleyici_duzenegi.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vek {
namespace {

using test::bekle;
using test::ManuelSaat;

constexpr std::int64_t kDakika = 60'000;
constexpr std::int64_t kGun = 24 * 60 * kDakika;

QString yasak(int dakika) {
  return QStringLiteral("Çok fazla deneme yapıldı. %1 dakika sonra yeniden deneyin.").arg(dakika);
}

// The seat's staff checks through the controller, with the cashier online or not.
class YetkiliDenemeTest : public test::DenetleyiciDuzenegi {
 protected:
  void SetUp() override {
    DenetleyiciDuzenegi::SetUp();
    // The cashier refuses every PIN but "2468".
    kasa_.gelince = [this](const Json& m) {
      if (m.value("tip", "") != "yetkili") return;
      kasa_.gonder(m.value("sifre", "") == "2468" ? Json{{"tip", "yetkiliSonuc"}, {"ok", true}}
                                                  : Json{{"tip", "yetkiliSonuc"}, {"ok", false}});
    };
  }
  void TearDown() override {
    DenetleyiciDuzenegi::TearDown();
    s_.reset();  // before the clock it may run on
  }
  void cevrimiciBaslat() {
    kodlaEslestir(kasa_.adres());
    baslat();
    ASSERT_TRUE(bekle([&] { return !kasa_.tipi("merhaba").empty(); }));
    kasa_.gonder({{"tip", "tuz"}, {"deger", ""}});  // the PIN travels as it is
    ASSERT_TRUE(bekle([&] { return s_->yetkiliKontrolu().tuz().has_value(); }));
  }
  void cevrimdisiBaslat() {
    ayar_.kod = "123456";
    ayar_.koduOnayla();  // a cashier accepted it on an earlier run
    baslat();
    ASSERT_FALSE(s_->baglanti().bagli());
  }
  // A new controller on the same data folder, on a clock that starts again at 0 as a
  // new process's does; its wall time is the old one moved by `duvarKaymasi`.
  void yenidenBaslat(std::int64_t duvarKaymasi, bool bagli) {
    const auto merhaba = kasa_.tipi("merhaba").size();
    s_->bitir();
    s_.reset();
    yeniSaat_ = std::make_unique<ManuelSaat>(saat_.simdi().addMSecs(duvarKaymasi));
    baslat([this](AnaEkranHizmetleri& h) { h.saat = yeniSaat_.get(); });
    if (bagli) {
      ASSERT_TRUE(
          bekle([&] { return kasa_.tipi("merhaba").size() > merhaba && s_->baglanti().bagli(); }));
    }
  }
  ManuelSaat& saat() { return yeniSaat_ ? *yeniSaat_ : saat_; }
  void ilerle(std::int64_t ms) {
    saat().ilerle(ms);
    QCoreApplication::processEvents();
  }
  // The answer, or "<cevap yok>" when none came; one coming later finds its own slot.
  std::optional<QString> dene(const QString& kod) {
    auto cevap = std::make_shared<std::optional<std::optional<QString>>>();
    s_->yetkiliDene(QStringLiteral("ayar"), kod, [cevap](std::optional<QString> c) { *cevap = c; });
    bekle([&] { return cevap->has_value(); }, 2000);
    return cevap->value_or(QStringLiteral("<cevap yok>"));
  }
  // The PIN tries the cashier got, once everything sent before has arrived.
  std::size_t kasayaUlasan() {
    const auto n = kasa_.tipi("talepIptal").size();
    s_->talepIptal();
    EXPECT_TRUE(bekle([&] { return kasa_.tipi("talepIptal").size() > n; }));
    return kasa_.tipi("yetkili").size();
  }

  std::unique_ptr<ManuelSaat> yeniSaat_;
};

// ---- the schedule, the same online and offline ----

struct Adim {
  std::int64_t onceMs;             // the clock moves this much before the try
  std::optional<int> yasakDakika;  // none: the try is checked and refused
};

struct YolDurumu {
  const char* ad;
  bool bagli;
  const char* yanlisKod;
  const char* redMetni;
};
void PrintTo(const YolDurumu& d, std::ostream* os) { *os << d.ad; }

class YetkiliTakvimTest : public YetkiliDenemeTest,
                          public ::testing::WithParamInterface<YolDurumu> {};

TEST_P(YetkiliTakvimTest, BesinciYanlistanSonraKilitlenir) {
  const YolDurumu& yol = GetParam();
  if (yol.bagli) {
    cevrimiciBaslat();
  } else {
    cevrimdisiBaslat();
  }
  std::vector<Adim> adimlar;
  for (int i = 0; i < 5; ++i) adimlar.push_back({0, std::nullopt});  // the fifth: 1 minute
  // Twelve in a row, the clock still: a whole minute left shows as 2 (minutes left + 1).
  for (int i = 0; i < 7; ++i) adimlar.push_back({0, 2});
  adimlar.insert(adimlar.end(), {
                                    {kDakika - 1, 1},
                                    {1, std::nullopt},  // sixth: 2 minutes
                                    {1, 2},
                                    {2 * kDakika - 2, 1},
                                    {1, std::nullopt},  // seventh: 4 minutes
                                    {1, 4},
                                    {4 * kDakika - 1, std::nullopt},  // eighth: 8 minutes
                                    {8 * kDakika - 1, 1},
                                });
  std::size_t denetlenen = 0;
  for (std::size_t i = 0; i < adimlar.size(); ++i) {
    ilerle(adimlar[i].onceMs);
    const auto cevap = dene(QString::fromLatin1(yol.yanlisKod));
    if (adimlar[i].yasakDakika) {
      EXPECT_EQ(cevap, yasak(*adimlar[i].yasakDakika)) << "try " << i + 1;
    } else {
      EXPECT_EQ(cevap, QString::fromUtf8(yol.redMetni)) << "try " << i + 1;
      ++denetlenen;
    }
    // Of the twelve in a row five reached the cashier: a try in a lockout sends nothing.
    if (yol.bagli && i == 11) EXPECT_EQ(kasayaUlasan(), 5u);
  }
  EXPECT_EQ(denetlenen, 8u);
  if (yol.bagli) EXPECT_EQ(kasayaUlasan(), denetlenen);
  // Even the right code is refused during a lockout, and is not looked at.
  EXPECT_EQ(dene(yol.bagli ? "2468" : "123456"), yasak(1));
  if (yol.bagli) EXPECT_EQ(kasayaUlasan(), denetlenen);
}

INSTANTIATE_TEST_SUITE_P(Yollar, YetkiliTakvimTest,
                         ::testing::Values(YolDurumu{"cevrimici", true, "1111", "Şifre yanlış."},
                                           YolDurumu{"cevrimdisi", false, "000000", "Kod yanlış."}),
                         [](const auto& i) { return std::string(i.param.ad); });

// An answer that never comes counts as well: the PIN has left the seat.
TEST_F(YetkiliDenemeTest, CevapsizCevrimiciDenemeSayilir) {
  cevrimiciBaslat();
  kasa_.gelince = nullptr;  // a cashier that says nothing
  std::vector<std::optional<QString>> cevaplar;
  for (int i = 0; i < 5; ++i) {
    s_->yetkiliDene("ayar", "1111", [&](std::optional<QString> c) { cevaplar.push_back(c); });
  }
  EXPECT_EQ(kasayaUlasan(), 5u);
  EXPECT_TRUE(cevaplar.empty());
  EXPECT_EQ(dene("1111"), yasak(2));
  ilerle(5000);
  ASSERT_EQ(cevaplar.size(), 1u);  // the last try's wait ends; the ones it replaced are gone
  EXPECT_EQ(cevaplar.back(), QString("Kasa cevap vermedi. Yeniden deneyin."));
  EXPECT_EQ(dene("2468"), yasak(1));
  EXPECT_EQ(kasayaUlasan(), 5u);
}

TEST_F(YetkiliDenemeTest, BasariSayiyiSifirlar) {
  cevrimiciBaslat();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dene("1111"), QString("Şifre yanlış."));
  EXPECT_EQ(dene("2468"), std::nullopt);  // the fifth try, accepted: no lockout
  EXPECT_EQ(s_->yetkiliDenemeleri().yanlisDeneme(), 0);
  yenidenBaslat(0, true);  // the reset is kept too
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dene("1111"), QString("Şifre yanlış.")) << i;
  EXPECT_EQ(dene("1111"), QString("Şifre yanlış."));
  EXPECT_EQ(dene("2468"), yasak(2));
}

// One count for both ways in: losing the link gives no fresh tries.
TEST_F(YetkiliDenemeTest, CevrimiciVeCevrimdisiTekSayi) {
  cevrimiciBaslat();
  ayar_.koduOnayla();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dene("1111"), QString("Şifre yanlış."));
  kasa_.dur();
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  EXPECT_EQ(dene("000000"), QString("Kod yanlış."));
  EXPECT_EQ(dene("000000"), QString("Kod yanlış."));  // the fifth
  EXPECT_EQ(dene("123456"), yasak(2));
}

TEST_F(YetkiliDenemeTest, CevrimiciSayiYenidenBaslamadaKalir) {
  cevrimiciBaslat();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dene("1111"), QString("Şifre yanlış."));
  yenidenBaslat(10'000, true);
  EXPECT_EQ(dene("2468"), yasak(1));
  EXPECT_EQ(kasayaUlasan(), 5u);
  ilerle(50'000);
  EXPECT_EQ(dene("1111"), QString("Şifre yanlış."));  // sixth: 2 minutes
  ilerle(1);
  EXPECT_EQ(dene("2468"), yasak(2));
  EXPECT_EQ(kasayaUlasan(), 6u);
}

// Across a restart the lockout runs from its stored wall-clock end, held between now and
// the lockout the count gives, so a clock moved back cannot stretch it and one moved
// forward ends only the lockout running, never the count.
struct YenidenBaslama {
  const char* ad;
  int yanlis;                 // failures before the restart, the last one just now
  std::int64_t duvarKaymasi;  // how the wall clock moved while the client was down
  std::int64_t kilitliMs;     // how long the client is locked after the start
  int sonrakiYasakDakika;     // the lockout the next failure starts
};
void PrintTo(const YenidenBaslama& d, std::ostream* os) { *os << d.ad; }

class YetkiliYenidenBaslamaTest : public YetkiliDenemeTest,
                                  public ::testing::WithParamInterface<YenidenBaslama> {};

TEST_P(YetkiliYenidenBaslamaTest, KilitVeSayiKalir) {
  const YenidenBaslama& d = GetParam();
  cevrimdisiBaslat();
  for (int i = 0; i < d.yanlis; ++i) {
    ilerle(64 * kDakika);  // each earlier lockout is over
    ASSERT_EQ(dene("000000"), QString("Kod yanlış.")) << i;
  }
  yenidenBaslat(d.duvarKaymasi, false);
  if (d.kilitliMs > 0) {
    ilerle(d.kilitliMs - 1);
    EXPECT_EQ(dene("123456"), yasak(1));
    ilerle(1);
  }
  EXPECT_EQ(dene("000000"), QString("Kod yanlış."));
  if (d.sonrakiYasakDakika > 0) {
    ilerle(1);
    EXPECT_EQ(dene("123456"), yasak(d.sonrakiYasakDakika));
  } else {
    EXPECT_EQ(dene("123456"), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, YetkiliYenidenBaslamaTest,
    ::testing::Values(YenidenBaslama{"kilitsizSayiKalir", 3, 0, 0, 0},
                      YenidenBaslama{"dorduncuYanlistan", 4, 0, 0, 1},
                      YenidenBaslama{"kilitSurer", 5, 20'000, 40'000, 2},
                      YenidenBaslama{"kilitBitmis", 6, 3 * kDakika, 0, 4},
                      YenidenBaslama{"saatGeriBirDakikaTutar", 5, -kGun, kDakika, 2},
                      YenidenBaslama{"saatGeriAltmisDortDakikaTutar", 11, -kGun, 64 * kDakika, 64},
                      YenidenBaslama{"saatGeriAzIse", 7, -kDakika, 4 * kDakika, 8},
                      YenidenBaslama{"saatIleriKilitBiterSayiKalir", 5, kGun, 0, 2},
                      YenidenBaslama{"saatIleriAltmisDort", 12, kGun, 0, 64}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- the file ----

class YetkiliDosyaTest : public ::testing::Test {
 protected:
  QString yol() const { return tmp_.filePath("yetkili_denemeleri.json"); }
  void yaz(const QByteArray& icerik) {
    QFile f(yol());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
  }
  QTemporaryDir tmp_;
  ManuelSaat saat_;
};

TEST_F(YetkiliDosyaTest, DosyaYokkenSifir) {
  YetkiliDenemeleri d(saat_, yol());
  EXPECT_EQ(d.yanlisDeneme(), 0);
  EXPECT_FALSE(d.kalanMs());
  EXPECT_FALSE(QFile::exists(yol())) << "nothing written before a failure";
  d.basarisiz();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(yol()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the client's account reads it";
  EXPECT_EQ(YetkiliDenemeleri(saat_, yol()).yanlisDeneme(), 1);
}

TEST_F(YetkiliDosyaTest, HafizadaKalirDosyasizsa) {
  YetkiliDenemeleri d(saat_, QString());
  for (int i = 0; i < 5; ++i) d.basarisiz();
  EXPECT_EQ(d.kalanMs(), kDakika);
  EXPECT_TRUE(QDir(tmp_.path()).isEmpty());
}

TEST_F(YetkiliDosyaTest, AyarlarinYanindaDurur) {
  AyarOrtami o;
  o.destekKlasoru = tmp_.path();
  const Ayar ayar(o);
  EXPECT_EQ(YetkiliDenemeleri::dosyaYolu(ayar),
            tmp_.path() + "/tarvento_vek/yetkili_denemeleri.json");
  EXPECT_EQ(YetkiliDenemeleri::dosyaYolu(Ayar()), QString());
}

TEST_F(YetkiliDosyaTest, GecerliDosya) {
  struct Durum {
    QByteArray icerik;
    int yanlis;
    std::optional<std::int64_t> kalanMs;
  };
  const std::int64_t simdi = saat_.simdi().toMSecsSinceEpoch();
  const auto bitis = [&](std::int64_t ms) {
    return QByteArray::number(static_cast<qint64>(simdi + ms));
  };
  const std::vector<Durum> durumlar = {
      {"{\"yanlisDeneme\":0}", 0, std::nullopt},
      {"{\"yanlisDeneme\":4,\"yasakBitis\":null}", 4, std::nullopt},
      {"{\"yanlisDeneme\":9}", 9, std::nullopt},
      {"{\"yanlisDeneme\":6,\"yasakBitis\":" + bitis(90'000) + "}", 6, 90'000},
      {"{\"yanlisDeneme\":6,\"yasakBitis\":" + bitis(-1) + "}", 6, std::nullopt},
      {"{\"yanlisDeneme\":6,\"yasakBitis\":" + bitis(3 * kDakika) + "}", 6, 2 * kDakika},
      {"{\"yanlisDeneme\":40,\"yasakBitis\":" + bitis(kGun) + "}", 40, 64 * kDakika},
      {"{\"yanlisDeneme\":40,\"yasakBitis\":9223372036854775807}", 40, 64 * kDakika},
      {"{\"yanlisDeneme\":40,\"yasakBitis\":-9223372036854775807}", 40, std::nullopt},
  };
  for (const Durum& b : durumlar) {
    yaz(b.icerik);
    const YetkiliDenemeleri d(saat_, yol());
    EXPECT_EQ(d.yanlisDeneme(), b.yanlis) << b.icerik.constData();
    EXPECT_EQ(d.kalanMs(), b.kalanMs) << b.icerik.constData();
    // What it read is what the next start reads.
    const YetkiliDenemeleri tekrar(saat_, yol());
    EXPECT_EQ(tekrar.yanlisDeneme(), b.yanlis) << b.icerik.constData();
    EXPECT_EQ(tekrar.kalanMs(), b.kalanMs) << b.icerik.constData();
  }
}

// Breaking the file gives no free tries: it counts as the fifth failure, just now.
TEST_F(YetkiliDosyaTest, BozukDosyaBesSayilir) {
  test::AyiklamaYakalayici ayiklama;
  const std::vector<QByteArray> icerikler = {
      "",
      "{",
      "[]",
      "null",
      "{}",
      "{\"yanlisDeneme\":-1}",
      "{\"yanlisDeneme\":\"2\"}",
      "{\"yanlisDeneme\":2.0}",
      "{\"yanlisDeneme\":1000001}",
      "{\"yanlisDeneme\":2,\"yasakBitis\":1}",
      "{\"yanlisDeneme\":7,\"yasakBitis\":\"yarın\"}",
      "{\"yanlisDeneme\":0}" + QByteArray(5000, ' '),
  };
  for (const QByteArray& icerik : icerikler) {
    yaz(icerik);
    YetkiliDenemeleri d(saat_, yol());
    EXPECT_EQ(d.yanlisDeneme(), 5) << icerik.left(40).constData();
    EXPECT_EQ(d.kalanMs(), kDakika) << icerik.left(40).constData();
    // The file says so now, and the count goes on from there.
    EXPECT_EQ(YetkiliDenemeleri(saat_, yol()).kalanMs(), kDakika);
    saat_.ilerle(kDakika);
    d.basarisiz();
    EXPECT_EQ(d.kalanMs(), 2 * kDakika);
    saat_.ilerle(2 * kDakika);
  }
  EXPECT_FALSE(ayiklama.satirlar.filter("yetkili denemeleri okunamadı").isEmpty());
}

TEST_F(YetkiliDosyaTest, DosyaYerindeBaskaBirSeyBesSayilir) {
  test::AyiklamaYakalayici ayiklama;
  const QString hedef = tmp_.filePath("baska.json");
  {
    QFile f(hedef);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"yanlisDeneme\":0}");
  }
  struct Durum {
    const char* ad;
    std::function<bool()> kur;
  };
  const std::vector<Durum> durumlar = {
      {"link", [&] { return QFile::link(hedef, yol()); }},
      {"dangling link", [&] { return QFile::link(tmp_.filePath("yok"), yol()); }},
      {"fifo", [&] { return ::mkfifo(QFile::encodeName(yol()).constData(), 0600) == 0; }},
      {"folder", [&] { return QDir().mkdir(yol()); }},
  };
  for (const Durum& d : durumlar) {
    ASSERT_TRUE(d.kur()) << d.ad;
    const YetkiliDenemeleri y(saat_, yol());  // a FIFO must not block this
    EXPECT_EQ(y.yanlisDeneme(), 5) << d.ad;
    EXPECT_EQ(y.kalanMs(), kDakika) << d.ad;
    QDir().rmdir(yol());
    QFile::remove(yol());
    ASSERT_FALSE(QFileInfo(yol()).exists() || QFileInfo(yol()).isSymLink()) << d.ad;
  }
  QFile f(hedef);  // a link is replaced, never written through
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("{\"yanlisDeneme\":0}"));
}

TEST_F(YetkiliDosyaTest, YarimKalanYazmaSilinir) {
  yaz("{\"yanlisDeneme\":2}");
  const QString artik = tmp_.filePath(".yetkili_denemeleri.json.AbC123");
  {
    QFile f(artik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(YetkiliDenemeleri(saat_, yol()).yanlisDeneme(), 2);
  EXPECT_FALSE(QFile::exists(artik));
}

}  // namespace
}  // namespace vek
