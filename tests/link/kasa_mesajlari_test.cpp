// The outbound message builders that carry something computed.
#include "app/link/kasa_mesajlari.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

// The salted staff PIN digest, pinned to answers computed outside this program (the
// cashier checks the same bytes): SHA-256 of the UTF-8 of salt + ":" + PIN, lower-case hex.
TEST(KasaMesajlari, YetkiliOzetiBilinenCevaplar) {
  struct Durum {
    QString tuz;
    QString pin;
    const char* ozet;  // null: no salt, the PIN itself goes as "sifre"
  } const durumlar[] = {
      {QStringLiteral("abc"), QStringLiteral("4321"),
       "7fafc89b74648b440de3497d728135162b7497e1c529fcc9b9bf136c06bce038"},
      {QStringLiteral("tüz"), QStringLiteral("12ş4"),
       "317bb90435905370a44e94473b158ffe27f8b323da2860895685e5143d24ee73"},
      {QString(), QStringLiteral("12ş4"), nullptr},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.tuz.toStdString() + " / " + d.pin.toStdString());
    const Json m = mesajlar::yetkili(QStringLiteral("ayar"), d.tuz, d.pin);
    const Json beklenen = d.ozet ? Json{{"tip", "yetkili"}, {"islem", "ayar"}, {"ozet", d.ozet}}
                                 : Json{{"tip", "yetkili"}, {"islem", "ayar"}, {"sifre", "12ş4"}};
    EXPECT_EQ(m.dump(), beklenen.dump());
  }
}

}  // namespace
}  // namespace vek
