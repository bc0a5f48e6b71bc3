#include "app/core/bicim.h"

#include <gtest/gtest.h>

#include <climits>

namespace vek {
namespace {

struct Durum {
  QString (*islev)(std::int64_t);
  std::int64_t girdi;
  const char* beklenen;
};

TEST(Bicim, Tablo) {
  const Durum durumlar[] = {
      {saatYazi, 0, "00:00:00"},        {saatYazi, -5, "00:00:00"},
      {saatYazi, 59, "00:00:59"},       {saatYazi, 3661, "01:01:01"},
      {saatYazi, 360000, "100:00:00"},  {sureMetni, 0, "0 dk"},
      {sureMetni, 59, "0 dk"},          {sureMetni, 3599, "59 dk"},
      {sureMetni, 3600, "1 saat"},      {sureMetni, 3660, "1 saat 1 dk"},
      {sureMetni, 5400, "1 saat 30 dk"}, {sureMetni, 90000, "25 saat"},
      {sureMetni, -60, "0 dk"},         {tl, 0, "0 TL"},
      {tl, 5, "0,05 TL"},               {tl, 100, "1 TL"},
      {tl, 150, "1,50 TL"},             {tl, 100000, "1.000 TL"},
      {tl, 123456789, "1.234.567,89 TL"}, {tl, -150, "-1,50 TL"},
      {tl, -50, "-0,50 TL"},            {tl, -123456, "-1.234,56 TL"},
      {iki, 7, "07"},                   {iki, 42, "42"},
      {iki, 123, "123"},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(d.islev(d.girdi), QString::fromUtf8(d.beklenen)) << "girdi " << d.girdi;
  }
}

TEST(Bicim, UcDegerlerTasmaz) {
  EXPECT_EQ(tl(LLONG_MIN), QStringLiteral("-92.233.720.368.547.758,08 TL"));
  EXPECT_EQ(tl(LLONG_MAX), QStringLiteral("92.233.720.368.547.758,07 TL"));
  EXPECT_EQ(saatYazi(LLONG_MIN), QStringLiteral("00:00:00"));
}

}  // namespace
}  // namespace vek
