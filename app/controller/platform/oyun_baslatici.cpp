#include "oyun_baslatici.h"

#include "oyun_metni.h"

#include "app/core/ayikla.h"

namespace vek {

void OyunBaslatici::kuruluOlanlar(const std::vector<Json>& oyunlar,
                                  std::function<void(QSet<QString>)> sonuc) {
  QSet<QString> kurulu;
  for (const auto& o : oyunlar) kurulu.insert(metinBicimi(o, "id"));
  sonuc(std::move(kurulu));
}

void OyunBaslatici::baslat(const Json& oyun, std::function<void(std::optional<QString>)> sonuc) {
  const QString kaynak = metinBicimi(oyun, "kaynak");
  const QString hedef = metinBicimi(oyun, "hedef").trimmed();
  if (hedef.isEmpty()) {
    sonuc(oyunMetni::eksik());
    return;
  }
  // Nothing is started here, so the cashier must not hear that it was.
  ayikla(QStringLiteral("[vek] oyun aç (Windows dışında yapılmaz): ") + kaynak + u' ' + hedef);
  sonuc(oyunMetni::baslatilamadi());
}

}  // namespace vek
