#pragma once

#include "app/core/json_yardim.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vek {

// Games of the host computer. Without a platform implementation every listed game counts
// as installed, and a launch that starts nothing says so to the customer instead of
// counting as started.
class OyunBaslatici {
 public:
  virtual ~OyunBaslatici() = default;
  virtual void kuruluOlanlar(const std::vector<Json>& oyunlar,
                             std::function<void(QSet<QString>)> sonuc);
  // None when a process was started, otherwise an error text for the customer.
  virtual void baslat(const Json& oyun, std::function<void(std::optional<QString>)> sonuc);
};

}  // namespace vek
