#pragma once

#include "app/core/json_yardim.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The messages between the seat and the cashier. A frame from the cashier is read once,
// here, into one typed message; nothing past the link looks a key up by its name.
// docs/PROTOKOL.md lists the same kinds and keys, and a test holds the two together.
namespace vek::protokol {

// One kind on the wire: its "tip" and the keys that may follow it, in their order.
struct Tur {
  std::string_view tip;
  std::span<const std::string_view> alanlar;
};

// ---- cashier to seat ----
// Each kind names its "tip" and its keys; the reader takes only keys named there (see
// alan() below). What a value of the wrong JSON type gives is said at each field.

struct Bakim {
  static constexpr std::string_view kTip = "bakim";
  static constexpr std::array<std::string_view, 1> kAlanlar{"dakika"};
  std::int64_t dakika = 15;  // a whole number from 1 to 120; anything else is 15
  bool operator==(const Bakim&) const = default;
};

struct EkranIste {
  static constexpr std::string_view kTip = "ekranIste";
  static constexpr std::array<std::string_view, 1> kAlanlar{"kucuk"};
  bool kucuk = false;  // exactly true
  bool operator==(const EkranIste&) const = default;
};

struct Guc {
  static constexpr std::string_view kTip = "guc";
  static constexpr std::array<std::string_view, 1> kAlanlar{"islem"};
  bool yenidenBaslat = false;  // "islem" is "yenidenBaslat"; anything else switches off
  bool operator==(const Guc&) const = default;
};

struct Kurallar {
  static constexpr std::string_view kTip = "kurallar";
  static constexpr std::array<std::string_view, 2> kAlanlar{"oyunlar", "duyuru"};
  std::vector<Json> oyunlar;  // the entries that are objects; not a list: none
  QString duyuru;             // the announcement in text form, as sent
  bool operator==(const Kurallar&) const = default;
};

struct BakimBitir {
  static constexpr std::string_view kTip = "bakimBitir";
  static constexpr std::array<std::string_view, 0> kAlanlar{};
  bool operator==(const BakimBitir&) const = default;
};

struct YeniKod {
  static constexpr std::string_view kTip = "yeniKod";
  static constexpr std::array<std::string_view, 1> kAlanlar{"kod"};
  std::optional<QString> kod;  // the text form trimmed; none unless 6 characters long
  bool operator==(const YeniKod&) const = default;
};

struct Tuz {
  static constexpr std::string_view kTip = "tuz";
  static constexpr std::array<std::string_view, 1> kAlanlar{"deger"};
  QString deger;  // text form, "" when absent
  bool operator==(const Tuz&) const = default;
};

struct Hata {
  static constexpr std::string_view kTip = "hata";
  static constexpr std::array<std::string_view, 1> kAlanlar{"mesaj"};
  std::optional<QString> mesaj;  // text form; none when absent or null
  bool operator==(const Hata&) const = default;
};

struct Menu {
  static constexpr std::string_view kTip = "menu";
  static constexpr std::array<std::string_view, 1> kAlanlar{"urunler"};
  std::vector<Json> urunler;  // the entries that are objects; not a list: none
  bool operator==(const Menu&) const = default;
};

struct Mesajlar {
  static constexpr std::string_view kTip = "mesajlar";
  static constexpr std::array<std::string_view, 1> kAlanlar{"liste"};
  std::vector<Json> liste;  // the entries that are objects; not a list: none
  bool operator==(const Mesajlar&) const = default;
};

struct UyeSonuc {
  static constexpr std::string_view kTip = "uyeSonuc";
  static constexpr std::array<std::string_view, 2> kAlanlar{"ok", "mesaj"};
  bool ok = false;               // exactly true
  std::optional<QString> mesaj;  // text form; none when absent or null
  bool operator==(const UyeSonuc&) const = default;
};

struct YetkiliSonuc {
  static constexpr std::string_view kTip = "yetkiliSonuc";
  static constexpr std::array<std::string_view, 2> kAlanlar{"ok", "mesaj"};
  bool ok = false;               // exactly true
  std::optional<QString> mesaj;  // text form; none when absent or null
  bool operator==(const YetkiliSonuc&) const = default;
};

// The session-state record. A default one is a record with every key absent. Flags are
// set only by exactly true; counts and amounts are whole numbers held within
// ±kSayiSiniri, 0 when absent or not whole; texts are text forms, "" when absent.
struct DurumKaydi {
  static constexpr std::string_view kTip = "durum";
  static constexpr std::array<std::string_view, 24> kAlanlar{
      "durum",       "sureli",    "kalan",   "gecen",         "uyariDk",
      "uye",         "bakiye",    "toplam",  "siparisTutari", "siparisBekliyor",
      "cagri",       "molaTalep", "molaRed", "devamTalep",    "devamRed",
      "ekSureTalep", "ekSureRed", "talep",   "talepRed",      "uyeAcik",
      "okunmamis",   "masa",      "salon",   "cihaz"};

