// Games on a Linux seat with real files and real processes: a Steam library of the
// seat user (two folders, one named in libraryfolders.vdf), a fake "steam" that
// writes down how it was called, and local games that leave a marker when they run.
#include "runner/platform/linux/linux_oyun_baslatici.h"

#include "app/controller/platform/oyun_metni.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace vek {
namespace {

using test::bekle;

// Creates missing parent folders and replaces an existing file's content, which lets cikis()
// change the exit code between runs. The ASSERT only leaves this helper, so the calling test runs
// on after a failed open.
void dosyaYaz(const QString& yol, const QByteArray& icerik, bool calisir = false) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
  f.write(icerik);
  f.close();
  if (calisir) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A missing file reads as an empty string, so callers can poll for a line count before the file
// exists. NUL bytes have to survive the conversion, since the request file test compares them.
QString oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A script that writes its folder and its arguments into `isaret`.
QByteArray isaretBirakan(const QString& isaret) {
  // The redirect creates the file before the commands have written to it, so existence alone does
  // not mean complete: tests wait for the line count. With one argument that is three lines
  // (folder, "1", the argument), with none it is two.
  return "#!/bin/sh\n{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
         isaret.toUtf8() + "'\n";
}

// Every test gets its own object and so its own temporary tree. Marker files left by one test can
// never be seen by another.
class LinuxOyunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    kok_ = tmp_.path();
    ev_ = kok_ + "/ev";
    const QString steam = ev_ + "/.local/share/Steam";
    // The manifest's content names no app id, so only the number in its file name tells one game
    // from another.
    dosyaYaz(steam + "/steamapps/appmanifest_570.acf", "\"AppState\" {}\n");
    // Today's format names "path"; the old one numbered the folders.
    dosyaYaz(steam + "/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.toUtf8() +
                 "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"570\"\t\t\"1234\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
                 "\t\t\"path\"\t\t\"" +
                 kok_.toUtf8() + "/oyun diski\"\n\t}\n}\n");
    // The old form maps the number straight to a path, with no inner block. The folder "eski" is
    // named only here, so game 440 is found only if this second file is read too.
    dosyaYaz(steam + "/config/libraryfolders.vdf",
             "\"LibraryFolders\"\n{\n\t\"1\"\t\t\"" + kok_.toUtf8() + "/eski\"\n}\n");
    dosyaYaz(kok_ + "/oyun diski/steamapps/appmanifest_730.acf", "\"AppState\" {}\n");
    dosyaYaz(kok_ + "/eski/steamapps/appmanifest_440.acf", "\"AppState\" {}\n");
    QDir().mkpath(ev_ + "/.steam");
    // This makes the main library reachable by two paths, the link and the real folder, which must
    // still count as one library.
    QFile::link(steam, ev_ + "/.steam/steam");  // as Steam itself sets it up

    // The fake steam and the fake xdg-open sit in separate folders, so a test picks what is
    // installed through its search path: both, only the opener, or neither.
    dosyaYaz(kok_ + "/bin/steam", isaretBirakan(kok_ + "/steam.iz"), true);
    dosyaYaz(kok_ + "/xdg/xdg-open", isaretBirakan(kok_ + "/xdg.iz"), true);
    dosyaYaz(kok_ + "/oyunlar/oyun.sh", isaretBirakan(kok_ + "/oyun.iz"), true);
    // Written without the executable bit. Its content would create x.iz, so that marker's absence
    // shows that it was not run through a shell either.
    dosyaYaz(kok_ + "/oyunlar/calismaz", "#!/bin/sh\ntouch '" + kok_.toUtf8() + "/x.iz'\n");
    // Executable files whose names a shell would read as commands.
    dosyaYaz(kok_ + "/oyunlar/a;touch kabuk.iz", isaretBirakan(kok_ + "/kabuk.iz"), true);
    // Run as a file, this script writes kabuk.iz. Read by a shell, its name would instead create
    // kabuk2.iz in the working folder. The two mistakes leave different traces.
    dosyaYaz(kok_ + "/oyunlar/$(touch kabuk2.iz)", isaretBirakan(kok_ + "/kabuk.iz"), true);
    // Executable, but nothing the kernel can run.
    dosyaYaz(kok_ + "/oyunlar/bicimsiz", "bu bir program değil\n", true);
  }

  // Only the home and the search path are set. The other fields keep their defaults, and with
  // those the launcher starts the game itself instead of writing a request.
  LinuxOyunBaslatici baslatici(const QStringList& yollar) {
    return LinuxOyunBaslatici({ev_, yollar});
  }
  LinuxOyunBaslatici baslatici() { return baslatici({kok_ + "/bin", kok_ + "/xdg"}); }

  // Works only when the callback runs before b.baslat returns, as it does for direct starts. The
  // preset text keeps a missing answer apart from nullopt, which means success; any other text is
  // the message for the user.
  std::optional<QString> baslat(LinuxOyunBaslatici& b, const Json& oyun) {
    std::optional<QString> sonuc = QStringLiteral("cevap yok");
    b.baslat(oyun, [&](std::optional<QString> s) { sonuc = std::move(s); });
    return sonuc;
  }

  QTemporaryDir tmp_;
  QString kok_;
  QString ev_;
};

