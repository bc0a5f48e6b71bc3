/*
 * Checks how the settings record moves between memory and its signed JSON file, and how lines
 * enter the connection log. A test puts a file in place, through the record's own writer or as raw
 * bytes, then calls Ayar::oku and looks at the fields, the tamper flag, the log and the bytes left
 * on disk. The reader may rewrite the file, so raw bytes that matter must be fetched before it
 * runs. A record that was only constructed can save settings but drops log lines, so the log tests
 * start from the reader. The machine name takes part in the signature.
 */
#include "app/core/ayar.h"

#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/fifo_bekcisi.h"
#include "tests/destek/manuel_saat.h"
#include "vek_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace vek {
namespace {

// Gives each test an empty folder, a clock that stands still and a fixed machine name. The support
// folder is a subfolder of the temporary one because the sibling application's file is also looked
// for beside it.
class AyarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    ortam_.destekKlasoru = tmp_.path() + "/S";
    ortam_.makineAdi = "masa-1";
    // The record gets a pointer to the fixture's clock, which no test here advances, so log lines
    // carry the exact time 2026-03-01T14:00:00.000.
    ortam_.saat = &saat_;
  }
  QString veri() const { return tmp_.path() + "/S/tarvento_vek"; }
  QString ayarYolu() const { return veri() + "/ayar.json"; }
  QString gunlukYolu() const { return veri() + "/baglanti.log"; }

  // A missing file and an empty one both give an empty array, so tests for absence ask
  // QFileInfo::exists instead.
  static QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Creates the parent folders first, so a test can place a file before any client code has made
  // the data folder. The ASSERT needs a void function and leaves only this helper, not the calling
  // test.
  static void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
  }
  // A signed file holding the given record, as this client writes it.
  QByteArray imzali(const std::function<void(Ayar&)>& doldur, AyarOrtami ortam) {
    // The record is written in a folder of its own, which leaves the tested folder untouched and
    // disappears on return. The environment came in by value, so changing its folder does not
    // reach the caller; its machine name is kept, so the signature holds for a reader with that
    // name.
    QTemporaryDir baska;
    ortam.destekKlasoru = baska.path();
    Ayar a(ortam);
    doldur(a);
    a.yaz();
    return oku(baska.path() + "/tarvento_vek/ayar.json");
  }
  QByteArray imzali(const std::function<void(Ayar&)>& doldur) { return imzali(doldur, ortam_); }

  // The text must parse, since the result is dereferenced unchecked. Where a torn file is
  // possible, as in the killed writer's test, jsonCoz is called directly and its result tested.
  static Json json(const QByteArray& b) { return *jsonCoz(b.toStdString()); }

  QTemporaryDir tmp_;
  test::ManuelSaat saat_;
  AyarOrtami ortam_;
};

