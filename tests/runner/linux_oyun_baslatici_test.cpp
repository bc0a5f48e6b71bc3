#ifdef VEK_LINUX
// Games on a Linux seat with real files and real processes: a Steam library of the
// seat user (two folders, one named in libraryfolders.vdf), a fake "steam" that
// writes down how it was called, and local games that leave a marker when they run.
#include "runner/linux_oyun_baslatici.h"

#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace vek {
namespace {

using test::bekle;

void dosyaYaz(const QString& yol, const QByteArray& icerik, bool calisir = false) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
  f.write(icerik);
  f.close();
  if (calisir) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A script that writes its folder and its arguments into `isaret`.
QByteArray isaretBirakan(const QString& isaret) {
  return "#!/bin/sh\n{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
         isaret.toUtf8() + "'\n";
}

class LinuxOyunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    kok_ = tmp_.path();
    ev_ = kok_ + "/ev";
    const QString steam = ev_ + "/.local/share/Steam";
    dosyaYaz(steam + "/steamapps/appmanifest_570.acf", "\"AppState\" {}\n");
    // Today's format names "path"; the old one numbered the folders.
    dosyaYaz(steam + "/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.toUtf8() +
                 "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"570\"\t\t\"1234\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
                 "\t\t\"path\"\t\t\"" +
                 kok_.toUtf8() + "/oyun diski\"\n\t}\n}\n");
    dosyaYaz(steam + "/config/libraryfolders.vdf",
             "\"LibraryFolders\"\n{\n\t\"1\"\t\t\"" + kok_.toUtf8() + "/eski\"\n}\n");
    dosyaYaz(kok_ + "/oyun diski/steamapps/appmanifest_730.acf", "\"AppState\" {}\n");
    dosyaYaz(kok_ + "/eski/steamapps/appmanifest_440.acf", "\"AppState\" {}\n");
    QDir().mkpath(ev_ + "/.steam");
    QFile::link(steam, ev_ + "/.steam/steam");  // as Steam itself sets it up

    dosyaYaz(kok_ + "/bin/steam", isaretBirakan(kok_ + "/steam.iz"), true);
    dosyaYaz(kok_ + "/xdg/xdg-open", isaretBirakan(kok_ + "/xdg.iz"), true);
    dosyaYaz(kok_ + "/oyunlar/oyun.sh", isaretBirakan(kok_ + "/oyun.iz"), true);
    dosyaYaz(kok_ + "/oyunlar/calismaz", "#!/bin/sh\ntouch '" + kok_.toUtf8() + "/x.iz'\n");
    // Executable files whose names a shell would read as commands.
    dosyaYaz(kok_ + "/oyunlar/a;touch kabuk.iz", isaretBirakan(kok_ + "/kabuk.iz"), true);
    dosyaYaz(kok_ + "/oyunlar/$(touch kabuk2.iz)", isaretBirakan(kok_ + "/kabuk.iz"), true);
    // Executable, but nothing the kernel can run.
    dosyaYaz(kok_ + "/oyunlar/bicimsiz", "bu bir program değil\n", true);
  }

  LinuxOyunBaslatici baslatici(const QStringList& yollar) {
    return LinuxOyunBaslatici({ev_, yollar});
  }
  LinuxOyunBaslatici baslatici() { return baslatici({kok_ + "/bin", kok_ + "/xdg"}); }

  std::optional<QString> baslat(LinuxOyunBaslatici& b, const Json& oyun) {
    std::optional<QString> sonuc = QStringLiteral("cevap yok");
    b.baslat(oyun, [&](std::optional<QString> s) { sonuc = std::move(s); });
    return sonuc;
  }

  QTemporaryDir tmp_;
  QString kok_;
  QString ev_;
};

Json oyun(const char* kaynak, const QString& hedef) {
  return {{"id", hedef.left(40).toStdString()}, {"kaynak", kaynak}, {"hedef", hedef.toStdString()}};
}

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
    liste.back()["id"] = liste.size();
    if (d.kurulu) beklenen.insert(QString::number(liste.size()));
  }
  QSet<QString> kurulu;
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
  EXPECT_EQ(oku(kok_ + "/steam.iz"), ev_ + "\n1\nsteam://rungameid/730\n");
  EXPECT_EQ(ayiklama.say("[vek] oyun başlatıldı: " + kok_ + "/bin/steam steam://rungameid/730"), 1);
}

TEST_F(LinuxOyunTest, SteamYoksaMasaustuAcar) {
  auto b = baslatici({kok_ + "/xdg"});
  EXPECT_EQ(baslat(b, oyun("steam", "570")), std::nullopt);
  ASSERT_TRUE(bekle([&] { return oku(kok_ + "/xdg.iz").count('\n') == 3; }, 5000));
  EXPECT_EQ(oku(kok_ + "/xdg.iz").section('\n', 2, 2), "steam://rungameid/570");

  auto hicbiri = baslatici({kok_ + "/oyunlar"});
  EXPECT_EQ(baslat(hicbiri, oyun("steam", "570")), oyunMetni::baslatilamadi());
}

TEST_F(LinuxOyunTest, YerelOyunKendiKlasorundeArgumansizAcilir) {
  auto b = baslatici();
  Json o = oyun("yerel", "  " + kok_ + "/oyunlar/oyun.sh  ");
  o["argumanlar"] = Json::array({"--x"});  // nothing from the cashier becomes an argument
  EXPECT_EQ(baslat(b, o), std::nullopt);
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
    const int once = ayiklama.satirlar.size();
    EXPECT_EQ(baslat(b, oyun(d.kaynak, d.hedef)), d.metin) << d.hedef.left(80).toStdString();
    const QStringList yeni = ayiklama.satirlar.mid(once);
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
  QTest::qWait(300);
  for (const char* iz :
       {"/kabuk.iz", "/kabuk2.iz", "/oyunlar/kabuk.iz", "/oyunlar/kabuk2.iz", "/x.iz", "/steam.iz"})
    EXPECT_FALSE(QFile::exists(kok_ + iz)) << iz;
  EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/kabuk2.iz"));
}

}  // namespace
}  // namespace vek
#endif