// The id is the target cut to 40 characters. Short Steam numbers stay whole ("730"), but long
// paths under one folder can end up with the same id.
Json oyun(const char* kaynak, const QString& hedef) {
  return {{"id", hedef.left(40).toStdString()}, {"kaynak", kaynak}, {"hedef", hedef.toStdString()}};
}

// Order matters: the main library comes first, then the folders named in the two vdf files. A
// fourth entry would mean that the linked folder was counted twice.
TEST_F(LinuxOyunTest, SteamKutuphaneleriHerKlasorBirKez) {
  const QStringList k = baslatici().steamKutuphaneleri();
  ASSERT_EQ(k.size(), 3) << k.join(", ").toStdString();
  EXPECT_TRUE(k[0].endsWith("/.steam/steam/steamapps"));  // the same folder as ~/.local/...
  EXPECT_EQ(k[1], kok_ + "/oyun diski/steamapps");
  EXPECT_EQ(k[2], kok_ + "/eski/steamapps");
}

TEST_F(LinuxOyunTest, KuruluOlanlarKaynagaGore) {
  struct Durum {
    const char* kaynak;
    QString hedef;
    bool kurulu;
  };
  // Spaces around a target are ignored, but the source name must match exactly, so "Steam" is
  // refused. "73O" ends in a letter, not a zero. The long path has 10000 characters, counting its
  // slash.
  const Durum durumlar[] = {
      {"steam", "570", true},    // the main library
      {"steam", " 730 ", true},  // a library named in libraryfolders.vdf
      {"steam", "440", true},    // the old format
      {"steam", "999", false},
      {"steam", "73O", false},
      {"steam", "730;id", false},
      {"steam", "-730", false},
      {"steam", "", false},
      {"yerel", kok_ + "/oyunlar/oyun.sh", true},
      {"yerel", "/usr/bin/env", true},
      {"yerel", "oyunlar/oyun.sh", false},
      {"yerel", kok_ + "/oyunlar", false},
      {"yerel", kok_ + "/oyunlar/calismaz", false},
      {"yerel", kok_ + "/oyunlar/yok", false},
      {"yerel", kok_ + "/oyunlar/a;touch kabuk.iz", false},
      {"yerel", kok_ + "/oyunlar/$(touch kabuk2.iz)", false},
      {"yerel", "/" + QString(9999, u'a'), false},
      {"yerel", "730", false},
      {"epic", "Fortnite", false},
      {"program", "/usr/bin/env", false},
      {"", "/usr/bin/env", false},
      {"Steam", "570", false},
  };
  std::vector<Json> liste;
  QSet<QString> beklenen;
  for (const auto& d : durumlar) {
    liste.push_back(oyun(d.kaynak, d.hedef));
    // Replaces the cut id with the position, starting at 1, so that entries cannot collide. The
    // numeric ids come back as text; the expected set is 1, 2, 3, 9 and 10.
    liste.back()["id"] = liste.size();
    if (d.kurulu) beklenen.insert(QString::number(liste.size()));
  }
  QSet<QString> kurulu;
  // The result is compared right after the call, so the callback has to have run by then.
  baslatici().kuruluOlanlar(liste, [&](QSet<QString> s) { kurulu = std::move(s); });
  EXPECT_EQ(kurulu, beklenen);
}

