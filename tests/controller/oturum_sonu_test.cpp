// The end-of-session part on its own: runs of the clean-up, their 10 s limit and their
// answers, on the manual clock.
#include "app/controller/oturum_sonu.h"

#include "app/controller/platform/oturum_temizligi.h"
#include "app/controller/platform/yerel_kilit.h"
#include "app/core/ayar.h"
#include "tests/destek/manuel_saat.h"

#include <gtest/gtest.h>

#include <vector>

namespace vek {
namespace {

// Keeps every run's answer for the test to give, in any order.
struct BekleyenTemizlik : OturumTemizligi {
  std::vector<std::function<void(Sonuc)>> cevaplar;
  void temizle(std::function<void(Sonuc)> bitti) override { cevaplar.push_back(std::move(bitti)); }
};

class OturumSonuTest : public ::testing::Test {
 protected:
  Ayar ayar_;
  test::ManuelSaat saat_;
  YerelKilit kilit_;
  BekleyenTemizlik temizlik_;
  int degisti_ = 0;
  OturumSonu sonu_{ayar_, saat_, kilit_, temizlik_, true, {[this] { ++degisti_; }}};
};

// A run that ran out of time has its answer come late, while the next run waits for its
// own: only the next run's answer ends it. The screen hears of each start and end.
TEST_F(OturumSonuTest, GecKalanCevapSonrakiniBitirmez) {
  sonu_.temizlikBaslat();
  EXPECT_TRUE(sonu_.temizlikSuruyor());
  EXPECT_EQ(degisti_, 1);
  saat_.ilerle(OturumSonu::kTemizlikSiniriMs);
  EXPECT_FALSE(sonu_.temizlikSuruyor());
  EXPECT_EQ(degisti_, 2);

  sonu_.temizlikBaslat();
  ASSERT_EQ(temizlik_.cevaplar.size(), 2u);
  temizlik_.cevaplar[0]({1, 0, {}});
  EXPECT_TRUE(sonu_.temizlikSuruyor()) << "the first run's answer";
  EXPECT_EQ(degisti_, 3);
  temizlik_.cevaplar[1]({1, 0, {}});
  EXPECT_FALSE(sonu_.temizlikSuruyor());
  EXPECT_EQ(degisti_, 4);
  saat_.ilerle(OturumSonu::kTemizlikSiniriMs);
  EXPECT_EQ(degisti_, 4) << "the answered run's limit is gone";
}

// Asked again while one runs: one more run after its answer, however often it was asked.
TEST_F(OturumSonuTest, SurerkenIstenenBirKezDahaCalisir) {
  sonu_.temizlikBaslat();
  sonu_.temizlikBaslat();
  sonu_.temizlikBaslat();
  ASSERT_EQ(temizlik_.cevaplar.size(), 1u);
  temizlik_.cevaplar[0]({});
  ASSERT_EQ(temizlik_.cevaplar.size(), 2u);
  EXPECT_TRUE(sonu_.temizlikSuruyor());
  temizlik_.cevaplar[1]({});
  EXPECT_EQ(temizlik_.cevaplar.size(), 2u);
  EXPECT_FALSE(sonu_.temizlikSuruyor());
}

}  // namespace
}  // namespace vek
