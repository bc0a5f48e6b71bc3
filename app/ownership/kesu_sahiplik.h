#pragma once

#include <QString>

namespace vek {

// Client of the maker's machine-ownership service.
class KesuSahiplik {
 public:
  // A new seat key: 32 secure random bytes, base64url without padding (43 characters).
  static QString yeniAnahtar();
};

}  // namespace vek
