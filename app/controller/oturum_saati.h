#pragma once

#include "gorunum.h"
#include "oturum_durumu.h"

#include "app/core/saat.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vek {

// What the customer opened in a session and what the clock does to it: the panel
// folds after 20 s untouched and opens once as the end nears, a new message or a
// session that starts opens it, and a session that is not open closes everything.
class OturumSaati {
 public:
  static constexpr std::int64_t kPanelKapanmaMs = 20 * kSaniye;

  explicit OturumSaati(const Saat& saat) : saat_(saat), panelZamaniMs_(saat.monotonMs()) {}

  bool panelAcik() const { return panelAcik_; }
  bool siparisAcik() const { return siparisAcik_; }
  bool mesajAcik() const { return mesajAcik_; }
  bool oyunlarAcik() const { return oyunlarAcik_; }
  bool uyarildi() const { return uyarildi_; }
  std::int64_t okunmamis() const { return okunmamis_; }  // the last whole count taken

  void panelAc();  // its 20 s start now
  void panelBasildi() { panelZamaniMs_ = saat_.monotonMs(); }
  void panelKapat() { panelAcik_ = false; }
  void siparisAcikAyarla(bool acik) { siparisAcik_ = acik; }
  void mesajAcikAyarla(bool acik) { mesajAcik_ = acik; }
  void oyunlarAcikAyarla(bool acik) { oyunlarAcik_ = acik; }
  void uyariyiYenile() { uyarildi_ = false; }  // the next time under the threshold warns

  // Maintenance: the desktop is free for staff until its end.
  void bakimBaslat(std::int64_t sureMs) { bakimBitisMs_ = saat_.monotonMs() + sureMs; }
  void bakimBitir() { bakimBitisMs_.reset(); }
  bool bakimSuruyor() const { return bakimBitisMs_ && saat_.monotonMs() < *bakimBitisMs_; }
  std::optional<std::int64_t> bakimBitisMs() const { return bakimBitisMs_; }
  // Whole seconds to its end, below 0 once past; 0 without one.
  std::int64_t bakimKalanSn() const {
    return bakimBitisMs_ ? (*bakimBitisMs_ - saat_.monotonMs()) / 1000 : 0;
  }

  // Once a second, with the view shown and the record counted on to now.
  void tik(Gorunum gorunum, const OturumDurumu& oturum);
  // A record was taken: oncekiAcik, the session was open before it; yeni, its state
  // name; okunmamis, its unread count when a whole number.
  void kayitAlindi(bool oncekiAcik, const QString& yeni, std::optional<std::int64_t> okunmamis);

 private:
  const Saat& saat_;
  bool panelAcik_ = false;
  bool siparisAcik_ = false;
  bool mesajAcik_ = false;
  bool oyunlarAcik_ = false;
  std::int64_t panelZamaniMs_;
  std::int64_t okunmamis_ = 0;
  bool uyarildi_ = false;
  std::optional<std::int64_t> bakimBitisMs_;
};

}  // namespace vek