// Reading with no file present still creates the data folder, but leaves the writing of the file
// to a later save.
TEST_F(AyarTest, DosyaYoksaVarsayilanlarVeHicbirSeyYazilmaz) {
  Ayar a = Ayar::oku(ortam_);
  EXPECT_TRUE(a.kasaAdres.isEmpty());
  EXPECT_FALSE(a.pc);
  EXPECT_FALSE(a.kapaliBitis.has_value());
  EXPECT_FALSE(QFileInfo::exists(ayarYolu()));
  EXPECT_TRUE(QFileInfo(veri()).isDir());
  // Masks out three bits and expects none of them set: no reading by group or others, and no
  // entering by others. The remaining bits are not looked at here.
  EXPECT_EQ(QFileInfo(veri()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
            QFile::Permissions());
}

TEST_F(AyarTest, DosyaBicimiSiraliSikistirilmisVeImzaSonda) {
  Ayar a(ortam_);
  a.kasaAdres = "192.168.1.20";
  a.kod = "123456";
  a.pc = true;
  a.salon = "Çınar Oyun";
  a.yaz();
  const QByteArray metin = oku(ayarYolu());
  // Empty texts such as ekran and anahtar are left out, while gevsek and kapaliBitis appear even
  // as false and null. The second piece is an ordinary literal because a raw one would not turn
  // the \x escapes into the UTF-8 bytes expected in the file.
  const QByteArray beklenenBas =
      R"({"kasaAdres":"192.168.1.20","kod":"123456","gevsek":false,"pc":true,)"
      "\"salon\":\"\xc3\x87\xc4\xb1nar Oyun\",\"kapaliBitis\":null,\"imza\":\"";
  EXPECT_TRUE(metin.startsWith(beklenenBas)) << metin.toStdString();
  EXPECT_TRUE(metin.endsWith("\"}"));
  // The expected start ends with the opening quote of the signature, so what remains is 64
  // signature characters and the two closing characters, a quote and a brace.
  EXPECT_EQ(metin.size(), beklenenBas.size() + 64 + 2);
  EXPECT_EQ(QFileInfo(ayarYolu()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());

  Ayar b = Ayar::oku(ortam_);
  EXPECT_FALSE(b.kurcalama);
  EXPECT_EQ(b.salon, QStringLiteral("Çınar Oyun"));
  EXPECT_EQ(oku(ayarYolu()), metin);  // a valid file is not rewritten
}

TEST_F(AyarTest, TumAlanlarSiraylaVeDoluyken) {
  Ayar a(ortam_);
  a.kod = "1";
  a.ekran = "HDMI-A-1";
  // The time holds 123 milliseconds and the second member the 456 microseconds beyond them;
  // together they must print as .123456 and survive the read.
  a.kapaliBitis = IsoZaman{QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123)), 456};
  a.anahtar = "k";
  a.kira = "r";
  a.kiraAnahtar = "rk";
  a.sahipli = true;
  a.firma = "F";
  a.engelFirma = "E";
  a.calinti = true;
  a.yaz();
  const Json j = json(oku(ayarYolu()));
  // The keys are collected in file order, which is part of the format: the signature is made over
  // the text, so moving a field would change it. kodOnayi is absent because no code was approved
  // here.
  std::vector<std::string> anahtarlar;
  for (auto it = j.begin(); it != j.end(); ++it) anahtarlar.push_back(it.key());
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{
                            "kasaAdres", "kod", "gevsek", "ekran", "pc", "salon", "kapaliBitis", "anahtar",
                            "kira", "kiraAnahtar", "sahipli", "firma", "engelFirma", "calinti",
                            "imza"}));
  EXPECT_EQ(j["kapaliBitis"], "2025-03-01T14:05:09.123456");
  Ayar b = Ayar::oku(ortam_);
  EXPECT_FALSE(b.kurcalama);
  ASSERT_TRUE(b.kapaliBitis);
  EXPECT_EQ(*b.kapaliBitis, *a.kapaliBitis);
  EXPECT_EQ(b.kiraAnahtar, "rk");
  EXPECT_EQ(b.ekran, "HDMI-A-1");
}

TEST_F(AyarTest, ElleDegistirilenDosyaSifirlanirVeGunlugeYazilir) {
  QByteArray dosya = imzali([](Ayar& a) {
    a.kasaAdres = "10.0.0.5";
    a.kod = "654321";
    a.pc = true;
    a.salon = "S";
    a.anahtar = "koltuk";
    a.kira = "r1";
    a.kiraAnahtar = "rk1";
    a.firma = "F";
    a.kapaliBitis = IsoZaman{QDateTime(QDate(2030, 1, 1), QTime(0, 0)), 0};
  });
  // One value changes and the old signature stays, so the text no longer matches it. The rental
  // fields and the closing time are filled in above so that their reset can be seen.
  dosya.replace("\"gevsek\":false", "\"gevsek\":true");
  yaz(ayarYolu(), dosya);

  Ayar a = Ayar::oku(ortam_);
  EXPECT_TRUE(a.kurcalama);
  EXPECT_FALSE(a.gevsek);
  EXPECT_TRUE(a.kasaAdres.isEmpty());
  EXPECT_TRUE(a.kira.isEmpty());
  EXPECT_TRUE(a.kiraAnahtar.isEmpty());
  EXPECT_FALSE(a.kapaliBitis);
  // What the reset leaves alone.
  EXPECT_EQ(a.kod, "654321");
  EXPECT_TRUE(a.pc);
  EXPECT_EQ(a.salon, "S");
  EXPECT_EQ(a.anahtar, "koltuk");
  EXPECT_EQ(a.firma, "F");
  // Only the end of the log is compared, since the entry begins with its time.
  EXPECT_TRUE(oku(gunlukYolu()).endsWith(
      " ayar dosyası elle değiştirilmiş: kasa adresi ve gevşek kilit sıfırlandı\n"));
  // Rewritten with a valid signature.
  Ayar b = Ayar::oku(ortam_);
  // The flag tells what this one read met, so the repaired file reads as genuine.
  EXPECT_FALSE(b.kurcalama);
  EXPECT_EQ(b.kod, "654321");
}

