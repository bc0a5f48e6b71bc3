#include "pencere_hazirla.h"

#include "vek_config.h"

namespace vek {

void pencereyiHazirla(PencereKontrol& p, std::function<void()> hazir) {
  yapildi(p.baslikCubugunuGizle());
  if (p.tamEkranMi()) yapildi(p.tamEkrandanCik());
  if (p.buyutulmusMu()) yapildi(p.buyutmeyiKaldir());
  if (p.kucultulmusMu()) yapildi(p.geriYukle());
  yapildi(p.baslik(QString::fromUtf8(yapi::kUygulamaAdi)));
  yapildi(p.kapatmayiReddet(true));
  yapildi(p.goster());
  if (hazir) hazir();
}

}  // namespace vek
