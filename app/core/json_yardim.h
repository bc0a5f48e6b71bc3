#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vek {

// Ordered: messages and the signed settings file have a fixed key order.
using Json = nlohmann::ordered_json;

// The value turned into text: strings as they are, numbers in decimal digits,
// null or absent as "".
QString metinBicimi(const Json& deger);
QString metinBicimi(const Json& nesne, std::string_view anahtar);

// A flag counts as set only when its value is exactly JSON true.
bool bayrak(const Json& nesne, std::string_view anahtar);

// A whole number (30, not 30.0 or "30"); none otherwise.
std::optional<std::int64_t> tamSayi(const Json& nesne, std::string_view anahtar);

// A missing or non-whole count is 0.
std::int64_t sayi(const Json& nesne, std::string_view anahtar);

// Durations, amounts and counts from a cashier are held within ±kSayiSiniri where they
// are read, so that a sum or difference of a few of them stays inside int64. No real
// value comes near it (2^61 seconds or kuruş).
inline constexpr std::int64_t kSayiSiniri = std::int64_t{1} << 61;
std::int64_t sinirla(std::int64_t n);
std::optional<std::int64_t> sinirliTamSayi(const Json& nesne, std::string_view anahtar);
std::int64_t sinirliSayi(const Json& nesne, std::string_view anahtar);

// Saturating arithmetic: past an end of int64 the result stays at that end instead
// of wrapping (which would be undefined).
std::int64_t doygunTopla(std::int64_t a, std::int64_t b);
std::int64_t doygunCikar(std::int64_t a, std::int64_t b);
std::int64_t doygunCarp(std::int64_t a, std::int64_t b);

// Parses one JSON text; none on any error (never throws) and for arrays and objects
// nested more than kEnCokIcIce levels deep.
inline constexpr int kEnCokIcIce = 64;
std::optional<Json> jsonCoz(std::string_view metin);

// Compact text, non-ASCII as itself; invalid UTF-8 is replaced rather than thrown.
std::string jsonYaz(const Json& deger);

inline std::string utf8(const QString& s) { return s.toStdString(); }
inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace vek