TEST_F(AyarTest, ImzaUyusmazliklariKurcalamaSayilir) {
  // Each row takes a genuine file of masa-1, changes it or leaves it alone, and names the
  // environment that reads it. In the first row the bytes are untouched and only the reader's
  // machine name differs.
  struct Durum {
    const char* ad;
    std::function<QByteArray(QByteArray)> bozan;
    AyarOrtami okuyan;
  };
  AyarOrtami baskaMakine = ortam_;
  baskaMakine.makineAdi = "masa-2";
  const std::vector<Durum> durumlar = {
      {"başka makine adı", [](QByteArray b) { return b; }, baskaMakine},
      {"sayı olarak kod", [this](QByteArray b) {
         // Signed over the number as it stands: the normalised text no longer matches.
         Json j = json(b);
         // The signature is taken out before signing, as it is not part of its own message.
         j.erase("imza");
         j["kod"] = 123456;
         j["imza"] = utf8(Ayar(ortam_).imza(j));
         return QByteArray::fromStdString(jsonYaz(j));
       }, ortam_},
      {"imza sayı", [](QByteArray b) {
         const int i = b.indexOf("\"imza\":");
         return b.left(i) + "\"imza\":42}";
       }, ortam_},
      {"imza büyük harf", [](QByteArray b) {
         // The offset 8 is the length of the key with its quotes, colon and opening quote, so
         // exactly the 64 signature characters are raised. The comparison is therefore
         // case-sensitive, even though both spellings are the same hex number.
         const int i = b.indexOf("\"imza\":\"") + 8;
         return b.left(i) + b.mid(i, 64).toUpper() + b.mid(i + 64);
       }, ortam_},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(ayarYolu(), d.bozan(imzali([](Ayar& a) {
      a.kod = "123456";
      a.kasaAdres = "k";
    })));
    Ayar a = Ayar::oku(d.okuyan);
    EXPECT_TRUE(a.kurcalama);
    EXPECT_TRUE(a.kasaAdres.isEmpty());
    EXPECT_EQ(a.kod, "123456");  // a number reads as its digits
  }
}

TEST_F(AyarTest, ImzasizDosyaYalnizcaGevsekKilidiKaybeder) {
  // There is no imza key at all, which is treated differently from a wrong one: the cashier
  // address stays, nothing is logged, and the file is signed on this first read.
  yaz(ayarYolu(), R"({"kasaAdres":"10.0.0.5","kod":"123456","gevsek":true,"pc":true,"salon":"S","kapaliBitis":null})");
  Ayar a = Ayar::oku(ortam_);
  EXPECT_FALSE(a.kurcalama);
  EXPECT_FALSE(a.gevsek);
  EXPECT_EQ(a.kasaAdres, "10.0.0.5");
  EXPECT_FALSE(QFileInfo::exists(gunlukYolu()));
  EXPECT_TRUE(json(oku(ayarYolu())).contains("imza"));
  EXPECT_FALSE(Ayar::oku(ortam_).kurcalama);
}

