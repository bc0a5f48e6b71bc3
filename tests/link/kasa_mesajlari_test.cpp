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

// A written message carries at most 300 characters as the customer counts them,
// whoever built it: a longer text is cut, never split inside a character.
TEST(KasaMesajlari, MetinUcYuzKarakterdeKesilir) {
  const QString emoji = QStringLiteral("😀");
  const QString eAksan = QStringLiteral("e\u0301");  // e with a combining accent
  auto tekrar = [](const QString& s, int n) { return s.repeated(n); };
  struct Durum {
    const char* ad;
    QString metin;
    QString giden;
  } const durumlar[] = {
      {"boş", QString(), QString()},
      {"300", tekrar(QStringLiteral("a"), 300), tekrar(QStringLiteral("a"), 300)},
      {"301", tekrar(QStringLiteral("a"), 301), tekrar(QStringLiteral("a"), 300)},
      {"400", tekrar(QStringLiteral("ş"), 400), tekrar(QStringLiteral("ş"), 300)},
      {"emoji sonda", tekrar(QStringLiteral("a"), 299) + emoji + QStringLiteral("b"),
       tekrar(QStringLiteral("a"), 299) + emoji},
      {"200 emoji", tekrar(emoji, 200), tekrar(emoji, 200)},
      {"400 emoji", tekrar(emoji, 400), tekrar(emoji, 300)},
      {"aksanlı", tekrar(eAksan, 301), tekrar(eAksan, 300)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const Json m = mesajlar::metinMesaji(d.metin);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m["tip"], "mesaj");
    const QString giden = QString::fromStdString(m["metin"].get<std::string>());
    EXPECT_EQ(giden.size(), d.giden.size());  // UTF-16 units, short to print
    EXPECT_TRUE(giden == d.giden);
  }
}

}  // namespace
}  // namespace vek
