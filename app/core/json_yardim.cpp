#include "json_yardim.h"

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

std::optional<Json> jsonCoz(std::string_view metin) {
  Json sonuc = Json::parse(metin, nullptr, /*allow_exceptions=*/false);
  if (sonuc.is_discarded()) return std::nullopt;
  return sonuc;
}

std::string jsonYaz(const Json& deger) {
  return deger.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vek
