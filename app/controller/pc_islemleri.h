#pragma once

#include "app/core/json_yardim.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Between the controller and the host computer. On this platform none of them
// touches the host: power and game launch only say so, capture yields nothing,
// every listed game counts as installed.
namespace vek {

class PcIslemleri {
 public:
  virtual ~PcIslemleri() = default;
  virtual void guc(bool yenidenBaslat);
};

class EkranYakalayici {
 public:
  virtual ~EkranYakalayici() = default;
  // The captured frame as text, or none; `genislik` is the wanted frame width.
  virtual void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc);
  virtual void kapat() {}
};

class OyunBaslatici {
 public:
  virtual ~OyunBaslatici() = default;
  virtual void kuruluOlanlar(const std::vector<Json>& oyunlar,
                             std::function<void(QSet<QString>)> sonuc);
  // None when started, otherwise an error text for the customer.
  virtual void baslat(const Json& oyun, std::function<void(std::optional<QString>)> sonuc);
};

}  // namespace vek
