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

KilitEkrani kilitEkrani(Gorunum v, const GorunumGirdisi& g) {
  if (v == Gorunum::kurulum) return g.calinti ? KilitEkrani::calinti : KilitEkrani::yok;
  if (v != Gorunum::kilit) return KilitEkrani::yok;
  // The clean-up's wait comes first: nothing of the session shows until it is done.
  if (g.temizlikSuruyor) return KilitEkrani::hazirlaniyor;
  if (g.kayit && g.durumAdi == QStringLiteral("duraklatildi")) return KilitEkrani::duraklatildi;
  if (g.kayit && g.durumAdi == QStringLiteral("doldu")) return KilitEkrani::doldu;
  return KilitEkrani::kilit;
}

}  // namespace vek
