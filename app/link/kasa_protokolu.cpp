#include "kasa_protokolu.h"

#include "kasa_mesajlari.h"

namespace vek::protokol {

namespace {

// Present and not null.
bool var(const Json& m, std::string_view anahtar) {
  const auto it = m.find(anahtar);
  return it != m.end() && !it->is_null();
}

std::optional<QString> varsaMetin(const Json& m, std::string_view anahtar) {
  return var(m, anahtar) ? std::optional<QString>(metinBicimi(m, anahtar)) : std::nullopt;
}

std::vector<Json> nesneler(const Json& m, std::string_view anahtar) {
  const auto it = m.find(anahtar);
  return it == m.end() ? std::vector<Json>{} : mesajlar::haritalar(*it);
}

// One reader per kind: oku(m, (T*)nullptr) gives T.

Bakim oku(const Json& m, Bakim*) {
  const auto d = tamSayi(m, alan<Bakim>("dakika"));
  return {d && *d >= 1 && *d <= 120 ? *d : 15};
}

EkranIste oku(const Json& m, EkranIste*) { return {bayrak(m, alan<EkranIste>("kucuk"))}; }

Guc oku(const Json& m, Guc*) { return {metinBicimi(m, alan<Guc>("islem")) == u"yenidenBaslat"}; }

Kurallar oku(const Json& m, Kurallar*) {
  return {nesneler(m, alan<Kurallar>("oyunlar")), metinBicimi(m, alan<Kurallar>("duyuru"))};
}

// A kind without keys needs no reader of its own.
template <class T>
requires(T::kAlanlar.empty()) T oku(const Json&, T*) { return {}; }

YeniKod oku(const Json& m, YeniKod*) {
  const QString kod = metinBicimi(m, alan<YeniKod>("kod")).trimmed();
  return {kod.size() == 6 ? std::optional<QString>(kod) : std::nullopt};
}

Tuz oku(const Json& m, Tuz*) { return {metinBicimi(m, alan<Tuz>("deger"))}; }

Hata oku(const Json& m, Hata*) { return {varsaMetin(m, alan<Hata>("mesaj"))}; }

Menu oku(const Json& m, Menu*) { return {nesneler(m, alan<Menu>("urunler"))}; }

Mesajlar oku(const Json& m, Mesajlar*) { return {nesneler(m, alan<Mesajlar>("liste"))}; }

UyeSonuc oku(const Json& m, UyeSonuc*) {
  return {bayrak(m, alan<UyeSonuc>("ok")), varsaMetin(m, alan<UyeSonuc>("mesaj"))};
}

YetkiliSonuc oku(const Json& m, YetkiliSonuc*) {
  return {bayrak(m, alan<YetkiliSonuc>("ok")), varsaMetin(m, alan<YetkiliSonuc>("mesaj"))};
}

DurumKaydi oku(const Json& m, DurumKaydi*) {
  using K = DurumKaydi;
  DurumKaydi k;
  k.durum = varsaMetin(m, alan<K>("durum"));
  k.sureli = bayrak(m, alan<K>("sureli"));
  k.kalan = sinirliTamSayi(m, alan<K>("kalan"));
  k.gecen = sinirliSayi(m, alan<K>("gecen"));
  k.uyariDk = sinirliTamSayi(m, alan<K>("uyariDk"));
  k.uye = metinBicimi(m, alan<K>("uye"));
  if (var(m, alan<K>("bakiye"))) k.bakiye = sinirliSayi(m, alan<K>("bakiye"));
  k.toplam = sinirliSayi(m, alan<K>("toplam"));
  k.siparisTutari = sinirliSayi(m, alan<K>("siparisTutari"));
  k.siparisBekliyor = sinirliSayi(m, alan<K>("siparisBekliyor"));
  k.cagri = bayrak(m, alan<K>("cagri"));
  k.molaTalep = bayrak(m, alan<K>("molaTalep"));
  k.molaRed = bayrak(m, alan<K>("molaRed"));
  k.devamTalep = bayrak(m, alan<K>("devamTalep"));
  k.devamRed = bayrak(m, alan<K>("devamRed"));
  k.ekSureTalep = bayrak(m, alan<K>("ekSureTalep"));
  k.ekSureRed = bayrak(m, alan<K>("ekSureRed"));
  k.talep = bayrak(m, alan<K>("talep"));
  k.talepRed = bayrak(m, alan<K>("talepRed"));
  k.uyeAcik = bayrak(m, alan<K>("uyeAcik"));
  k.okunmamis = var(m, alan<K>("okunmamis")) ? tamSayi(m, alan<K>("okunmamis"))
                                             : std::optional<std::int64_t>(0);
  k.masa = metinBicimi(m, alan<K>("masa"));
  k.salon = metinBicimi(m, alan<K>("salon"));
  k.cihaz = metinBicimi(m, alan<K>("cihaz"));
  return k;
}

// The first kind whose "tip" matches; Gelen's own order is the order of matching.
template <std::size_t I = 0>
Gelen turuOku(const QString& tip, const Json& m) {
  if constexpr (I == std::variant_size_v<Gelen>) {
    return BilinmeyenTip{tip};
  } else {
    using T = std::variant_alternative_t<I, Gelen>;
    if constexpr (ayrinti::TuruVar<T>) {
      if (tip == QLatin1String(T::kTip.data(), static_cast<qsizetype>(T::kTip.size()))) {
        return oku(m, static_cast<T*>(nullptr));
      }
    }
    return turuOku<I + 1>(tip, m);
  }
}

}  // namespace

Gelen gelenCoz(std::string_view metin) {
  const auto m = jsonCoz(metin);
  if (!m) return Okunamadi{QStringLiteral("geçersiz JSON")};
  if (!m->is_object()) return Okunamadi{QStringLiteral("nesne değil")};
  return turuOku(metinBicimi(*m, "tip"), *m);
}

Gelen gelenCoz(const QString& metin) { return gelenCoz(utf8(metin)); }

}  // namespace vek::protokol
