// The client's side of the clean-up with a stand-in systemctl: the unit it asks for,
// root's result read back, and everything that can go wrong on the way.
#include "runner/platform/linux/linux_temizlik.h"

#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vek {
namespace {

using test::bekle;

// Truncates, so a short text written over a longer one leaves no tail behind. With calisir the
// owner's execute bit is added to the permissions the file already has.
void dosyaYaz(const QString& yol, const QByteArray& icerik, bool calisir = false) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
  f.write(icerik);
  f.close();
  if (calisir) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A file that cannot be opened reads as an empty string, so a missing trace shows up as a failed
// comparison.
QString oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(LinuxTemizlik, SystemdEscapeGibi) {
  // A hyphen has to be escaped because a plain "-" stands for "/", as the last row shows. A dot is
  // escaped only at the front, and other characters go byte by byte in UTF-8: "ğ" is c4 9f and
  // gives two escapes.
  const std::pair<const char*, const char*> adlar[] = {
      {"masa1", "masa1"},       {"masa-2", "masa\\x2d2"}, {"ali.veli", "ali.veli"},
      {".gizli", "\\x2egizli"}, {"a_b:c", "a_b:c"},       {"a b", "a\\x20b"},
      {"ğ", "\\xc4\\x9f"},      {"a\\b", "a\\x5cb"},      {"a/b", "a-b"},
  };
  for (const auto& [ad, kacis] : adlar) {
    EXPECT_EQ(LinuxTemizlik::kacis(QString::fromUtf8(ad)), QString::fromUtf8(kacis)) << ad;
  }
}

TEST(LinuxTemizlik, SonucSatirlari) {
  // Both counts must be present and be non-negative numbers, otherwise there is no result at all.
  // Their order is free and an unknown line is skipped: the second row gives 12 and 0 although
  // "oldurulen" comes first and "kalan" is not known.
  const struct {
    QByteArray metin;
    std::optional<std::pair<int, int>> sonuc;
  } durumlar[] = {
      {"biten 4\noldurulen 1\n", std::pair{4, 1}},
      {"oldurulen 0\nbiten 12\nkalan 2\n", std::pair{12, 0}},
      {"biten 4\n", std::nullopt},
      {"biten dört\noldurulen 1\n", std::nullopt},
      {"biten -1\noldurulen 1\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& d : durumlar) {
    const auto s = LinuxTemizlik::sonucCoz(d.metin);
    // Ends the test on a mismatch, so the expected pair below is read only where it exists.
    ASSERT_EQ(s.has_value(), d.sonuc.has_value()) << d.metin.toStdString();
    if (s) {
      EXPECT_EQ(s->biten, d.sonuc->first);
      EXPECT_EQ(s->oldurulen, d.sonuc->second);
      EXPECT_TRUE(s->hata.isEmpty());
    }
  }
}

// A stand-in systemctl writes its arguments down, leaves root's result (or not) and ends
// with the code in `cikis` ("asil": never).
class LinuxTemizlikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    kok_ = tmp_.path();
    QDir().mkpath(kok_ + "/run");
    // The script appends its arguments to systemctl.iz, one per line, and copies `sonuc`, if
    // present, to run/masa-2.temizlik. With "asil" it then turns into sleep by exec, so killing
    // the child ends the sleep itself; otherwise it prints "yetki yok" and exits with the code it
    // read.
    dosyaYaz(kok_ + "/systemctl",
             "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> '" + kok_.toUtf8() +
                 "/systemctl.iz'\n[ -f '" + kok_.toUtf8() + "/sonuc' ] && cp '" + kok_.toUtf8() +
                 "/sonuc' '" + kok_.toUtf8() + "/run/masa-2.temizlik'\nk=$(cat '" + kok_.toUtf8() +
                 "/cikis')\n[ \"$k\" = asil ] && exec sleep 30\necho \"yetki yok\"\nexit $k\n",
             true);
    cikis("0");
    // This is only the template of the result. The file in run/ appears when the script runs, so
    // finding it there depends on the unit having been asked for.
    dosyaYaz(kok_ + "/sonuc", "biten 4\noldurulen 1\n");
  }
  void cikis(const QByteArray& kod) { dosyaYaz(kok_ + "/cikis", kod); }
  LinuxTemizlik::Ortam ortam(int sinirMs = 15000) {
    LinuxTemizlik::Ortam o;
    // The hyphen matters: the unit name carries the escaped form masa\x2d2, while the result file
    // keeps the plain name, masa-2.temizlik.
    o.masa = "masa-2";
    o.klasor = kok_ + "/run";
    o.systemctl = kok_ + "/systemctl";
    o.sinirMs = sinirMs;
    return o;
  }
  OturumTemizligi::Sonuc temizle(LinuxTemizlik& t) {
    std::optional<OturumTemizligi::Sonuc> sonuc;
    t.temizle([&](OturumTemizligi::Sonuc s) { sonuc = std::move(s); });
    EXPECT_TRUE(bekle([&] { return sonuc.has_value(); }, 10000));
    // The fallback's counts of -1 match no expected result, so a missing answer also fails the
    // caller's checks, with "cevap yok" as the reason.
    return sonuc.value_or(OturumTemizligi::Sonuc{-1, -1, QStringLiteral("cevap yok")});
  }

