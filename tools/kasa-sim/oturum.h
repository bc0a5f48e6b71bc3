#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace kasa {

// Ordered: "tip" goes first and the record keeps a fixed key order.
using Json = nlohmann::ordered_json;

enum class OturumDurumu { kilitli, acik, duraklatildi, bitti };

const char* durumAdi(OturumDurumu durum);

// What every record carries besides the session itself.
struct KayitAyari {
  std::string salon;
  std::string cihaz;
  std::string masa;  // "" = not sent, the seat shows its kind
  int uyariDk = 5;
  std::int64_t tarife = 6000;  // kuruş per hour
};

// One seat's session as the cashier keeps it. The caller passes the milliseconds of a
// monotonic clock, so a seat's wall clock can never change what is billed.
class Oturum {
 public:
  OturumDurumu durum() const { return durum_; }
  bool oturumda() const {
    return durum_ == OturumDurumu::acik || durum_ == OturumDurumu::duraklatildi;
  }
  bool sureli() const { return sure_.has_value(); }
  // Open, timed and used up: the clock has stopped and the close is pending.
  bool doldu() const { return doldu_; }

  // A fresh session; none = open-ended.
  void ac(std::optional<int> dakika, std::int64_t simdi);
  bool duraklat(std::int64_t simdi);
  bool devam(std::int64_t simdi);
  bool bitir(std::int64_t simdi);
  // Back to idle; the call for staff, a pending time request and the unread count survive.
  void kilitle();
  bool sureEkle(std::int64_t ms, std::int64_t simdi);
  // Makes an open-ended session timed.
  bool kalanAyarla(std::int64_t ms, std::int64_t simdi);
  // True once, when a running timed session uses its time up; the clock stops there.
  bool suresiDoldu(std::int64_t simdi);

  std::optional<std::int64_t> kalanMs(std::int64_t simdi) const;
  std::int64_t gecenMs(std::int64_t simdi) const;
  std::int64_t toplam(std::int64_t simdi, std::int64_t tarife) const;

  bool bayrak(const std::string& ad) const { return bayraklar_.count(ad) > 0; }
  // True when the value changed.
  bool bayrakYaz(const std::string& ad, bool deger);

  Json kayit(std::int64_t simdi, const KayitAyari& ayar) const;

  std::optional<int> talepDakika;  // of the pending request; none = open-ended
  std::int64_t siparisTutari = 0;
  int siparisBekliyor = 0;
  int okunmamis = 0;
  std::string uye;  // "" = no member logged in
  std::int64_t bakiye = 0;

 private:
  void durdur(std::int64_t simdi);
  void istekleriTemizle();

  OturumDurumu durum_ = OturumDurumu::kilitli;
  std::int64_t birikmis_ = 0;            // ms counted before the running stretch
  std::optional<std::int64_t> basladi_;  // start of the running stretch
  std::optional<std::int64_t> sure_;     // ms granted to a timed session
  bool doldu_ = false;
  std::set<std::string> bayraklar_;
};

}  // namespace kasa