// An unsigned file may pair the seat, as installers do, but never keep it away (a
// closing period) or pair it by a rental: such fields count as a hand edit.
TEST_F(AyarTest, ImzasizDosyaKapaliSureVeKiralamaTasiyamaz) {
  // The first member holds the fields added to an otherwise acceptable unsigned file, the second
  // the names the log must list. A null kapaliBitis is not listed, and neither is gevsek, though
  // it is dropped as well.
  struct Durum {
    const char* ek;
    const char* gunlukte;
  };
  const Durum durumlar[] = {
      {R"("kapaliBitis":"2099-01-01T00:00:00.000")", "kapaliBitis"},
      {R"("kapaliBitis":null,"kira":"r1","kiraAnahtar":"rk1")", "kira, kiraAnahtar"},
      {R"("kapaliBitis":"2099-01-01T00:00:00","kiraAnahtar":"rk1","gevsek":true)",
       "kapaliBitis, kiraAnahtar"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ek);
    QFile::remove(gunlukYolu());
    yaz(ayarYolu(), QByteArray(R"({"kasaAdres":"10.0.0.5","kod":"123456","pc":true,"salon":"S",)") +
                        d.ek + "}");
    Ayar a = Ayar::oku(ortam_);
    EXPECT_FALSE(a.kapaliBitis);
    EXPECT_TRUE(a.kira.isEmpty());
    EXPECT_TRUE(a.kiraAnahtar.isEmpty());
    EXPECT_FALSE(a.gevsek);
    EXPECT_TRUE(a.kurcalama);
    // The pairing an installer provides stays.
    EXPECT_EQ(a.kasaAdres, "10.0.0.5");
    EXPECT_EQ(a.kod, "123456");
    EXPECT_TRUE(a.pc);
    EXPECT_EQ(a.salon, "S");
    EXPECT_TRUE(
        oku(gunlukYolu())
            .endsWith(QString(" imzasız ayar dosyası: %1 yok sayıldı\n").arg(d.gunlukte).toUtf8()))
        << oku(gunlukYolu()).toStdString();
    // Written back signed, without them; the next start finds nothing amiss.
    const Json j = json(oku(ayarYolu()));
    // The key itself remains, because kapaliBitis is written as null when there is no closing
    // time; an empty rental key is left out altogether.
    EXPECT_TRUE(j["kapaliBitis"].is_null());
    EXPECT_FALSE(j.contains("kiraAnahtar"));
    EXPECT_FALSE(Ayar::oku(ortam_).kurcalama);
  }
}

