/*
 * Checks how a machine's identity and hardware description are derived, from single raw values up
 * to whole readings for macOS and Linux. MakineKimligi owns a source: MacDonanimKaynagi gets its
 * data by running commands through a KomutCalistirici, LinuxDonanimKaynagi by reading files below
 * a given root. oku() starts the reading, and kimlik and ozellik hold the outcome once okundu() is
 * true. Recorded outputs, scripts on the PATH and temporary directory trees stand in for the
 * hardware. With recordings or files the reading is over when oku() returns, while with real
 * processes a test has to wait for okundu().
 */
#include "app/ownership/makine_kimligi.h"

#include "app/core/ayar.h"
#include "tests/destek/fifo_bekcisi.h"
#include "tests/destek/sahte_kasa.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vek {
namespace {

// Answers from recorded outputs; a program without a recording cannot be started.
struct KayitliKomutlar : KomutCalistirici {
  // The key must match the program and its arguments exactly, joined by single spaces; one
  // differing argument counts as a program that cannot be started.
  std::map<QString, QByteArray> ciktilar;  // "program args..." -> output
  QStringList calisanlar;
  // Calls back before it returns, which lets the tests check results right after oku(). The
  // command is noted before the lookup, so calisanlar also holds those that failed to start.
  void calistir(const QString& p, const QStringList& a, std::function<void(Sonuc)> bitti) override {
    const QString anahtar = (QStringList{p} + a).join(u' ');
    calisanlar << anahtar;
    auto it = ciktilar.find(anahtar);
    if (it == ciktilar.end()) return bitti({{}, QStringLiteral("başlatılamadı")});
    bitti({it->second, {}});
  }
};

TEST(MakineKimligi, HamKimlikTablosu) {
  struct Durum {
    const char *seri, *uuid, *yedek;
    std::optional<const char*> ham;
  };
  // The serial wins, then the UUID, then the fallback, marked S:, U: and G:. Placeholders such as
  // "To Be Filled By O.E.M.", "0000", "none" or a UUID of all F are passed over, and with nothing
  // usable left there is no identity. The serial keeps its case, while the UUID and the fallback
  // are lower-cased.
  const Durum durumlar[] = {
      {"C02XK0AAJGH5", "", "", "S:apple|C02XK0AAJGH5"},
      {" To Be Filled By O.E.M. ", "ABCDEF01-2345-6789-ABCD-EF0123456789", "",
       "U:abcdef01-2345-6789-abcd-ef0123456789"},
      {"0000", "ABCDEF01-2345-6789-ABCD-EF0123456789", "", "U:abcdef01-2345-6789-abcd-ef0123456789"},
      {"none", "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF", "", std::nullopt},
      {"", "", " ABC123 ", "G:abc123"},
  };
  for (const auto& d : durumlar) {
    // The vendor is trimmed and lower-cased, " Apple " to "apple", and becomes part of the
    // identity only together with a serial.
    const auto ham = MakineKimligi::hamKimlik(d.seri, " Apple ", d.uuid, d.yedek);
    ASSERT_EQ(ham.has_value(), d.ham.has_value()) << d.seri;
    if (ham) EXPECT_EQ(*ham, QString::fromUtf8(*d.ham));
  }
  EXPECT_EQ(MakineKimligi::kimlikYap("S:apple|C02XK0AAJGH5").size(), 32);
  // Bytes divided by 2^30: 17179869184 / 1073741824 = 16. Text that is not a number gives 0.
  EXPECT_EQ(MakineKimligi::ramGb("17179869184"), 16);
  EXPECT_EQ(MakineKimligi::ramGb("8589934592"), 8);
  EXPECT_EQ(MakineKimligi::ramGb("çok"), 0);
  EXPECT_EQ(MakineKimligi::ramGb("1610612736"), 2);  // 1.5 GiB rounds away from zero
}

TEST(MakineKimligi, MacKomutlariBirKezOkunur) {
  KayitliKomutlar k;
  // Both a UUID and a serial are on offer, so the S: identity expected below shows that the serial
  // is preferred, wherever it stands in the output.
  k.ciktilar["ioreg -rd1 -c IOPlatformExpertDevice"] =
      "  \"IOPlatformUUID\" = \"UUID-1\"\n  \"IOPlatformSerialNumber\" = \"C02XK0AAJGH5\"\n";
  k.ciktilar["sysctl -n machdep.cpu.brand_string"] = " Apple M2 \n";
  k.ciktilar["sysctl -n hw.memsize"] = "17179869184\n";
  k.ciktilar["system_profiler SPDisplaysDataType"] =
      "      Chipset Model: Apple M2\n      Chipset Model: AMD Radeon \n";
  // The source works on k itself, so k has to outlive m, and calisanlar can be read afterwards.
  // The null pointer means that there is no settings object to log through.
  MakineKimligi m(std::make_unique<MacDonanimKaynagi>(k), nullptr, "masa-1");
  int bitti = 0;
  m.oku([&] { ++bitti; });
  // The reading is already complete here; the callback still runs, but no command is started
  // again.
  m.oku([&] { ++bitti; });
  EXPECT_EQ(bitti, 2);
  EXPECT_EQ(k.calisanlar.size(), 4);  // the commands ran once
  EXPECT_EQ(m.kimlik, MakineKimligi::kimlikYap("S:apple|C02XK0AAJGH5"));
  // dump() compares text, so the order of the keys and the type of each value count too. The two
  // "Chipset Model" lines are joined with " / ".
  EXPECT_EQ(m.ozellik.dump(),
            R"({"islemci":"Apple M2","ekranKarti":"Apple M2 / AMD Radeon","ram":16,"anakart":"apple","cihazAdi":"masa-1"})");
}

TEST(MakineKimligi, BaslatilamayanKomutKalanlariAtlar) {
  QTemporaryDir tmp;
  Ayar ayar = Ayar::oku({tmp.path(), "m", nullptr});
  KayitliKomutlar k;  // nothing recorded: ioreg cannot start
  MakineKimligi m(std::make_unique<MacDonanimKaynagi>(k), &ayar, "masa-1");
  m.oku();
  // Only ioreg was tried: once it cannot start, the sysctl and system_profiler commands are
  // skipped.
  EXPECT_EQ(k.calisanlar.size(), 1);
  EXPECT_TRUE(m.kimlik.isEmpty());
  EXPECT_EQ(m.ozellik["anakart"], "");
  QFile f(tmp.path() + "/tarvento_vek/baglanti.log");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString gunluk = QString::fromUtf8(f.readAll());
  // The log holds both the cause, that the command could not start, and its consequence, that
  // there is no identity to match with.
  EXPECT_TRUE(gunluk.contains("makine kimliği okunamadı: başlatılamadı"));
  EXPECT_TRUE(gunluk.contains("makine kimliği bulunamadı; KESU eşleştirmesi yapılamaz"));
}

// Real commands under a short limit: a hung one is killed and answers with what it
// printed so far; one that cannot start says why.
TEST(KomutCalistirici, AsilanKomutSinirdaBiter) {
  // A command cut off at the limit does not count as an error: it answers with its partial output
  // and an empty hata. Only the one that cannot start sets hata. In the second row exec replaces
  // the shell with sleep, so the kill hits the process that holds the output open.
  const struct {
    const char* ad;
    QString program;
    QStringList argumanlar;
    QByteArray cikti;
    bool hata;
  } durumlar[] = {
      {"biten", "sh", {"-c", "printf abc"}, "abc", false},
      {"yazip asilan", "sh", {"-c", "printf 'abc\\n'; exec sleep 30"}, "abc\n", false},
      {"sessiz asilan", "sleep", {"30"}, "", false},
      {"baslamayan", "/yok/boyle/bir-komut", {}, "", true},
  };
  QtKomutCalistirici k(300);
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::optional<KomutCalistirici::Sonuc> sonuc;
    k.calistir(d.program, d.argumanlar, [&](KomutCalistirici::Sonuc s) {
      // A killed command still ends after the limit has answered for it, and that end must not
      // call back again.
      EXPECT_FALSE(sonuc) << "answered twice";
      sonuc = std::move(s);
    });
    ASSERT_TRUE(test::bekle([&] { return sonuc.has_value(); }, 5000));
    EXPECT_EQ(sonuc->cikti, d.cikti);
    EXPECT_EQ(!sonuc->hata.isEmpty(), d.hata) << sonuc->hata.toStdString();
  }
  test::bekle([] { return false; }, 200);  // the killed ones end and are deleted
}

