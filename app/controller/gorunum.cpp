#include "gorunum.h"

namespace vek {

const char* gorunumAdi(Gorunum g) {
  switch (g) {
    case Gorunum::kurulum: return "kurulum";
    case Gorunum::kilit: return "kilit";
    case Gorunum::mini: return "mini";
    case Gorunum::panel: return "panel";
    case Gorunum::siparis: return "siparis";
    case Gorunum::mesaj: return "mesaj";
    case Gorunum::oyunlar: return "oyunlar";
    case Gorunum::bakim: return "bakim";
  }
  return "?";
}

Gorunum olmasiGereken(const GorunumGirdisi& g) {
  if (g.calinti || g.kurulumGerekli || g.yetkiliAyar) return Gorunum::kurulum;
  if (!g.tamam) return Gorunum::kurulum;
  if (g.engelFirma || (g.sahipli && !g.kiraAnahtari)) return Gorunum::kurulum;
  if (g.kayit && g.durumAdi == QStringLiteral("acik")) {
    if (g.siparisAcik) return Gorunum::siparis;
    if (g.oyunlarAcik) return Gorunum::oyunlar;
    if (g.mesajAcik) return Gorunum::mesaj;
    if (g.panelAcik) return Gorunum::panel;
    return Gorunum::mini;
  }
  if (g.bakimSuruyor) return Gorunum::bakim;
  return Gorunum::kilit;
}

}  // namespace vek
