#include "app/core/json_yardim.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vek