// The tag of the code a cashier accepted sits outside the signed message: older copies,
// which sign only the fields they know, still take the file as genuine.
TEST_F(AyarTest, KodOnayiEskiSurumlerleUyumluVeTasinamaz) {
  Ayar a(ortam_);
  a.kod = "123456";
  // Holding the code is not enough: until koduOnayla makes the tag, even the record's own code is
  // not taken as accepted.
  EXPECT_FALSE(a.kasaninOnayladigiKod("123456"));
  // The return value says whether the tag changed. The same code on the same machine gives the
  // same tag, so the second call reports false.
  EXPECT_TRUE(a.koduOnayla());
  EXPECT_FALSE(a.koduOnayla()) << "unchanged";
  a.yaz();
  const QByteArray metin = oku(ayarYolu());
  Json j = json(metin);
  ASSERT_TRUE(j.contains("kodOnayi"));
  EXPECT_EQ(j["kodOnayi"].get<std::string>().size(), 64u);
  std::vector<std::string> anahtarlar;
  for (auto it = j.begin(); it != j.end(); ++it) anahtarlar.push_back(it.key());
  // The tag stands second to last, just before the signature, so removing both leaves the older
  // fields in their signed order.
  EXPECT_EQ(anahtarlar.end()[-2], "kodOnayi");
  EXPECT_EQ(anahtarlar.back(), "imza");
  // What an older copy checks: the signature over the fields it knows.
  Json eski = j;
  eski.erase("kodOnayi");
  eski.erase("imza");
  EXPECT_EQ(j["imza"], utf8(a.imza(eski)));

  Ayar b = Ayar::oku(ortam_);
  EXPECT_FALSE(b.kurcalama);
  EXPECT_TRUE(b.kasaninOnayladigiKod("123456"));
  EXPECT_FALSE(b.kasaninOnayladigiKod("123457"));
  EXPECT_FALSE(b.kasaninOnayladigiKod(""));

  // A file an older copy wrote has no tag: nothing is taken as accepted.
  Json eskiDosya = eski;
  // The signature is carried over unchanged and still fits, since the tag was never part of the
  // message.
  eskiDosya["imza"] = j["imza"];
  yaz(ayarYolu(), QByteArray::fromStdString(jsonYaz(eskiDosya)));
  Ayar c = Ayar::oku(ortam_);
  EXPECT_FALSE(c.kurcalama);
  EXPECT_FALSE(c.kasaninOnayladigiKod("123456"));

  // A tag made for another code, or on another machine, opens nothing.
  AyarOrtami baskaMakine = ortam_;
  baskaMakine.makineAdi = "masa-2";
  Ayar baska(baskaMakine);
  baska.kod = "111111";
  baska.koduOnayla();
  // This record makes the correct tag for 111111 on this machine. It is used below only in upper
  // case, so that row differs from an acceptable tag in nothing but letter case.
  Ayar d(ortam_);
  d.kod = "111111";
  d.koduOnayla();
  struct Sahte {
    const char* ad;
    QString etiket;
  };
  for (const Sahte& s :
       {Sahte{"başka makinenin etiketi", baska.kodOnayi}, Sahte{"başka kodun etiketi", b.kodOnayi},
        Sahte{"büyük harf", d.kodOnayi.toUpper()},
        Sahte{"kodun kendisi", QStringLiteral("111111")}}) {
    SCOPED_TRACE(s.ad);
    Json el = j;
    // Only the code and the tag are replaced; the signature is still the one made for 123456. Such
    // a file also counts as edited by hand, but a reset keeps the code, so the question about
    // 111111 remains meaningful.
    el["kod"] = "111111";
    el["kodOnayi"] = utf8(s.etiket);
    yaz(ayarYolu(), QByteArray::fromStdString(jsonYaz(el)));
    EXPECT_FALSE(Ayar::oku(ortam_).kasaninOnayladigiKod("111111"));
  }
}

TEST_F(AyarTest, DegerlerMetinBicimineVeBayraklaraCevrilir) {
  // Numbers become their text, 12 as "12" and 3.5 as "3.5", and null becomes empty. A flag needs a
  // real JSON true, so 1 leaves pc off, and a date that cannot be read gives no closing time. The
  // unknown key is lost when the file is written back.
  yaz(ayarYolu(),
      R"({"kasaAdres":null,"kod":12,"gevsek":"true","pc":1,"salon":3.5,"kapaliBitis":"yarın","bilinmeyen":1,"imza":null})");
  Ayar a = Ayar::oku(ortam_);
  EXPECT_EQ(a.kasaAdres, "");
  EXPECT_EQ(a.kod, "12");
  EXPECT_FALSE(a.gevsek);
  EXPECT_FALSE(a.pc);
  EXPECT_EQ(a.salon, "3.5");
  EXPECT_FALSE(a.kapaliBitis);
  EXPECT_FALSE(json(oku(ayarYolu())).contains("bilinmeyen"));
}

TEST_F(AyarTest, BozukDosyaVarsayilanVerirVeDokunulmaz) {
  // These are a syntax error, two valid JSON values that are not objects, a text with invalid
  // UTF-8, and an empty file. None is reported as tampering, and the bytes stay as they were.
  const QByteArray durumlar[] = {"{bozuk", "[1,2]", "\"metin\"", "{\"salon\":\"\xff\xfe\"}", ""};
  for (const auto& icerik : durumlar) {
    yaz(ayarYolu(), icerik);
    Ayar a = Ayar::oku(ortam_);
    EXPECT_TRUE(a.salon.isEmpty());
    EXPECT_FALSE(a.kurcalama);
    EXPECT_EQ(oku(ayarYolu()), icerik);
  }
  EXPECT_FALSE(QFileInfo::exists(gunlukYolu()));
}

