#include "app/controller/oturum_saati.h"

#include "tests/destek/manuel_saat.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

struct Acik {
  bool panel = false, siparis = false, mesaj = false, oyunlar = false;
  bool operator==(const Acik&) const = default;
};

Acik acik(const OturumSaati& o) {
  return {o.panelAcik(), o.siparisAcik(), o.mesajAcik(), o.oyunlarAcik()};
}

// What a record does to the open views: a session that starts and a new message open
// the panel (not over an order or the messages), a session that is not open closes all.
TEST(OturumSaati, KayitTablosu) {
  struct Durum {
    const char* ad;
    Acik once;
    std::int64_t okunmamisOnce;
    bool oncekiAcik;
    const char* yeni;
    std::optional<std::int64_t> okunmamis;
    Acik sonra;
    std::int64_t okunmamisSonra;
  };
  const std::vector<Durum> tablo = {
      {"oturum başlar", {}, 0, false, "acik", 0, {true}, 0},
      {"açık oturum sürer", {}, 0, true, "acik", 0, {}, 0},
      {"yeni mesaj", {}, 1, true, "acik", 2, {true}, 2},
      {"aynı sayı", {}, 2, true, "acik", 2, {}, 2},
      {"azalan sayı", {}, 3, true, "acik", 1, {}, 1},
      {"mesajlar açıkken", {false, false, true}, 0, true, "acik", 1, {false, false, true}, 1},
      {"sipariş açıkken", {false, true}, 0, true, "acik", 1, {false, true}, 1},
      {"sayı değil: son sayı kalır", {}, 4, true, "acik", std::nullopt, {}, 4},
      {"kilitlenir", {true, true, true, true}, 0, true, "kilitli", 0, {}, 0},
      {"duraklatılır", {true, false, true}, 0, true, "duraklatildi", 0, {}, 0},
      {"kilitte mesaj", {}, 0, false, "kilitli", 5, {}, 5},
  };
  for (const auto& d : tablo) {
    test::ManuelSaat saat;
    OturumSaati o(saat);
    o.kayitAlindi(false, "kilitli", d.okunmamisOnce);
    if (d.once.panel) o.panelAc();
    o.siparisAcikAyarla(d.once.siparis);
    o.mesajAcikAyarla(d.once.mesaj);
    o.oyunlarAcikAyarla(d.once.oyunlar);
    o.kayitAlindi(d.oncekiAcik, d.yeni, d.okunmamis);
    EXPECT_EQ(acik(o), d.sonra) << d.ad;
    EXPECT_EQ(o.okunmamis(), d.okunmamisSonra) << d.ad;
  }
}

// The panel folds 20 s after it opened or was last pressed, and only while it shows.
TEST(OturumSaati, PanelYirmiSaniyedeKapanir) {
  test::ManuelSaat saat;
  OturumDurumu kayit(saat);
  OturumSaati o(saat);
  o.panelAc();
  saat.ilerle(19'000);
  o.tik(Gorunum::panel, kayit);
  EXPECT_TRUE(o.panelAcik());
  o.panelBasildi();
  saat.ilerle(19'000);
  o.tik(Gorunum::panel, kayit);
  EXPECT_TRUE(o.panelAcik());
  saat.ilerle(1000);
  o.tik(Gorunum::siparis, kayit);  // an order over it: the panel waits
  EXPECT_TRUE(o.panelAcik());
  o.tik(Gorunum::panel, kayit);
  EXPECT_FALSE(o.panelAcik());
}

TEST(OturumSaati, BakimSuresi) {
  test::ManuelSaat saat;
  OturumSaati o(saat);
  EXPECT_FALSE(o.bakimSuruyor());
  EXPECT_EQ(o.bakimKalanSn(), 0);
  o.bakimBaslat(600'000);
  saat.ilerle(599'500);
  EXPECT_TRUE(o.bakimSuruyor());
  EXPECT_EQ(o.bakimKalanSn(), 0);  // under a second left
  saat.ilerle(500);
  EXPECT_FALSE(o.bakimSuruyor());
  saat.ilerle(3000);
  EXPECT_EQ(o.bakimKalanSn(), -3);
  o.bakimBitir();
  EXPECT_FALSE(o.bakimBitisMs());
}

}  // namespace
}  // namespace vek
