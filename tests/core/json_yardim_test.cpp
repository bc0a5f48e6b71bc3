#include "app/core/json_yardim.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace vek {
namespace {

std::string icIce(int seviye, const std::string& ac, const std::string& ic,
                  const std::string& kapa) {
  std::string s;
  for (int i = 0; i < seviye; ++i) s += ac;
  s += ic;
  for (int i = 0; i < seviye; ++i) s += kapa;
  return s;
}

// Nesting up to the limit parses; one level more, or a hostile depth, does not, and
// returns without building the value.
TEST(JsonCoz, IcIceSiniri) {
  const struct {
    int seviye;
    const char *ac, *kapa;
    bool cozulur;
  } durumlar[] = {
      {kEnCokIcIce, "[", "]", true},        {kEnCokIcIce + 1, "[", "]", false},
      {kEnCokIcIce, R"({"a":)", "}", true}, {kEnCokIcIce + 1, R"({"a":)", "}", false},
      {1'000'000, "[", "]", false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(jsonCoz(icIce(d.seviye, d.ac, "1", d.kapa)).has_value(), d.cozulur)
        << d.seviye << " " << d.ac;
  }
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(jsonCoz(R"({"metin":")" + std::string(1000, '[') + R"("})"));
}

// The saturating helpers stop at the ends of int64 and are exact everywhere else.
TEST(DoygunAritmetik, UclardaDurur) {
  constexpr std::int64_t kEnBuyuk = INT64_MAX, kEnKucuk = INT64_MIN;
  const struct {
    std::int64_t a, b, toplam, fark, carpim;
  } durumlar[] = {
      {2, 3, 5, -1, 6},
      {kEnBuyuk, 1, kEnBuyuk, kEnBuyuk - 1, kEnBuyuk},
      {kEnBuyuk, kEnBuyuk, kEnBuyuk, 0, kEnBuyuk},
      {kEnKucuk, -1, kEnKucuk, kEnKucuk + 1, kEnBuyuk},
      {kEnKucuk, 1, kEnKucuk + 1, kEnKucuk, kEnKucuk},
      {kEnKucuk, kEnBuyuk, -1, kEnKucuk, kEnKucuk},
      {kEnBuyuk, kEnKucuk, -1, kEnBuyuk, kEnKucuk},
      {0, kEnKucuk, kEnKucuk, kEnBuyuk, 0},
      {kEnKucuk, kEnKucuk, kEnKucuk, 0, kEnBuyuk},
      {-kSayiSiniri, 60, -kSayiSiniri + 60, -kSayiSiniri - 60, kEnKucuk},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.a) + ", " + std::to_string(d.b));
    EXPECT_EQ(doygunTopla(d.a, d.b), d.toplam);
    EXPECT_EQ(doygunCikar(d.a, d.b), d.fark);
    EXPECT_EQ(doygunCarp(d.a, d.b), d.carpim);
  }
}

// Numbers read from outside are held within ±kSayiSiniri; what is not a whole number
// of int64 stays none (or 0) as before.
TEST(SinirliSayi, OkurkenSinirlar) {
  const Json kayit =
      Json::parse(R"({"a":9223372036854775807,"b":-9223372036854775808,"c":18446744073709551615,)"
                  R"("d":42,"e":-42,"f":4.0,"g":"5","h":2305843009213693953})");
  const struct {
    const char* anahtar;
    std::optional<std::int64_t> deger;
  } durumlar[] = {
      {"a", kSayiSiniri},  {"b", -kSayiSiniri}, {"c", std::nullopt},
      {"d", 42},           {"e", -42},          {"f", std::nullopt},
      {"g", std::nullopt}, {"h", kSayiSiniri},  {"yok", std::nullopt},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.anahtar);
    EXPECT_EQ(sinirliTamSayi(kayit, d.anahtar), d.deger);
    EXPECT_EQ(sinirliSayi(kayit, d.anahtar), d.deger.value_or(0));
  }
}

}  // namespace
}  // namespace vek
