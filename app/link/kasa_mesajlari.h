#pragma once

#include "app/core/json_yardim.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Builders of the messages the seat sends, "tip" first and the keys in their fixed
// order, and readers for the lists the cashier sends.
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
Json yalin(const char* tip);  // {"tip": tip}
Json talep(std::optional<int> dakika);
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
