#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vek {

// What the customer sees, for the cashier. Without a platform implementation capture
// yields nothing.
class EkranYakalayici {
 public:
  virtual ~EkranYakalayici() = default;
  // The captured frame as text, or none; `genislik` is the wanted frame width.
  virtual void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc);
  virtual void kapat() {}
};

}  // namespace vek
