#pragma once

#include "app/core/json_yardim.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Builders of the messages the seat sends, one per kind, "tip" first and the keys in
// their fixed order (the kinds and keys: protokol::kGidenTurler, kasa_protokolu.h).
namespace vek::mesajlar {

struct MerhabaBilgisi {
  QString kod;
  QString kira;
  QString kiraAnahtar;
  QString makineKimligi;
  QString cihaz;  // host name
  QString surum;
  bool kurcalama = false;
};

Json merhaba(const MerhabaBilgisi& b);
Json talep(std::optional<int> dakika);  // none: open-ended
Json talepIptal();
Json mesajOkundu();
// The toggles: the first asks, the second withdraws.
Json cagri();
Json cagriIptal();
Json molaTalep();
Json molaIptal();
Json ekSureTalep();
Json ekSureIptal();
Json devamTalep();
Json devamIptal();
// A written message carries at most kMetinSiniri characters as the customer counts them
// (an emoji or a letter with its accent is one); a longer text is cut, whatever screen
// it came from.
inline constexpr int kMetinSiniri = 300;
Json metinMesaji(const QString& metin);
// The first n such characters of metin (all of it when it is shorter).
QString ilkKarakterler(const QString& metin, int n);
Json siparis(const std::vector<std::pair<QString, std::int64_t>>& kalemler);
Json uyeGiris(const QString& uyeNo, const QString& sifre);
Json oyunAcildi(const QString& id);
Json ekran(const QString& jpg, bool kucuk);
// With a salt: "ozet" = hex SHA-256 of salt + ":" + code; without: the code itself.
Json yetkili(const QString& islem, const QString& tuz, const QString& kod);

// Copies of the entries of a list that are objects; anything but a list gives none.
std::vector<Json> haritalar(const Json& liste);

}  // namespace vek::mesajlar