TEST_F(AyarTest, GunlukSinirdaSifirlanir) {
  Ayar a = Ayar::oku(ortam_);
  // The limit is checked against the size before writing: at 200000 bytes the line is still
  // appended, at 200001 the log starts again with the new line alone.
  yaz(gunlukYolu(), QByteArray(200000, 'x'));
  a.gunluk("bir");
  // The added 24 are the 23 characters of the time and a space; the 4 are "bir" and its line
  // break.
  EXPECT_EQ(oku(gunlukYolu()).size(), 200000 + 24 + 4);  // appended
  yaz(gunlukYolu(), QByteArray(200001, 'x'));
  a.gunluk("iki");
  EXPECT_EQ(oku(gunlukYolu()), "2026-03-01T14:00:00.000 iki\n");
}

// Outside text never splits an entry: control characters become escapes, everything
// else (Turkish letters, backslashes) stays as it is.
TEST_F(AyarTest, GunlukSatiriHepTekSatir) {
  Ayar a = Ayar::oku(ortam_);
  const struct {
    QString metin;
    QByteArray satir;
  } durumlar[] = {
      {QStringLiteral("koptu kod=1000 neden=a\n2026-03-01T14:00:00.000 KESU: sahte"),
       "koptu kod=1000 neden=a\\n2026-03-01T14:00:00.000 KESU: sahte"},
      {QStringLiteral("kasa reddetti: x\r\ny\tz"), "kasa reddetti: x\\r\\ny\\tz"},
      {QStringLiteral("renk \x1b[31mkırmızı"), "renk \\u001b[31mkırmızı"},
      {QString(QChar(0)) + QStringLiteral("sıfır\x7f"), "\\u0000sıfır\\u007f"},
      {QStringLiteral("c1 \u0085 ayraç \u2028 paragraf \u2029."),
       "c1 \\u0085 ayraç \\u2028 paragraf \\u2029."},
      {QStringLiteral("oyun açıldı: C:\\Oyunlar\\ş.exe"), "oyun açıldı: C:\\Oyunlar\\ş.exe"},
  };
  QByteArray beklenen;
  for (const auto& d : durumlar) {
    a.gunluk(d.metin);
    beklenen += "2026-03-01T14:00:00.000 " + d.satir + '\n';
  }
  const QByteArray dosya = oku(gunlukYolu());
  // One line feed per call proves that no text brought in a break of its own.
  EXPECT_EQ(dosya.count('\n'), qsizetype(std::size(durumlar)));
  EXPECT_EQ(QString::fromUtf8(dosya).toStdString(), QString::fromUtf8(beklenen).toStdString());
}

TEST_F(AyarTest, GunlukYeriBilinmedenYazilmaz) {
  // The record is constructed, not read, so it has no log place yet; the line is dropped and not
  // even the data folder appears.
  Ayar a(ortam_);
  a.gunluk("hiç");
  EXPECT_FALSE(QFileInfo::exists(gunlukYolu()));
  EXPECT_FALSE(QFileInfo::exists(veri()));
}

TEST_F(AyarTest, KardesUygulamaninDosyasiSirayla) {
  const QString s = ortam_.destekKlasoru;
  const QString p = tmp_.path();
  const QString ucuncu = p + "/com.tarvento.tarventoKesu/tarvento_kesu/ayar.json";
  const QString birinci = s + "/tarvento_kesu/ayar.json";
  yaz(ucuncu, imzali([](Ayar& a) { a.kod = "333333"; }));

  Ayar a = Ayar::oku(ortam_);
  EXPECT_EQ(a.kod, "333333");
  EXPECT_FALSE(a.kurcalama);  // compared under this client's key
  EXPECT_TRUE(QFileInfo::exists(ayarYolu()));

  // With several candidates the first one wins; an own file is never replaced.
  QFile::remove(ayarYolu());
  yaz(birinci, imzali([](Ayar& a) { a.kod = "111111"; }));
  yaz(p + "/tarvento_kesu/tarvento_kesu/ayar.json", imzali([](Ayar& a) { a.kod = "222222"; }));
  EXPECT_EQ(Ayar::oku(ortam_).kod, "111111");
  // The own file now holds 111111 from the read before, so a newer sibling file must have no
  // effect.
  yaz(birinci, imzali([](Ayar& a) { a.kod = "999999"; }));
  EXPECT_EQ(Ayar::oku(ortam_).kod, "111111");
}

