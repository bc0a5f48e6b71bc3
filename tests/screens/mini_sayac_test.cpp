#include "app/screens/mini_sayac.h"

#include "app/screens/cubuk_cercevesi.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "tests/screens/onizleme.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QTest>

#include <memory>

namespace vek {
namespace {

struct Ortam {
  int ac = 0, surukle = 0;
  std::unique_ptr<MiniSayac> sayac;

  MiniGirdileri girdiler(const std::function<void(MiniGirdileri&)>& degistir = {}) {
    MiniGirdileri g;
    g.masaAdi = QStringLiteral("PC 7");
    g.sureli = true;
    g.kalan = 3600;
    g.gecen = 600;
    g.bagli = true;
    g.uyariSn = 300;
    g.onAc = [this] { ++ac; };
    g.onSurukle = [this] { ++surukle; };
    if (degistir) degistir(g);
    return g;
  }
  MiniSayac& kur(const std::function<void(MiniGirdileri&)>& degistir = {}) {
    sayac = std::make_unique<MiniSayac>(girdiler(degistir));
    sayac->resize(tema::kMiniBoyut);
    sayac->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sayac.get()));
    return *sayac;
  }
  void ayarla(const std::function<void(MiniGirdileri&)>& degistir) {
    sayac->girdileriAyarla(girdiler(degistir));
  }
};

const QColor kSakin = tema::kCubukIkincil;  // #D5DBE8
const QColor kTuruncu = tema::kKoyuHata;    // #FED7AA

// Warning and status line: which rule wins, with the thresholds of the cashier's
// "uyariDk" (5 -> 300 s, 2 -> 120 s, 0 -> never).
TEST(MiniSayac, UyariVeDurumSatiri) {
  struct Durum {
    const char* ad;
    std::function<void(MiniGirdileri&)> degistir;
    bool uyari;
    const char* baslik;
    const char* saat;
    const char* durum;
    QColor renk;
  };
  const Durum durumlar[] = {
      {"normal", {}, false, "PC 7", "01:00:00", "Kalan süre", kSakin},
      {"301 s", [](MiniGirdileri& g) { g.kalan = 301; }, false, "PC 7", "00:05:01", "Kalan süre",
       kSakin},
      {"300 s", [](MiniGirdileri& g) { g.kalan = 300; }, true, "PC 7 · süre bitiyor", "00:05:00",
       "Ek süre için kasaya başvurun.", kSakin},
      {"uyariDk 2, 300 s",
       [](MiniGirdileri& g) {
         g.kalan = 300;
         g.uyariSn = 120;
       },
       false, "PC 7", "00:05:00", "Kalan süre", kSakin},
      {"uyariDk 2, 120 s",
       [](MiniGirdileri& g) {
         g.kalan = 120;
         g.uyariSn = 120;
       },
       true, "PC 7 · süre bitiyor", "00:02:00", "Ek süre için kasaya başvurun.", kSakin},
      {"uyariDk 0",
       [](MiniGirdileri& g) {
         g.kalan = 0;
         g.uyariSn = 0;
       },
       false, "PC 7", "00:00:00", "Kalan süre", kSakin},
      {"timed, no remaining time", [](MiniGirdileri& g) { g.kalan.reset(); }, true,
       "PC 7 · süre bitiyor", "00:00:00", "Ek süre için kasaya başvurun.", kSakin},
      {"open session counts up",
       [](MiniGirdileri& g) {
         g.sureli = false;
         g.kalan = 10;
         g.gecen = 3661;
       },
       false, "PC 7", "01:01:01", "Geçen süre", kSakin},
      {"unread", [](MiniGirdileri& g) { g.okunmamis = 3; }, false, "PC 7", "01:00:00",
       "Kasadan yeni mesaj var.", kTuruncu},
      {"warning beats unread",
       [](MiniGirdileri& g) {
         g.okunmamis = 3;
         g.kalan = 60;
       },
       true, "PC 7 · süre bitiyor", "00:01:00", "Ek süre için kasaya başvurun.", kTuruncu},
      {"offline beats warning",
       [](MiniGirdileri& g) {
         g.bagli = false;
         g.kalan = 60;
       },
       true, "PC 7 · süre bitiyor", "00:01:00", "Kasa bağlantısı yok. Süreniz sayılıyor.",
       kTuruncu},
      {"watched beats all",
       [](MiniGirdileri& g) {
         g.izleniyor = true;
         g.bagli = false;
         g.okunmamis = 1;
         g.kalan = 60;
       },
       true, "PC 7 · süre bitiyor", "00:01:00", "Ekranınız kasadan görüntüleniyor.", kTuruncu},
  };
  Ortam o;
  for (const Durum& d : durumlar) {
    const MiniSayac::Cizim c = MiniSayac::cizimIcin(o.girdiler(d.degistir));
    EXPECT_EQ(c.uyari, d.uyari) << d.ad;
    EXPECT_EQ(c.baslik, QString::fromUtf8(d.baslik)) << d.ad;
    EXPECT_EQ(c.saat, QString::fromUtf8(d.saat)) << d.ad;
    EXPECT_EQ(c.durum, QString::fromUtf8(d.durum)) << d.ad;
    EXPECT_EQ(c.durumRengi, d.renk) << d.ad;
  }
}

