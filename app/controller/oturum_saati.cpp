#include "oturum_saati.h"

namespace vek {

void OturumSaati::panelAc() {
  panelAcik_ = true;
  panelZamaniMs_ = saat_.monotonMs();
}

void OturumSaati::tik(Gorunum gorunum, const OturumDurumu& oturum) {
  if (gorunum == Gorunum::panel && saat_.monotonMs() - panelZamaniMs_ >= kPanelKapanmaMs)
    panelAcik_ = false;

  const auto k = oturum.kalan();
  const std::int64_t w = oturum.uyariSn();
  if (oturum.durumAdi() == u"acik" && oturum.kayit().sureli && k && w > 0) {
    if (*k > 0 && *k <= w && !uyarildi_) {
      uyarildi_ = true;
      if (!siparisAcik_ && !mesajAcik_) panelAc();
    } else if (*k > w) {
      uyarildi_ = false;
    }
  } else if (const QString ad = oturum.durumAdi();
             ad != u"acik" && ad != u"duraklatildi" && ad != u"doldu") {
    // The next session is warned again. Time up is not a new session: extra time
    // below the threshold keeps the mini counter, as any other time under it would.
    uyarildi_ = false;
  }
}

void OturumSaati::kayitAlindi(bool oncekiAcik, const QString& yeni,
                              std::optional<std::int64_t> okunmamis) {
  if (yeni == u"acik" && !oncekiAcik) panelAc();
  // A count that is not a whole number cannot be taken over: keep the last one.
  if (okunmamis) {
    if (*okunmamis > okunmamis_ && !mesajAcik_ && !siparisAcik_) panelAc();
    okunmamis_ = *okunmamis;
  }
  if (yeni != u"acik") panelAcik_ = siparisAcik_ = mesajAcik_ = oyunlarAcik_ = false;
}

}  // namespace vek