// Something other than a regular file where the settings or the log should be (put there
// while the client was down): nothing waits on it, nothing is read or written through it.
enum class Engel { fifo, baglanti, klasor };

struct EngelDurumu {
  const char* ad;
  Engel engel;
};
constexpr EngelDurumu kEngeller[] = {
    {"FIFO", Engel::fifo}, {"gerçek dosyaya bağlantı", Engel::baglanti}, {"klasör", Engel::klasor}};

// Adds obstacles to the settings fixture, so the settings file and the log meet the same three
// kinds.
class AyarEngelTest : public AyarTest {
 protected:
  // Puts the obstacle at `yol`; a link points at `hedef_`, a real file with `icerik`.
  std::unique_ptr<test::FifoBekcisi> engelKoy(Engel e, const QString& yol,
                                              const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    hedef_ = tmp_.path() + "/baska/hedef";
    switch (e) {
      case Engel::fifo: {
        // The guard is handed to the caller, who keeps it until takildi has been asked; the other
        // kinds return null. The checks here are EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        auto b = std::make_unique<test::FifoBekcisi>(yol);
        EXPECT_TRUE(b->yapildi());
        return b;
      }
      case Engel::baglanti:
        yaz(hedef_, icerik);
        EXPECT_TRUE(QFile::link(hedef_, yol));
        return nullptr;
      case Engel::klasor:
        EXPECT_TRUE(QDir().mkpath(yol));
        return nullptr;
    }
    return nullptr;
  }
  QString hedef_;
};

TEST_F(AyarEngelTest, AyarDosyasiYerindeBaskaBirSey) {
  // The link's target is a genuine file for this machine. If the reader followed the link it would
  // get 123456, so an empty code shows that it did not.
  const QByteArray imzaliDosya = imzali([](Ayar& a) {
    a.kod = "123456";
    a.kasaAdres = "10.0.0.5";
  });
  for (const auto& d : kEngeller) {
    SCOPED_TRACE(d.ad);
    // Clears what the previous kind left behind. The link's target lies outside the data folder
    // and is removed separately.
    QDir(veri()).removeRecursively();
    QDir(tmp_.path() + "/baska").removeRecursively();
    auto bekci = engelKoy(d.engel, ayarYolu(), imzaliDosya);
    // Starts after the obstacle is in place, so the count of one covers the read alone.
    test::AyiklamaYakalayici ayiklama;
    Ayar a = Ayar::oku(ortam_);
    if (bekci) EXPECT_FALSE(bekci->takildi()) << "the open waited for the FIFO's other end";
    // Read as a damaged file: the defaults, so the seat asks for setup and stays locked.
    EXPECT_TRUE(a.kod.isEmpty());
    EXPECT_TRUE(a.kasaAdres.isEmpty());
    EXPECT_FALSE(a.tamam());
    EXPECT_EQ(ayiklama.say("[vek] ayar dosyası okunamadı"), 1)
        << ayiklama.satirlar.join('\n').toStdString();

    // The seat goes on: its next write puts a file of its own there, never through a link.
    a.kod = "654321";
    a.yaz();
    EXPECT_EQ(a.kod, "654321");
    // For a folder only the record in memory is checked; for the other kinds the file on disk must
    // be a regular one that holds the new code.
    if (d.engel != Engel::klasor) {
      EXPECT_TRUE(QFileInfo(ayarYolu()).isFile());
      EXPECT_FALSE(QFileInfo(ayarYolu()).isSymLink());
      EXPECT_EQ(Ayar::oku(ortam_).kod, "654321");
    }
    if (d.engel == Engel::baglanti) EXPECT_EQ(oku(hedef_), imzaliDosya);
  }
}