// The title beside the clock is painted whole: the warning's " · süre bitiyor" makes it
// shrink (never below kBaslikEnKucuk pixels) instead of losing its end; a title that
// fits keeps its size.
TEST(MiniSayac, BaslikSigar) {
  const struct {
    const char* masa;
    std::int64_t kalan;
    std::int64_t uyariSn;
    bool kucuk;  // drawn smaller than kBaslikBoyu
  } durumlar[] = {
      {"PC 7", 3600, 300, false},       {"PC 07", 3600, 300, false},
      {"PC 7", 200, 300, true},         {"PC 07", 59, 300, true},
      {"Sim 12", 0, 300, true},         {"Kabin 3", 299, 300, true},
      {"PC 07", 35999, 36000, true},    {"Salon 2 · PC 14", 3600, 300, false},
  };
  Ortam o;
  o.kur();
  for (const auto& d : durumlar) {
    o.ayarla([&](MiniGirdileri& g) {
      g.masaAdi = QString::fromUtf8(d.masa);
      g.kalan = d.kalan;
      g.uyariSn = d.uyariSn;
    });
    const MiniSayac::Baslik b = o.sayac->baslikIcin();
    const std::string ad = std::string(d.masa) + " " + std::to_string(d.kalan);
    EXPECT_EQ(b.metin, o.sayac->cizim().baslik) << ad;
    EXPECT_LE(QFontMetricsF(b.yazi).horizontalAdvance(b.metin),
              o.sayac->saatAlani().left() - CubukCercevesi::kSol)
        << ad;
    EXPECT_GE(b.yazi.pixelSize(), MiniSayac::kBaslikEnKucuk) << ad;
    EXPECT_EQ(b.yazi.pixelSize() < MiniSayac::kBaslikBoyu, d.kucuk) << ad;
  }
  o.ayarla([](MiniGirdileri& g) { g.kalan = 200; });
  test::onizle(*o.sayac, QStringLiteral("mini_uyari_baslik"));
  // Far too long even at the smallest size: cut at that size.
  o.ayarla([](MiniGirdileri& g) {
    g.masaAdi = QStringLiteral("Simülatör salonu, üçüncü kabin");
    g.kalan = 200;
  });
  const MiniSayac::Baslik b = o.sayac->baslikIcin();
  EXPECT_EQ(b.yazi.pixelSize(), MiniSayac::kBaslikEnKucuk);
  EXPECT_TRUE(b.metin.endsWith(QChar(0x2026))) << b.metin.toStdString();
}

