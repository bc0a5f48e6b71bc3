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

// Parses one JSON text; none on any error (never throws) and for arrays and objects
// nested more than kEnCokIcIce levels deep.
inline constexpr int kEnCokIcIce = 64;
std::optional<Json> jsonCoz(std::string_view metin);

// Compact text, non-ASCII as itself; invalid UTF-8 is replaced rather than thrown.
std::string jsonYaz(const Json& deger);

inline std::string utf8(const QString& s) { return s.toStdString(); }
inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace vek