  QTemporaryDir tmp_;
  QString kok_;
};

TEST_F(LinuxTemizlikTest, BirimBaslatilirSonucOkunur) {
  LinuxTemizlik t(ortam());
  const auto s = temizle(t);
  EXPECT_EQ(s.biten, 4);
  EXPECT_EQ(s.oldurulen, 1);
  EXPECT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();
  // The script appends, so an exact match also shows that systemctl ran once. The unit name
  // reaches it as a single argument with the backslash intact.
  EXPECT_EQ(oku(kok_ + "/systemctl.iz"),
            "--no-ask-password\nstart\ntarvento-vek-temizlik@masa\\x2d2.service\n");
}

TEST_F(LinuxTemizlikTest, Basarisizliklar) {
  const struct {
    const char* ad;
    QByteArray cikis;
    std::function<void(const QString& kok)> hazirla;
    const char* neden;
  } durumlar[] = {
      {"yetki yok", "1", {}, "çıkış kodu 1: yetki yok"},
      {"cevap gelmedi", "asil", {}, "süresinde bitmedi"},
      {"sonuç yok", "0", [](const QString& k) { QFile::remove(k + "/sonuc"); }, "sonuç okunamadı"},
      {"sonuç eksik", "0", [](const QString& k) { dosyaYaz(k + "/sonuc", "biten 4\n"); },
       "sonuç anlaşılmadı"},
      // Only a regular file counts, never one a link points to.
      {"sonuç bir bağlantı", "0",
       [](const QString& k) {
         // The link's target holds a well-formed result, so a reader that followed the link would
         // return 9 and 9 instead of an error. `sonuc` is removed to keep the script from copying
         // anything onto the link.
         QFile::remove(k + "/sonuc");
         dosyaYaz(k + "/baska", "biten 9\noldurulen 9\n");
         QFile::link(k + "/baska", k + "/run/masa-2.temizlik");
       },
       "sonuç okunamadı"},
      {"systemctl yok", "0", [](const QString& k) { QFile::remove(k + "/systemctl"); },
       "başlatılamadı"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // GoogleTest calls SetUp once for the whole test, so each row calls it again to restore the
    // script, the exit code and `sonuc`, which earlier rows changed or removed.
    SetUp();
    // SetUp leaves run/ as it is, and a result left there by an earlier row could be mistaken for
    // this row's.
    QFile::remove(kok_ + "/run/masa-2.temizlik");
    cikis(d.cikis);
    if (d.hazirla) d.hazirla(kok_);
    test::AyiklamaYakalayici ayiklama;
    // The 300 ms limit is far below the script's 30 s sleep and the 10 s that temizle() waits, so
    // the "asil" row is ended by the limit.
    LinuxTemizlik t(ortam(300));
    const auto s = temizle(t);
    EXPECT_TRUE(s.hata.contains(QString::fromUtf8(d.neden))) << s.hata.toStdString();
    // Every kind of failure leaves exactly one debug line that begins with the unit's name.
    EXPECT_EQ(ayiklama.say("[vek] tarvento-vek-temizlik@masa\\x2d2.service: "), 1)
        << ayiklama.satirlar.join('\n').toStdString();
  }
}

// Not under the system unit (no seat user): nothing is asked, the answer comes at once.
TEST_F(LinuxTemizlikTest, MasaYoksaHicbirSeyYapilmaz) {
  auto o = ortam();
  o.masa.clear();
  LinuxTemizlik t(o);
  std::optional<OturumTemizligi::Sonuc> sonuc;
  t.temizle([&](OturumTemizligi::Sonuc s) { sonuc = std::move(s); });
  // Checked without bekle: the callback has to run before temizle() returns.
  ASSERT_TRUE(sonuc);
  EXPECT_EQ(sonuc->biten, 0);
  EXPECT_TRUE(sonuc->hata.isEmpty());
  // The script creates this trace whenever it runs, so its absence shows that systemctl was not
  // started.
  EXPECT_FALSE(QFile::exists(kok_ + "/systemctl.iz"));
}

}  // namespace
}  // namespace vek