TEST_F(AyarEngelTest, GunlukYerindeBaskaBirSey) {
  for (const auto& d : kEngeller) {
    SCOPED_TRACE(d.ad);
    QDir(veri()).removeRecursively();
    QDir(tmp_.path() + "/baska").removeRecursively();
    // The read comes before the obstacle: it makes the data folder again and gives the record its
    // log place, without which gunluk would not try to write.
    Ayar a = Ayar::oku(ortam_);
    auto bekci = engelKoy(d.engel, gunlukYolu(), "başkasının dosyası\n");
    test::AyiklamaYakalayici ayiklama;
    a.gunluk("satır");
    if (bekci) EXPECT_FALSE(bekci->takildi()) << "the open waited for the FIFO's other end";
    EXPECT_EQ(ayiklama.say("[vek] bağlantı günlüğüne yazılamadı"), 1);
    if (d.engel == Engel::baglanti) EXPECT_EQ(oku(hedef_), "başkasının dosyası\n");

    // Once it is gone the next line starts a log of the seat's own.
    bekci.reset();
    // remove takes away the FIFO or the link itself, and rmdir the folder; the call that does not
    // fit the kind has no effect.
    QFile::remove(gunlukYolu());
    QDir().rmdir(gunlukYolu());
    a.gunluk("sonraki");
    EXPECT_EQ(oku(gunlukYolu()), "2026-03-01T14:00:00.000 sonraki\n");
  }
}

TEST_F(AyarTest, TamamTablosu) {
  // A code counts when it has exactly six characters, letters included: five and seven both fail.
  // A rental key is enough without any code.
  struct {
    const char* kod;
    const char* kiraAnahtar;
    bool beklenen;
  } const durumlar[] = {{"123456", "", true}, {"12345a", "", true}, {"12345", "", false},
                        {"", "", false},      {"", "x", true},       {"1234567", "", false}};
  for (const auto& d : durumlar) {
    Ayar a;
    a.kod = d.kod;
    a.kiraAnahtar = d.kiraAnahtar;
    EXPECT_EQ(a.tamam(), d.beklenen) << d.kod << "/" << d.kiraAnahtar;
  }
}

// The writer is killed at random moments; the file is always whole and signed.
TEST_F(AyarTest, YazarkenOldurulenSurecDosyayiBozmaz) {
  for (int tur = 0; tur < 12; ++tur) {
    QProcess yazici;
    // The writer runs as a separate process with this folder and machine name, so the file it
    // leaves must pass the signature check here.
    yazici.start(VEK_AYAR_YAZICI, {ortam_.destekKlasoru, ortam_.makineAdi, "100000"});
    // Waits for the writer's first output; otherwise the kill could come before it had begun. The
    // random pause of about 1 to 30 milliseconds then moves the kill to a different point in each
    // round.
    ASSERT_TRUE(yazici.waitForReadyRead(10000));
    QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
    yazici.kill();
    // The process must be gone before the file is read, or it could still be changing it.
    yazici.waitForFinished();

    // The raw bytes are examined first, because Ayar::oku can write the file and would hide what
    // the killed process left.
    const QByteArray icerik = oku(ayarYolu());
    const auto j = jsonCoz(icerik.toStdString());
    ASSERT_TRUE(j && j->is_object()) << "tur " << tur << ", " << icerik.size() << " bayt";
    Ayar a = Ayar::oku(ortam_);
    EXPECT_FALSE(a.kurcalama);
    ASSERT_EQ(a.salon.size(), 300000);
    // The text must be entirely one letter: a mixture of A and B would mean that parts of two
    // writes had met in one file.
    EXPECT_TRUE(a.salon == QString(300000, u'A') || a.salon == QString(300000, u'B'));
  }
}

}  // namespace
}  // namespace vek