TEST_F(LinuxOyunTest, SteamOyunuSteamIleAcilir) {
  test::AyiklamaYakalayici ayiklama;
  auto b = baslatici();
  EXPECT_EQ(baslat(b, oyun("steam", "730")), std::nullopt);
  ASSERT_TRUE(bekle([&] { return QFile::exists(kok_ + "/steam.iz"); }, 5000));
  // Working folder, argument count, the one argument.
  ASSERT_TRUE(bekle([&] { return oku(kok_ + "/steam.iz").count('\n') == 3; }, 5000));
  // Steam is started in the seat user's home, and the game number reaches it inside a single URL
  // argument.
  EXPECT_EQ(oku(kok_ + "/steam.iz"), ev_ + "\n1\nsteam://rungameid/730\n");
  EXPECT_EQ(ayiklama.say("[vek] oyun başlatıldı: " + kok_ + "/bin/steam steam://rungameid/730"), 1);
}

TEST_F(LinuxOyunTest, SteamYoksaMasaustuAcar) {
  auto b = baslatici({kok_ + "/xdg"});
  EXPECT_EQ(baslat(b, oyun("steam", "570")), std::nullopt);
  ASSERT_TRUE(bekle([&] { return oku(kok_ + "/xdg.iz").count('\n') == 3; }, 5000));
  // The third line of the marker is the first argument: the opener gets the same URL that Steam
  // would have had.
  EXPECT_EQ(oku(kok_ + "/xdg.iz").section('\n', 2, 2), "steam://rungameid/570");

  // This folder holds neither steam nor xdg-open. The game is installed, so the answer is that the
  // start failed, not that the game is missing.
  auto hicbiri = baslatici({kok_ + "/oyunlar"});
  EXPECT_EQ(baslat(hicbiri, oyun("steam", "570")), oyunMetni::baslatilamadi());
}

TEST_F(LinuxOyunTest, YerelOyunKendiKlasorundeArgumansizAcilir) {
  auto b = baslatici();
  Json o = oyun("yerel", "  " + kok_ + "/oyunlar/oyun.sh  ");
  o["argumanlar"] = Json::array({"--x"});  // nothing from the cashier becomes an argument
  EXPECT_EQ(baslat(b, o), std::nullopt);
  // Two lines are the whole output here, the folder and the count 0, because no argument lines
  // follow.
  ASSERT_TRUE(bekle([&] { return oku(kok_ + "/oyun.iz").count('\n') == 2; }, 5000));
  EXPECT_EQ(oku(kok_ + "/oyun.iz"), kok_ + "/oyunlar\n0\n");
}

