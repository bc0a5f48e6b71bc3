#pragma once

#include <QString>

#include <cstdint>

// Turkish texts for durations and money. Pure functions, no locale lookup.
namespace vek {

QString iki(std::int64_t n);            // at least two digits: 7 -> "07"
QString saatYazi(std::int64_t saniye);  // "01:01:01"; hours unbounded
QString sureMetni(std::int64_t saniye);  // "1 saat 30 dk"
QString tl(std::int64_t kurus);          // "1.234.567,89 TL"

}  // namespace vek
