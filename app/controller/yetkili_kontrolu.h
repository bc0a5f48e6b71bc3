#pragma once

#include "yetkili_denemeleri.h"

#include "app/core/json_yardim.h"
#include "app/core/saat.h"
#include "app/link/kasa_protokolu.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vek {

class Ayar;

// An online staff check waiting for the cashier's answer: an error text, or none
// for accepted.
struct BekleyenCevap {
  std::function<void(std::optional<QString>)> cevapla;
  bool cevaplandi = false;
};

// The staff check: offline against the pairing code a cashier accepted, online by the
// cashier with the PIN salted by its salt. One count of tries and one lockout for both.
class YetkiliKontrolu {
 public:
  YetkiliKontrolu(Ayar& ayar, Saat& saat, std::function<bool()> bagli,
                  std::function<void(const Json&)> gonder);
  ~YetkiliKontrolu();

  // sonuc gets an error text, or none for accepted; online at the latest after 5 s.
  void yetkiliDene(const QString& islem, const QString& kod,
                   std::function<void(std::optional<QString>)> sonuc);
  void cevapGeldi(const protokol::YetkiliSonuc& m);  // the cashier's answer

  // The cashier's salt for the PIN; none once the link is lost.
  const std::optional<QString>& tuz() const { return tuz_; }
  void tuzAyarla(std::optional<QString> tuz) { tuz_ = std::move(tuz); }

  bool cevapBekleniyor() const { return yetkiliCevap_ != nullptr; }
  // The check waiting for the cashier's answer (the inbound handler's tests set one).
  void bekleyenAyarla(std::shared_ptr<BekleyenCevap> b) { yetkiliCevap_ = std::move(b); }

  YetkiliDenemeleri& yetkiliDenemeleri() { return yetkiliDenemeleri_; }

 private:
  Ayar& ayar_;
  Saat& saat_;
  std::function<bool()> bagli_;
  std::function<void(const Json&)> gonder_;
  // Read at construction, so a lockout runs from the start.
  YetkiliDenemeleri yetkiliDenemeleri_;
  std::shared_ptr<BekleyenCevap> yetkiliCevap_;
  std::optional<QString> tuz_;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // for continuations
};

}  // namespace vek