  std::optional<QString> durum;  // none when absent or null (the log writes "null")
  bool sureli = false;
  std::optional<std::int64_t> kalan;  // none when not a whole number
  std::int64_t gecen = 0;
  std::optional<std::int64_t> uyariDk;  // none when not a whole number (then 5)
  QString uye;
  std::optional<std::int64_t> bakiye;  // none when absent or null; not whole: 0
  std::int64_t toplam = 0;
  std::int64_t siparisTutari = 0;
  std::int64_t siparisBekliyor = 0;
  bool cagri = false;
  bool molaTalep = false;
  bool molaRed = false;
  bool devamTalep = false;
  bool devamRed = false;
  bool ekSureTalep = false;
  bool ekSureRed = false;
  bool talep = false;
  bool talepRed = false;
  bool uyeAcik = false;
  // As sent, not held within bounds: 0 when absent or null; none when present but not
  // a whole number, which cannot be taken over (the last count stays).
  std::optional<std::int64_t> okunmamis = 0;
  QString masa;
  QString salon;
  QString cihaz;  // "pc" for a desktop computer

  QString durumMetni() const { return durum.value_or(QString()); }
  bool operator==(const DurumKaydi&) const = default;
};

// A "tip" that names no kind above, or none at all: changes nothing.
struct BilinmeyenTip {
  QString tip;
  bool operator==(const BilinmeyenTip&) const = default;
};

// Not JSON, or not an object: dropped with a debug line.
struct Okunamadi {
  QString neden;
  bool operator==(const Okunamadi&) const = default;
};

// Every kind the seat reads. A new kind is one more type here; each handler of these
// (std::visit over an overload set) then fails to build until it has a case for it.
using Gelen = std::variant<Bakim, EkranIste, Guc, Kurallar, BakimBitir, YeniKod, Tuz, Hata, Menu,
                           Mesajlar, UyeSonuc, YetkiliSonuc, DurumKaydi, BilinmeyenTip, Okunamadi>;

// One frame's text to its message; never throws.
Gelen gelenCoz(std::string_view metin);
Gelen gelenCoz(const QString& metin);

// The name of a key of kind T, checked when built: a reader that asks for a key the kind
// does not list does not compile.
template <class T>
consteval std::string_view alan(std::string_view ad) {
  for (std::string_view a : T::kAlanlar) {
    if (a == ad) return ad;
  }
  throw "bu tür bu alanı listelemiyor";
}

namespace ayrinti {
template <class T>
concept TuruVar = requires {
  T::kTip;
  T::kAlanlar;
};
template <class V>
struct GelenTablosu;
template <class... T>
struct GelenTablosu<std::variant<T...>> {
  static constexpr std::size_t kSayi = (std::size_t{0} + ... + (TuruVar<T> ? 1 : 0));
  static constexpr std::array<Tur, kSayi> deger = [] {
    std::array<Tur, kSayi> a{};
    std::size_t i = 0;
    auto ekle = [&]<class U>(U*) {
      if constexpr (TuruVar<U>) a[i++] = Tur{U::kTip, U::kAlanlar};
    };
    (ekle(static_cast<T*>(nullptr)), ...);
    return a;
  }();
};
}  // namespace ayrinti

// The kinds the seat reads, in the order of Gelen.
inline constexpr const auto& kGelenTurler = ayrinti::GelenTablosu<Gelen>::deger;

// ---- seat to cashier ----
// Built by vek::mesajlar (kasa_mesajlari.h), one function per kind; the keys a kind may
// carry, in order (which of them go depends on the case: merhaba carries either the
// rental pair or "kod", yetkili either "ozet" or "sifre").
namespace giden {
inline constexpr std::array<std::string_view, 9> kMerhaba{
    "kira", "anahtar", "kod", "mk", "cihaz", "program", "surum", "protokol", "kurcalama"};
inline constexpr std::array<std::string_view, 2> kEkran{"jpg", "kucuk"};
inline constexpr std::array<std::string_view, 1> kMesaj{"metin"};
inline constexpr std::array<std::string_view, 1> kSiparis{"kalemler"};
inline constexpr std::array<std::string_view, 1> kTalep{"dakika"};
inline constexpr std::array<std::string_view, 2> kUyeGiris{"uyeNo", "sifre"};
inline constexpr std::array<std::string_view, 1> kOyunAcildi{"id"};
inline constexpr std::array<std::string_view, 3> kYetkili{"islem", "ozet", "sifre"};
}  // namespace giden

inline constexpr std::array<Tur, 18> kGidenTurler{{
    {"merhaba", giden::kMerhaba},
    {"ekran", giden::kEkran},
    {"mesajOkundu", {}},
    {"mesaj", giden::kMesaj},
    {"siparis", giden::kSiparis},
    {"talep", giden::kTalep},
    {"talepIptal", {}},
    {"uyeGiris", giden::kUyeGiris},
    {"cagri", {}},
    {"cagriIptal", {}},
    {"molaTalep", {}},
    {"molaIptal", {}},
    {"ekSureTalep", {}},
    {"ekSureIptal", {}},
    {"devamTalep", {}},
    {"devamIptal", {}},
    {"oyunAcildi", giden::kOyunAcildi},
    {"yetkili", giden::kYetkili},
}};

}  // namespace vek::protokol
