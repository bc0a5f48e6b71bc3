#pragma once

#include "app/core/json_yardim.h"

#include <QString>

#include <optional>
#include <string_view>

// Reading the document store's typed-value encoding ({"stringValue": ...},
// {"mapValue": {"fields": ...}}, ...). A member that is there but of an unexpected
// type makes the whole document unusable: the readers throw BozukBelge, and the one
// function per document turns that into "none".
namespace vek::belge {

struct BozukBelge {};

// The whole body as strict UTF-8 JSON whose top is an object; none otherwise.
std::optional<Json> coz(std::string_view govde);

// Absent or JSON null: nullptr. Present but not an object / array: throws.
const Json* nesne(const Json& kap, std::string_view ad);
const Json* dizi(const Json& kap, std::string_view ad);

// fields[ad][tur]: absent (at either step) gives none; a wrong type throws.
std::optional<QString> metin(const Json& alanlar, std::string_view ad);
std::optional<bool> mantiksal(const Json& alanlar, std::string_view ad);
std::optional<QString> zaman(const Json& alanlar, std::string_view ad);

}  // namespace vek::belge