// The macOS reading with the real command runner, its commands stand-ins on the PATH:
// a hung command no longer holds the identity; the reading goes on with what was read.
TEST(MakineKimligi, AsilanKomutlarlaOkumaBiter) {
  QTemporaryDir bin;
  auto komut = [&](const char* ad, const QByteArray& govde) {
    QFile f(bin.path() + u'/' + QLatin1String(ad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + govde);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  // Prints a UUID but no serial and then hangs, so the identity has to come from output read
  // before the kill.
  komut("ioreg",
        "printf '  \"IOPlatformUUID\" = \"ABCDEF01-2345-6789-ABCD-EF0123456789\"\\n'\n"
        "exec sleep 30\n");
  // Called as "sysctl -n <name>", so $2 is the name. The memory query hangs without printing
  // anything, which gives the ram value 0 below, while the processor query answers normally.
  komut("sysctl", "if [ \"$2\" = hw.memsize ]; then exec sleep 30; fi\necho ' Apple M2 '\n");
  komut("system_profiler", "echo '      Chipset Model: Apple M2'\nexec sleep 30\n");
  const QByteArray yol = qgetenv("PATH");
  // The scripts' directory goes in front and the old PATH stays behind it, because the scripts
  // themselves need to find sleep.
  qputenv("PATH", QFile::encodeName(bin.path()) + ':' + yol);
  QtKomutCalistirici k(300);
  MakineKimligi m(std::make_unique<MacDonanimKaynagi>(k), nullptr, "masa-1");
  m.oku();
  // The outcome is kept and PATH restored before the ASSERT, which leaves the test on failure and
  // would otherwise pass the changed PATH on to later tests.
  const bool okundu = test::bekle([&] { return m.okundu(); }, 10000);
  qputenv("PATH", yol);
  ASSERT_TRUE(okundu);
  EXPECT_EQ(m.kimlik, MakineKimligi::kimlikYap("U:abcdef01-2345-6789-abcd-ef0123456789"));
  EXPECT_EQ(
      m.ozellik.dump(),
      R"({"islemci":"Apple M2","ekranKarti":"Apple M2","ram":0,"anakart":"apple","cihazAdi":"masa-1"})");
  test::bekle([] { return false; }, 200);
}

TEST(MakineKimligi, LinuxDosyalari) {
  QTemporaryDir kok;
  auto yaz = [&](const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(kok.path() + yol).absolutePath());
    QFile f(kok.path() + yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
  };
  yaz("/sys/class/dmi/id/sys_vendor", "Dell Inc.\n");
  // A placeholder serial and no product_uuid file at all: the identity falls through to
  // /etc/machine-id, lower-cased to 0123abcd.
  yaz("/sys/class/dmi/id/product_serial", "To be filled by O.E.M.\n");
  yaz("/etc/machine-id", "0123ABCD\n");
  yaz("/proc/cpuinfo", "processor\t: 0\nmodel name\t: Intel(R) Core(TM) i5\n");
  // 16777216 kB / 1048576 = 16 GiB.
  yaz("/proc/meminfo", "MemTotal:       16777216 kB\n");
  yaz("/sys/class/drm/card0/device/uevent", "DRIVER=i915\nPCI_ID=8086:3E92\n");
  // A connector directory also begins with "card0" but describes a port; it must not show up as a
  // second graphics card.
  yaz("/sys/class/drm/card0-HDMI-A-1/status", "connected\n");
  MakineKimligi m(std::make_unique<LinuxDonanimKaynagi>(kok.path()), nullptr, "masa-1");
  m.oku();
  EXPECT_EQ(m.kimlik, MakineKimligi::kimlikYap("G:0123abcd"));
  // The raw string needs its own delimiter J, as the text contains )" after the PCI id, which
  // would end a plain R"( string.
  EXPECT_EQ(m.ozellik.dump(),
            R"J({"islemci":"Intel(R) Core(TM) i5","ekranKarti":"i915 (8086:3e92)","ram":16,"anakart":"dell inc.","cihazAdi":"masa-1"})J");
}

// On a real machine the serial and UUID in /sys are root's to read, so the client's
// account finds them empty and takes them from the file root wrote for it; the order
// stays serial, UUID, then /etc/machine-id.
TEST(MakineKimligi, KokunYazdigiKimlikDosyasi) {
  enum class Kimlik { yok, dosya, fifo };
  struct Durum {
    const char* ad;
    const char* sysSeri;  // what /sys gives the client's account
    Kimlik kimlik;
    QByteArray icerik;
    QString ham;
  } const durumlar[] = {
      {"dosyada seri", "", Kimlik::dosya,
       "seri=  PF3ABCD1 \nuuid=4C4C4544-0042-1234-8057-B4C04F4B4E31\n", "S:lenovo|PF3ABCD1"},
      {"yalnızca uuid", "", Kimlik::dosya, "seri=\nuuid=4C4C4544-0042-1234-8057-B4C04F4B4E31\n",
       "U:4c4c4544-0042-1234-8057-b4c04f4b4e31"},
      {"boş satırlar", "", Kimlik::dosya, "seri=\nuuid=\n", "G:0123abcd"},
      {"dosya yok", "", Kimlik::yok, "", "G:0123abcd"},
      {"yerinde bir FIFO", "", Kimlik::fifo, "", "G:0123abcd"},
      {"/sys okunabiliyorsa o", "MJ0ABCDE", Kimlik::dosya, "seri=PF3ABCD1\n", "S:lenovo|MJ0ABCDE"},
  };
  // Every row has the same vendor and machine-id, so the expected prefix tells which source was
  // used. In the first row the spaces around the serial are trimmed; in the last both places give
  // a serial and the one from /sys wins.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QTemporaryDir kok;
    auto yaz = [&](const QString& yol, const QByteArray& icerik) {
      QDir().mkpath(QFileInfo(kok.path() + yol).absolutePath());
      QFile f(kok.path() + yol);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(icerik);
    };
    yaz("/sys/class/dmi/id/sys_vendor", "LENOVO\n");
    // For most rows this writes an empty file, which must count as no serial, just like the empty
    // product_uuid.
    yaz("/sys/class/dmi/id/product_serial", d.sysSeri);
    yaz("/sys/class/dmi/id/product_uuid", "");
    yaz("/etc/machine-id", "0123ABCD\n");
    const QString dosya = kok.path() + "/kimlik";
    std::unique_ptr<test::FifoBekcisi> bekci;
    if (d.kimlik == Kimlik::dosya) yaz("/kimlik", d.icerik);
    // Opening a FIFO for reading normally blocks until a writer opens it, so a FIFO in the file's
    // place could hang the reading. The row expects it to be passed over in favour of machine-id.
    if (d.kimlik == Kimlik::fifo) bekci = std::make_unique<test::FifoBekcisi>(dosya);

    MakineKimligi m(std::make_unique<LinuxDonanimKaynagi>(kok.path(), dosya), nullptr, "masa-1");
    m.oku();
    // bekci is set in the FIFO row only. This check comes first so that a blocked open is reported
    // as such and not merely as a wrong identity.
    if (bekci) EXPECT_FALSE(bekci->takildi()) << "the open waited for the FIFO's other end";
    ASSERT_TRUE(m.okundu());
    EXPECT_EQ(m.kimlik, MakineKimligi::kimlikYap(d.ham));
  }
}

}  // namespace
}  // namespace vek
