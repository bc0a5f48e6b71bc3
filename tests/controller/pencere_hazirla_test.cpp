#include "app/controller/pencere_hazirla.h"

#include "tests/destek/sahte_pencere.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(PencereHazirla, DuzPencereyeCevirirSonraKapatmayiReddederVeGosterir) {
  struct Durum {
    bool tamEkran, buyutulmus, kucultulmus;
    QStringList beklenen;
  };
  const QStringList son{"baslik(tarvento VEK)", "kapatmayiReddet(true)", "goster"};
  const Durum durumlar[] = {
      {false, false, false,
       QStringList{"baslikCubugunuGizle", "tamEkranMi?", "buyutulmusMu?", "kucultulmusMu?"} + son},
      {true, true, true,
       QStringList{"baslikCubugunuGizle", "tamEkranMi?", "tamEkrandanCik", "buyutulmusMu?",
                   "buyutmeyiKaldir", "kucultulmusMu?", "geriYukle"} + son},
  };
  for (const auto& d : durumlar) {
    test::SahtePencere p;
    p.tamEkran = d.tamEkran;
    p.buyutulmus = d.buyutulmus;
    p.kucultulmus = d.kucultulmus;
    bool hazir = false;
    pencereyiHazirla(p, [&] { hazir = true; });
    EXPECT_TRUE(hazir);
    EXPECT_EQ(p.kayit, d.beklenen);
    EXPECT_FALSE(p.tamEkran || p.buyutulmus || p.kucultulmus);
  }
}

TEST(PencereHazirla, CevapGelmedenIlerlemez) {
  test::SahtePencere p;
  p.cevapVer = false;
  bool hazir = false;
  pencereyiHazirla(p, [&] { hazir = true; });
  EXPECT_EQ(p.kayit, QStringList{"baslikCubugunuGizle"});
  p.cevapVer = true;
  auto bekleyen = p.bekleyenler.front();
  bekleyen({});
  EXPECT_TRUE(hazir);
}

}  // namespace
}  // namespace vek
