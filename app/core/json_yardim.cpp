#include "json_yardim.h"

#include <algorithm>

namespace vek {

namespace {
const Json* uye(const Json& nesne, std::string_view anahtar) {
  if (!nesne.is_object()) return nullptr;
  auto it = nesne.find(anahtar);
  return it == nesne.end() ? nullptr : &*it;
}
}  // namespace

QString metinBicimi(const Json& deger) {
  if (deger.is_null()) return {};
  if (deger.is_string()) return qs(deger.get_ref<const std::string&>());
  return qs(jsonYaz(deger));
}

QString metinBicimi(const Json& nesne, std::string_view anahtar) {
  const Json* d = uye(nesne, anahtar);
  return d ? metinBicimi(*d) : QString();
}

bool bayrak(const Json& nesne, std::string_view anahtar) {
  const Json* d = uye(nesne, anahtar);
  return d && d->is_boolean() && d->get<bool>();
}

std::optional<std::int64_t> tamSayi(const Json& nesne, std::string_view anahtar) {
  const Json* d = uye(nesne, anahtar);
  if (!d) return std::nullopt;
  if (d->is_number_integer() && !d->is_number_unsigned()) return d->get<std::int64_t>();
  if (d->is_number_unsigned()) {
    const auto u = d->get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
  }
  return std::nullopt;
}

std::int64_t sayi(const Json& nesne, std::string_view anahtar) {
  return tamSayi(nesne, anahtar).value_or(0);
}

std::int64_t sinirla(std::int64_t n) { return std::clamp(n, -kSayiSiniri, kSayiSiniri); }

std::optional<std::int64_t> sinirliTamSayi(const Json& nesne, std::string_view anahtar) {
  const auto n = tamSayi(nesne, anahtar);
  return n ? std::optional<std::int64_t>(sinirla(*n)) : std::nullopt;
}

std::int64_t sinirliSayi(const Json& nesne, std::string_view anahtar) {
  return sinirliTamSayi(nesne, anahtar).value_or(0);
}

namespace {
std::int64_t uc(bool eksi) { return eksi ? INT64_MIN : INT64_MAX; }
}  // namespace

std::int64_t doygunTopla(std::int64_t a, std::int64_t b) {
  std::int64_t s;
  return __builtin_add_overflow(a, b, &s) ? uc(b < 0) : s;
}

std::int64_t doygunCikar(std::int64_t a, std::int64_t b) {
  std::int64_t s;
  return __builtin_sub_overflow(a, b, &s) ? uc(b > 0) : s;
}

std::int64_t doygunCarp(std::int64_t a, std::int64_t b) {
  std::int64_t s;
  return __builtin_mul_overflow(a, b, &s) ? uc((a < 0) != (b < 0)) : s;
}

std::optional<Json> jsonCoz(std::string_view metin) {
  // The parser does not recurse, but copying or writing out a value does, once per
  // level: a deeply nested frame from outside would exhaust the stack later on. No
  // message, document or settings file of ours comes near this depth.
  bool cokDerin = false;
  const Json::parser_callback_t sinir = [&cokDerin](int derinlik, Json::parse_event_t olay, Json&) {
    if (derinlik < kEnCokIcIce ||
        (olay != Json::parse_event_t::object_start && olay != Json::parse_event_t::array_start)) {
      return true;
    }
    cokDerin = true;
    return false;  // not built, nor anything inside it
  };
  Json sonuc = Json::parse(metin, sinir, /*allow_exceptions=*/false);
  if (sonuc.is_discarded() || cokDerin) return std::nullopt;
  return sonuc;
}

std::string jsonYaz(const Json& deger) {
  return deger.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vek
