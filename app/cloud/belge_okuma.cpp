/*
 * Looks up typed fields of a JSON document by name. Callers parse the body with coz, step down
 * with nesne and dizi, and read values with metin, mantiksal and zaman, which go through deger.
 * Every lookup ends in uye; BozukBelge is left to the caller.
 */
#include "belge_okuma.h"

#include <QStringDecoder>

namespace vek::belge {

namespace {

// The result points into kap, so it holds only while kap lives unchanged.
const Json* uye(const Json& kap, std::string_view ad) {
  if (!kap.is_object()) throw BozukBelge{};
  auto it = kap.find(ad);
  return it == kap.end() || it->is_null() ? nullptr : &*it;
}

// A field of another type reads as absent: {"son": {"integerValue": "3"}} asked for stringValue
// gives nullptr, while {"son": "3"} throws.
const Json* deger(const Json& alanlar, std::string_view ad, std::string_view tur) {
  const Json* kap = nesne(alanlar, ad);
  return kap ? uye(*kap, tur) : nullptr;
}

}  // namespace

std::optional<Json> coz(std::string_view govde) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)utf8.decode(QByteArrayView(govde.data(), qsizetype(govde.size())));
  if (utf8.hasError()) return std::nullopt;
  auto json = jsonCoz(govde);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

const Json* nesne(const Json& kap, std::string_view ad) {
  const Json* d = uye(kap, ad);
  if (d && !d->is_object()) throw BozukBelge{};
  return d;
}

const Json* dizi(const Json& kap, std::string_view ad) {
  const Json* d = uye(kap, ad);
  if (d && !d->is_array()) throw BozukBelge{};
  return d;
}

std::optional<QString> metin(const Json& alanlar, std::string_view ad) {
  const Json* d = deger(alanlar, ad, "stringValue");
  if (!d) return std::nullopt;
  // Checked first because get_ref would throw the JSON library's own exception, which a handler
  // for BozukBelge misses.
  if (!d->is_string()) throw BozukBelge{};
  return qs(d->get_ref<const std::string&>());
}

std::optional<bool> mantiksal(const Json& alanlar, std::string_view ad) {
  const Json* d = deger(alanlar, ad, "booleanValue");
  if (!d) return std::nullopt;
  if (!d->is_boolean()) throw BozukBelge{};
  return d->get<bool>();
}

std::optional<QString> zaman(const Json& alanlar, std::string_view ad) {
  const Json* d = deger(alanlar, ad, "timestampValue");
  if (!d) return std::nullopt;
  if (!d->is_string()) throw BozukBelge{};
  return qs(d->get_ref<const std::string&>());
}

}  // namespace vek::belge