TEST_F(LinuxOyunTest, BozukHedefHicAcilmaz) {
  test::AyiklamaYakalayici ayiklama;
  auto b = baslatici();
  struct Durum {
    const char* kaynak;
    QString hedef;
    QString metin;
    const char* neden;
  };
  const Durum durumlar[] = {
      {"yerel", kok_ + "/oyunlar/a;touch kabuk.iz", oyunMetni::hatali(), "kabuk karakteri"},
      {"yerel", kok_ + "/oyunlar/$(touch kabuk2.iz)", oyunMetni::hatali(), "kabuk karakteri"},
      {"yerel", kok_ + "/oyunlar/oyun.sh\n/bin/sh", oyunMetni::hatali(), "kabuk karakteri"},
      {"yerel", "oyunlar/oyun.sh", oyunMetni::hatali(), "yol mutlak değil"},
      {"yerel", kok_ + "/oyunlar", oyunMetni::hatali(), "bir klasör"},
      {"yerel", kok_ + "/oyunlar/calismaz", oyunMetni::hatali(), "çalıştırılabilir değil"},
      {"yerel", "/" + QString(9999, u'a'), oyunMetni::hatali(), "çok uzun (10000 karakter)"},
      {"yerel", kok_ + "/oyunlar/yok", oyunMetni::yukluDegil(), "dosya yok"},
      {"steam", "730 && touch x", oyunMetni::hatali(), "kabuk karakteri"},
      {"steam", "7.30", oyunMetni::hatali(), "sayı değil"},
      {"steam", "999", oyunMetni::yukluDegil(), "kütüphanelerinde yok"},
      {"epic", "Fortnite", oyunMetni::yukluDegil(), "Linux'ta açılmaz"},
      {"yerel", "   ", oyunMetni::eksik(), nullptr},
  };
  for (const auto& d : durumlar) {
    // Remembers how many lines were logged so far, so the checks below see only what this attempt
    // added.
    const int once = ayiklama.satirlar.size();
    EXPECT_EQ(baslat(b, oyun(d.kaynak, d.hedef)), d.metin) << d.hedef.left(80).toStdString();
    const QStringList yeni = ayiklama.satirlar.mid(once);
    // A blank target has no reason in the table: it gets its own answer and must leave no log
    // line. Every other refusal logs exactly one line.
    if (d.neden) {
      ASSERT_EQ(yeni.size(), 1);
      EXPECT_TRUE(yeni[0].startsWith("[vek] oyun açılmadı: ")) << yeni[0].toStdString();
      EXPECT_TRUE(yeni[0].contains(QString::fromUtf8(d.neden))) << yeni[0].toStdString();
      EXPECT_LT(yeni[0].size(), 400);  // a long target is cut short in the line
      EXPECT_FALSE(yeni[0].contains(u'\n'));
    } else {
      EXPECT_TRUE(yeni.isEmpty());
    }
  }
  // The file that cannot be run is executable but no program: the start fails.
  EXPECT_EQ(baslat(b, oyun("yerel", kok_ + "/oyunlar/bicimsiz")), oyunMetni::baslatilamadi());
  // A process started by mistake would write its marker a little later, so the absence checks need
  // this pause to mean anything.
  QTest::qWait(300);
  for (const char* iz :
       {"/kabuk.iz", "/kabuk2.iz", "/oyunlar/kabuk.iz", "/oyunlar/kabuk2.iz", "/x.iz", "/steam.iz"})
    EXPECT_FALSE(QFile::exists(kok_ + iz)) << iz;
  // A shell run without a working folder of its own would leave the file in the test's current
  // folder, so that place is checked too.
  EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/kabuk2.iz"));
}

// Under the system unit: the game is asked of the system side, never started here. The
// request file holds NUL-ended fields (seat user, working folder, program, arguments) and
// systemctl is asked to start the unit of that request's number; only its exit 0 counts.
class SistemdenOyunTest : public LinuxOyunTest {
 protected:
  // The base setup must run first because it sets kok_. Only the parent of the request folder is
  // made here; the launcher has to create the folder itself.
  void SetUp() override {
    LinuxOyunTest::SetUp();
    istekler_ = kok_ + "/calisma/oyun";
    QDir().mkpath(kok_ + "/calisma");
    // Writes its arguments down and ends with the code in `cikis` (or never, "asil").
    dosyaYaz(kok_ + "/sistem/systemctl",
             "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> '" + kok_.toUtf8() +
                 "/systemctl.iz'\nk=$(cat '" + kok_.toUtf8() +
                 "/cikis')\n[ \"$k\" = asil ] && exec sleep 30\necho \"birim yok\"\nexit $k\n",
             true);
    cikis("0");
  }
  void cikis(const QByteArray& kod) { dosyaYaz(kok_ + "/cikis", kod); }
  // Hides the base class overloads of the same name, so tests of this fixture cannot start games
  // directly by accident. The default limit is longer than the 10 seconds bekleyerekBaslat waits.
  LinuxOyunBaslatici baslatici(int sinirMs = 20000) {
    LinuxOyunBaslatici::Ortam o{ev_, {kok_ + "/bin", kok_ + "/xdg"}};
    o.masa = "masa1";
    o.istekKlasoru = istekler_;
    o.systemctl = kok_ + "/sistem/systemctl";
    o.sinirMs = sinirMs;
    return LinuxOyunBaslatici(o);
  }
  // The answer, once it came.
  std::optional<QString> bekleyerekBaslat(LinuxOyunBaslatici& b, const Json& oyun) {
    // The outer optional says whether an answer came, the inner one is the answer. One level would
    // not do, since nullopt already means success. Here the answer comes only after systemctl has
    // ended, hence the waiting.
    std::optional<std::optional<QString>> sonuc;
    b.baslat(oyun, [&](std::optional<QString> s) { sonuc = std::move(s); });
    EXPECT_TRUE(bekle([&] { return sonuc.has_value(); }, 10000));
    return sonuc.value_or(QStringLiteral("cevap yok"));
  }
  QString istekler_;
};

