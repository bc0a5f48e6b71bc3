#pragma once

#include <QString>

namespace vek {

// One promotion of the feed. Plain data without widgets, so the feed can use it too.
struct Reklam {
  QString metin;         // surrounding blanks removed; may be "" when a picture is given
  QString gorsel;        // picture address ("" for none); when set it begins with "https://"
  bool tanitim = false;  // a product hint rather than a promotion

  bool operator==(const Reklam&) const = default;
};

}  // namespace vek
