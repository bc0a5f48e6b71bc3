#include "pencere_hazirla.h"

#include "vek_config.h"

#include <QDebug>
#include <memory>
#include <vector>

namespace vek {

namespace {

using Adim = std::function<void(std::function<void()> sonraki)>;

// Runs the steps one after the other; each calls `sonraki` when its answer came.
void sirayla(std::shared_ptr<std::vector<Adim>> adimlar, std::size_t i,
             std::function<void()> bitti) {
  if (i >= adimlar->size()) {
    if (bitti) bitti();
    return;
  }
  (*adimlar)[i]([adimlar, i, bitti] { sirayla(adimlar, i + 1, bitti); });
}

void hataYaz(const PencereCevabi& c) {
  if (!c.hata.isEmpty()) qDebug().noquote() << "[vek] pencere komutu: " + c.hata;
}

Adim komut(PencereKontrol& p, PencereKomutu k) {
  return [&p, k](std::function<void()> sonraki) {
    p.calistir(k, [sonraki](const PencereCevabi& c) {
      hataYaz(c);
      sonraki();
    });
  };
}

// Asks a state and, when it holds, runs the command that leaves it.
Adim kosullu(PencereKontrol& p, PencereIslemi soru, PencereIslemi duzelt) {
  return [&p, soru, duzelt](std::function<void()> sonraki) {
    p.calistir({soru}, [&p, duzelt, sonraki](const PencereCevabi& c) {
      hataYaz(c);
      if (!c.hata.isEmpty() || !c.bayrak) return sonraki();
      p.calistir({duzelt}, [sonraki](const PencereCevabi& c2) {
        hataYaz(c2);
        sonraki();
      });
    });
  };
}

}  // namespace

void pencereyiHazirla(PencereKontrol& p, std::function<void()> hazir) {
  auto adimlar = std::make_shared<std::vector<Adim>>(std::vector<Adim>{
      komut(p, {PencereIslemi::baslikCubugunuGizle}),
      kosullu(p, PencereIslemi::tamEkranMi, PencereIslemi::tamEkrandanCik),
      kosullu(p, PencereIslemi::buyutulmusMu, PencereIslemi::buyutmeyiKaldir),
      kosullu(p, PencereIslemi::kucultulmusMu, PencereIslemi::geriYukle),
      komut(p, {PencereIslemi::baslik, false, {}, QString::fromUtf8(yapi::kUygulamaAdi)}),
  });
  sirayla(adimlar, 0, [&p, hazir] {
    p.calistir({PencereIslemi::kapatmayiReddet, true}, [](const PencereCevabi& c) { hataYaz(c); });
    p.calistir({PencereIslemi::goster}, [](const PencereCevabi& c) { hataYaz(c); });
    if (hazir) hazir();
  });
}

}  // namespace vek
