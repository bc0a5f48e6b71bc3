#include "yerel_kilit.h"

#include "app/core/ayikla.h"

namespace vek {

bool YerelKilit::hazirla(QString* hata) {
  *hata = QStringLiteral("bu platformda yerel kilit kitaplığı yok");
  return false;
}

void YerelKilit::tuslariEngelle(bool engelle) {
  if (sonIstek_ == static_cast<int>(engelle)) {
    if (etkin_ && engelle) tut();
    return;
  }
  sonIstek_ = engelle;
  if (!hazirlandi_) {
    hazirlandi_ = true;
    QString hata;
    etkin_ = hazirla(&hata);
    if (!etkin_) ayikla(QStringLiteral("[kesu] kilit_tuslar bulunamadı: ") + hata);
  }
  if (!etkin_) return;
  if (engelle) {
    tut();
  } else {
    birak();
  }
}

}  // namespace vek
