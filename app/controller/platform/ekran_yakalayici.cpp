#include "ekran_yakalayici.h"

namespace vek {

void EkranYakalayici::yakala(int, std::function<void(std::optional<QString>)> sonuc) {
  sonuc(std::nullopt);
}

}  // namespace vek
