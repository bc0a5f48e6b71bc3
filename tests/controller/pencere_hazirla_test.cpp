#include "app/controller/pencere_hazirla.h"

#include "tests/destek/ayiklama_yakalayici.h"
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

// A failing step is written on the debug console and the next ones still run.
TEST(PencereHazirla, BasarisizAdimYazilirSonrakilerSurer) {
  test::AyiklamaYakalayici ayiklama;
  test::SahtePencere p;
  p.tamEkran = true;
  p.hatalar["tamEkrandanCik"] = "pencere yok";
  p.hatalar["goster"] = "pencere yok";
  bool hazir = false;
  pencereyiHazirla(p, [&] { hazir = true; });
  EXPECT_TRUE(hazir);
  EXPECT_EQ(p.kayit.size(), 8);
  EXPECT_EQ(p.kayit.last(), "goster");
  EXPECT_EQ(ayiklama.say("[vek] pencere komutu: pencere yok"), 2);
}

}  // namespace
}  // namespace vek
