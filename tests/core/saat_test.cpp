#include "app/core/iso_zaman.h"
#include "app/core/saat.h"

#include "tests/destek/manuel_saat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(ManuelSaat, ZamanlayicilarSirayla) {
  test::ManuelSaat saat;
  QStringList olan;
  saat.periyodik(1000, [&] { olan << QString("p%1").arg(saat.monotonMs()); });
  const auto k = saat.birKez(2500, [&] { olan << "iptal edildi"; });
  saat.birKez(1500, [&] {
    olan << "b1500";
    saat.iptal(k);
    saat.birKez(0, [&] { olan << QString("ic%1").arg(saat.monotonMs()); });
  });
  saat.ilerle(3000);
  EXPECT_EQ(olan, (QStringList{"p1000", "b1500", "ic1500", "p2000", "p3000"}));
}

TEST(ManuelSaat, DuvarSaatiAyriKayar) {
  test::ManuelSaat saat;
  const QDateTime basta = saat.simdi();
  saat.duvarKaydir(-3600 * 1000);
  saat.ilerle(10);
  EXPECT_EQ(saat.monotonMs(), 10);
  EXPECT_EQ(saat.simdi(), basta.addMSecs(10 - 3600 * 1000));
}

TEST(Zamanlayici, YokEdilinceIptalEder) {
  test::ManuelSaat saat;
  int sayac = 0;
  {
    Zamanlayici z(&saat);
    z.periyodik(100, [&] { ++sayac; });
    saat.ilerle(250);
  }
  saat.ilerle(1000);
  EXPECT_EQ(sayac, 2);
  EXPECT_EQ(saat.bekleyenSayisi(), 0u);

  Zamanlayici tek(&saat);
  tek.birKez(100, [&] { tek.birKez(100, [&] { ++sayac; }); });  // re-arms itself
  saat.ilerle(250);
  EXPECT_EQ(sayac, 3);
  EXPECT_FALSE(tek.etkin());
}

TEST(QtSaat, TekSeferVeIptal) {
  QtSaat saat;
  int tek = 0, iptalEdilen = 0;
  saat.birKez(10, [&] { ++tek; });
  saat.iptal(saat.birKez(10, [&] { ++iptalEdilen; }));
  QElapsedTimer t;
  t.start();
  while (tek == 0 && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(tek, 1);
  EXPECT_EQ(iptalEdilen, 0);
}

TEST(IsoZaman, OkumaVeYazma) {
  struct {
    const char* girdi;
    const char* yazilan;  // nullptr: not a time
  } const durumlar[] = {
      {"2025-03-01T14:05:09.123456", "2025-03-01T14:05:09.123456"},
      {"2025-03-01T14:05:09.123", "2025-03-01T14:05:09.123"},
      {"2025-03-01T14:05:09", "2025-03-01T14:05:09.000"},
      {"2025-03-01 14:05", "2025-03-01T14:05:00.000"},
      {"2025-03-01", "2025-03-01T00:00:00.000"},
      {"2025-03-01T14:05:09.1234567", "2025-03-01T14:05:09.123456"},
      {"", nullptr},
      {"yarın", nullptr},
      {"2025-02-30T10:00:00", nullptr},
      {"2025-03-01T25:00:00", nullptr},
  };
  for (const auto& d : durumlar) {
    const auto z = IsoZaman::coz(QString::fromUtf8(d.girdi));
    if (!d.yazilan) {
      EXPECT_FALSE(z) << d.girdi;
    } else {
      ASSERT_TRUE(z) << d.girdi;
      EXPECT_EQ(z->metin(), QString::fromUtf8(d.yazilan));
    }
  }
  const auto utc = IsoZaman::coz("2025-03-01T12:00:00Z");
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->an.toUTC(), QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
}

}  // namespace
}  // namespace vek
