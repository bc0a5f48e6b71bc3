#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vek {

// A local time as the settings file and the log write it: ISO 8601 without a zone,
// milliseconds always, three more digits when the microseconds are not zero
// (2025-03-01T14:05:09.123456). The microseconds are kept so that a file written
// with them keeps its signature.
struct IsoZaman {
  QDateTime an;   // local time, millisecond precision
  int mikro = 0;  // 0..999, the microseconds below the millisecond

  QString metin() const;
  bool operator==(const IsoZaman&) const = default;

  // Accepts date, date and time, fractions up to microseconds, and an optional
  // zone (converted to local time). None when the text is not such a time.
  static std::optional<IsoZaman> coz(const QString& metin);
};

QString isoMetin(const QDateTime& an);

}  // namespace vek