// The border is the warning's visible sign: amber in warning, else the bar's border.
TEST(MiniSayac, KenarRengi) {
  Ortam o;
  o.kur();
  test::onizle(*o.sayac, QStringLiteral("mini_normal"));
  auto kenar = [&] {
    const QImage r = o.sayac->grab().toImage();
    return r.pixelColor(0, r.height() / 2);
  };
  EXPECT_EQ(kenar(), tema::kMiniKenar);
  o.ayarla([](MiniGirdileri& g) { g.kalan = 299; });
  EXPECT_EQ(kenar(), tema::kIkazKenar);
  test::onizle(*o.sayac, QStringLiteral("mini_uyari"));
  o.ayarla([](MiniGirdileri& g) {
    g.masaAdi = QStringLiteral("Simülatör kokpit 12 — pencere kenarı");
    g.bagli = false;
    g.kalan = 42;
  });
  test::onizle(*o.sayac, QStringLiteral("mini_uzun_bagsiz"));
  o.ayarla([](MiniGirdileri& g) {
    g.sureli = false;
    g.gecen = 360000 * 3 + 59;
    g.okunmamis = 2;
  });
  test::onizle(*o.sayac, QStringLiteral("mini_acik_mesaj"));
}

// Above a running game for hours: the same texts and colours paint nothing (the
// controller hands in fresh inputs, with fresh actions, every second); a new second
// repaints the clock alone; a warning repaints the whole bar.
TEST(MiniSayac, AyniGirdilerBoyamaz) {
  Ortam o;
  o.kur();
  test::BoyamaSayaci sayac(o.sayac.get());
  test::BoyamaSayaci dugme(o.sayac->findChild<QWidget*>(QStringLiteral("paneliAc")));
  QTest::qWait(50);
  sayac.sifirla();
  dugme.sifirla();

  for (int i = 0; i < 5; ++i) o.ayarla({});
  QTest::qWait(50);
  EXPECT_EQ(sayac.sayi, 0);
  EXPECT_EQ(dugme.sayi, 0);

  o.ayarla([](MiniGirdileri& g) { g.kalan = 3599; });
  QTest::qWait(50);
  EXPECT_GE(sayac.sayi, 1);
  EXPECT_EQ(dugme.sayi, 0);
  EXPECT_TRUE(QRegion(o.sayac->saatAlani()).contains(sayac.bolge.boundingRect()))
      << "repainted beyond the clock";

  sayac.sifirla();
  o.ayarla([](MiniGirdileri& g) { g.kalan = 300; });
  QTest::qWait(50);
  EXPECT_GE(sayac.sayi, 1);
  EXPECT_EQ(sayac.bolge.boundingRect(), o.sayac->rect());
}

TEST(MiniSayac, PaneliAcVeSurukle) {
  Ortam o;
  o.kur();
  auto* ac = o.sayac->findChild<SimgeDugmesi*>(QStringLiteral("paneliAc"));
  ASSERT_TRUE(ac);
  EXPECT_EQ(ac->toolTip(), QStringLiteral("Paneli aç"));
  EXPECT_EQ(ac->tur(), SimgeDugmesi::Tur::Asagi);
  EXPECT_GE(ac->width(), 44);
  EXPECT_GE(ac->height(), 44);
  EXPECT_TRUE(o.sayac->rect().contains(ac->geometry()));
  QTest::mouseClick(ac, Qt::LeftButton);
  EXPECT_EQ(o.ac, 1);
  EXPECT_EQ(o.surukle, 0);

  // The text part (title, clock, status) is the drag area.
  for (const QPoint yer : {QPoint(20, 20), o.sayac->saatAlani().center(), QPoint(20, 75)}) {
    QTest::mousePress(o.sayac.get(), Qt::LeftButton, {}, yer);
    QTest::mouseRelease(o.sayac.get(), Qt::LeftButton, {}, yer);
  }
  EXPECT_EQ(o.surukle, 3);
  EXPECT_EQ(o.ac, 1);
}

}  // namespace
}  // namespace vek