TEST_F(SistemdenOyunTest, IstekDosyasiVeSystemctl) {
  test::AyiklamaYakalayici ayiklama;
  auto b = baslatici();
  EXPECT_EQ(bekleyerekBaslat(b, oyun("steam", "730")), std::nullopt);
  EXPECT_EQ(bekleyerekBaslat(b, oyun("yerel", kok_ + "/oyunlar/oyun.sh")), std::nullopt);

  // The explicit length 6 keeps the NUL after "masa1"; without it the array would stop before that
  // byte. A Steam request has four fields: user, home, program and URL.
  EXPECT_EQ(oku(istekler_ + "/1").toUtf8(), QByteArray("masa1\0", 6) + ev_.toUtf8() + '\0' +
                                                kok_.toUtf8() + "/bin/steam" + '\0' +
                                                "steam://rungameid/730" + '\0');
  // The same launcher numbers its requests upwards, so the second one is file 2. A local game
  // works in its own folder and has no argument, which leaves three fields.
  EXPECT_EQ(oku(istekler_ + "/2").toUtf8(), QByteArray("masa1\0", 6) + kok_.toUtf8() + "/oyunlar" +
                                                '\0' + kok_.toUtf8() + "/oyunlar/oyun.sh" + '\0');
  // The number between "@" and ".service" is the request's file name; that is how the unit finds
  // its request.
  EXPECT_EQ(oku(kok_ + "/systemctl.iz"),
            "--no-ask-password\nstart\ntarvento-vek-oyun@1.service\n"
            "--no-ask-password\nstart\ntarvento-vek-oyun@2.service\n");
  // Qt reports the current user's rights as separate User bits, so they are masked out before
  // comparing. What remains must be owner only, mode 0700: a single group or other bit fails the
  // test.
  EXPECT_EQ(
      QFileInfo(istekler_).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Only the leftover temporary files of a write would show here.
  EXPECT_EQ(QDir(istekler_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"1", "2"}));
  EXPECT_EQ(ayiklama.say("[vek] oyun başlatıldı: " + kok_ +
                         "/bin/steam steam://rungameid/730 "
                         "(tarvento-vek-oyun@1.service)"),
            1);
  QTest::qWait(200);
  EXPECT_FALSE(QFile::exists(kok_ + "/steam.iz")) << "started here, as the client's account";
  EXPECT_FALSE(QFile::exists(kok_ + "/oyun.iz"));
}

TEST_F(SistemdenOyunTest, SystemctlBasaramazsaBaslamadi) {
  struct Durum {
    const char* ad;
    QByteArray cikis;
    bool programVar;
    const char* neden;
  } const durumlar[] = {
      {"birim başlamadı", "5", true, "çıkış kodu 5: birim yok"},
      {"yetki yok", "1", true, "çıkış kodu 1"},
      {"systemctl yok", "0", false, "başlatılamadı: "},
      {"cevap gelmedi", "asil", true, "süresinde bitmedi"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    test::AyiklamaYakalayici ayiklama;
    cikis(d.cikis);
    LinuxOyunBaslatici::Ortam o{ev_, {kok_ + "/bin"}};
    o.masa = "masa1";
    o.istekKlasoru = istekler_;
    o.systemctl = kok_ + (d.programVar ? "/sistem/systemctl" : "/sistem/yok");
    // Short enough for the "asil" case to hit the limit at once, while the fake systemctl would
    // sleep for 30 seconds.
    o.sinirMs = 300;
    // A new launcher in each round starts counting at 1 again, which is why every case expects
    // unit 1 and checks request file 1.
    LinuxOyunBaslatici b(o);
    EXPECT_EQ(bekleyerekBaslat(b, oyun("steam", "730")), oyunMetni::baslatilamadi());
    ASSERT_EQ(ayiklama.say("[vek] oyun açılmadı: steam 730: tarvento-vek-oyun@1.service"), 1)
        << ayiklama.satirlar.join('\n').toStdString();
    EXPECT_TRUE(
        ayiklama.satirlar.filter("oyun açılmadı").first().contains(QString::fromUtf8(d.neden)))
        << ayiklama.satirlar.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(istekler_ + "/1")) << "a request not taken is taken back";
  }
}

// The seat user's home closed to the client's account (Debian makes homes 0700): no
// library can be seen, so a Steam game counts as installed when Steam itself is there.
TEST_F(SistemdenOyunTest, EvOkunamazsaSteamKararVerir) {
  test::AyiklamaYakalayici ayiklama;
  // This home is never created, so it cannot be read, just like a closed one.
  LinuxOyunBaslatici::Ortam o{kok_ + "/kapali-ev", {kok_ + "/bin", kok_ + "/xdg"}};
  o.masa = "masa1";
  o.istekKlasoru = istekler_;
  o.systemctl = kok_ + "/sistem/systemctl";
  // Game 999 has no manifest anywhere, yet it counts here because Steam is found. "7;3" is still
  // refused: the check of the target's form does not depend on the libraries.
  const std::vector<Json> liste = {oyun("steam", "730"), oyun("steam", "999"), oyun("steam", "7;3"),
                                   oyun("yerel", kok_ + "/oyunlar/oyun.sh")};
  // The path's id may be cut, so it is read back from the entry instead of being written out.
  const QString yerel = metinBicimi(liste[3], "id");
  QSet<QString> kurulu;
  LinuxOyunBaslatici(o).kuruluOlanlar(liste, [&](QSet<QString> s) { kurulu = std::move(s); });
  EXPECT_EQ(kurulu, (QSet<QString>{"730", "999", yerel}));
  EXPECT_EQ(ayiklama.say("[vek] masa kullanıcısının ev klasörü okunamıyor"), 1);

  // Without Steam, and with only the desktop's opener, nothing counts.
  o.aramaYollari = {kok_ + "/xdg"};
  LinuxOyunBaslatici(o).kuruluOlanlar(liste, [&](QSet<QString> s) { kurulu = std::move(s); });
  EXPECT_EQ(kurulu, (QSet<QString>{yerel}));
}

TEST(LinuxOyunOrtami, SistemBirimindeMasaKullanicisininEvi) {
  const passwd* ben = ::getpwuid(::geteuid());
  ASSERT_TRUE(ben);
  const QByteArray eskiEv = qgetenv("HOME");
  // HOME differs from the account's home on purpose: under the unit the home must come from the
  // user database, and this value must not show up.
  qputenv("HOME", "/baska/bir/ev");
  qputenv("VEK_MASA", ben->pw_name);
  qputenv("RUNTIME_DIRECTORY", "/run/deneme-istemci");
  const auto o = LinuxOyunBaslatici::varsayilan();
  EXPECT_EQ(o.masa, QString::fromLocal8Bit(ben->pw_name));
  EXPECT_EQ(o.ev, QFile::decodeName(ben->pw_dir));
  EXPECT_EQ(o.istekKlasoru, "/run/deneme-istemci/oyun");
  EXPECT_TRUE(o.aramaYollari.contains("/usr/games"));

  // Started by hand: games start here, in this user's home.
  qunsetenv("RUNTIME_DIRECTORY");
  const auto elle = LinuxOyunBaslatici::varsayilan();
  EXPECT_TRUE(elle.masa.isEmpty());
  EXPECT_EQ(elle.ev, "/baska/bir/ev");
  // The environment belongs to the whole process, so later tests would otherwise see these values.
  qunsetenv("VEK_MASA");
  qputenv("HOME", eskiEv);
}

}  // namespace
}  // namespace vek
