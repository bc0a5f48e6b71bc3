/*
 * Exercises the games screen both through its static helpers, which need no widget, and through a
 * live window driven by typing and clicks. A test calls kur once to build and show the screen,
 * then ayarla to push new inputs into that same widget, so text, category and focus can be seen to
 * survive a refresh. Widgets are found by object names that carry the game id or category, such as
 * "oyunAc:3" or "kategori:Oyun". The screen's callbacks write into the fixture, where the test
 * reads what was opened or closed.
 */
#include "app/screens/oyunlar.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/screens/kit/cip.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"
#include "tests/destek/etkin_pencere.h"
#include "liste_yardim.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace vek {
namespace {

// Values are Json rather than text so that a test can pass a number as an id, category or source.
// An omitted category or source leaves its key out of the record altogether, which is a different
// input from an empty string.
Json oyun(Json id, const char* ad, std::optional<Json> kategori = {},
          std::optional<Json> kaynak = {}) {
  Json o = {{"id", std::move(id)}, {"ad", ad}};
  if (kategori) o["kategori"] = *kategori;
  if (kaynak) o["kaynak"] = *kaynak;
  o["hedef"] = "calistir";
  return o;
}

// Keeps the order of the list, so comparing the result checks sorting as well as filtering.
QStringList adlar(const std::vector<Json>& oyunlar) {
  QStringList l;
  for (const Json& o : oyunlar) l << metinBicimi(o, "ad");
  return l;
}

// The games screen at its window size with recording actions.
struct Ortam {
  std::vector<Json> acilan;
  int kapat = 0;
  // Declared last, so it is destroyed first: the callbacks it holds write to the members above.
  std::unique_ptr<Oyunlar> ekran;

  OyunlarGirdileri girdiler(std::vector<Json> oyunlar, std::optional<QSet<QString>> kurulu) {
    OyunlarGirdileri g;
    g.masaAdi = QStringLiteral("Simülatör 2");
    g.oyunlar = std::move(oyunlar);
    g.kurulu = std::move(kurulu);
    // The callbacks capture this, so the fixture must stay where it is once the screen has been
    // built.
    g.onAc = [this](const Json& o) { acilan.push_back(o); };
    g.onKapat = [this] { ++kapat; };
    return g;
  }
  Oyunlar& kur(std::vector<Json> oyunlar, std::optional<QSet<QString>> kurulu = {}) {
    ekran = std::make_unique<Oyunlar>(girdiler(std::move(oyunlar), std::move(kurulu)));
    ekran->resize(olculer::kListeBoyutu);
    ekran->show();
    test::etkinlestir(ekran.get());
    return *ekran;
  }
  // Needs kur first. Leaving out the installed set sends "not known"; it does not keep the set
  // from an earlier call.
  void ayarla(std::vector<Json> oyunlar, std::optional<QSet<QString>> kurulu = {}) {
    ekran->girdileriAyarla(girdiler(std::move(oyunlar), std::move(kurulu)));
  }
  template <typename T = QWidget>
  T* bul(const QString& ad) {
    // Matches both the name and the type T; the result is null if no such child exists.
    return ekran->findChild<T*>(ad);
  }
  bool gorunur(const QString& ad) {
    QWidget* w = bul(ad);
    // Asks about visibility relative to the screen, so a hidden parent in between counts as
    // hidden. A widget that does not exist is reported as not visible.
    return w && w->isVisibleTo(ekran.get());
  }
  void ara(const QString& metin) { ekran->arama()->setText(metin); }
  // Card ids as laid out: row by row, left to right.
  QStringList kartlar() {
    // Pairs compare y first and then x, which gives reading order. Both are relative to the parent
    // widget, so the order means something only while all cards share one parent.
    std::vector<std::pair<std::pair<int, int>, QString>> k;
    for (auto* w : ekran->findChildren<QWidget*>()) {
      // The colon in the prefix keeps out the "oyunAc:" buttons; mid(5) then drops "oyun:" and
      // leaves the id.
      if (w->objectName().startsWith(QStringLiteral("oyun:")) && w->isVisibleTo(ekran.get()))
        k.push_back({{w->y(), w->x()}, w->objectName().mid(5)});
    }
    std::sort(k.begin(), k.end());
    QStringList l;
    for (auto& p : k) l << p.second;
    return l;
  }
};

// Deliberately unsorted, with names that hold I, İ and ı as well as one in lower case, so that the
// expected order can only come from the sort.
std::vector<Json> yarisListesi() {
  return {oyun(1, "Yarış Ligi"), oyun(2, "Kayar Taş"), oyun(3, "İzmir Rallisi"),
          oyun(4, "Işık Yolu"),  oyun(5, "ark"),       oyun(6, "Zeplin")};
}

TEST(Oyunlar, KucukHarfDilsiz) {
  const std::pair<const char*, const char*> tablo[] = {
      {"İSTANBUL", "istanbul"}, {"IŞIK", "işik"},     {"ılık", "ılık"},
      {"ÇĞÖŞÜ", "çğöşü"},       {"Straße", "straße"}, {"ΑΣ", "ασ"},
  };
  for (const auto& [girdi, beklenen] : tablo) {
    EXPECT_EQ(Oyunlar::kucukHarf(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
  }
}

// The search key is trimmed and lower-cased without a Turkish mapping: a capital I
// matches i, never ı; İ matches i.
TEST(Oyunlar, AramaTablosu) {
  struct Durum {
    const char* arama;
    QStringList beklenen;
  };
  // Order follows the character codes of the lower-cased names: "izmir rallisi" comes before "işık
  // yolu" because z has a lower code than ş. The text may match anywhere in a name, so "yar" also
  // finds "kayar taş".
  const Durum durumlar[] = {
      {"", {"ark", "İzmir Rallisi", "Işık Yolu", "Kayar Taş", "Yarış Ligi", "Zeplin"}},
      {" Yar ", {"Kayar Taş", "Yarış Ligi"}},
      {"\tYAR\n", {"Kayar Taş", "Yarış Ligi"}},
      {"   ", {"ark", "İzmir Rallisi", "Işık Yolu", "Kayar Taş", "Yarış Ligi", "Zeplin"}},
      {"izmir", {"İzmir Rallisi"}},
      {"İZMİR", {"İzmir Rallisi"}},
      {"Işık", {"Işık Yolu"}},  // I -> i on both sides
      {"ışık", {}},             // the name's I is not ı
      {"IŞIK", {}},             // işik is not işık
      {"ı", {"Işık Yolu", "Yarış Ligi"}},
      {"i", {"İzmir Rallisi", "Işık Yolu", "Yarış Ligi", "Zeplin"}},
      {"yarış ligi", {"Yarış Ligi"}},
      {"YARIŞ", {}},  // YARIŞ gives yariş
      {"q", {}},
  };
  Ortam o;
  o.kur(yarisListesi());
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.arama);
    // The games have no category, so they are all under "Oyun"; nullopt for the installed set
    // leaves the order to the names alone.
    EXPECT_EQ(adlar(Oyunlar::gosterilecekler(yarisListesi(), QStringLiteral("Oyun"),
                                             QString::fromUtf8(d.arama), std::nullopt)),
              d.beklenen);
    // Through the screen's field too.
    o.ara(QString::fromUtf8(d.arama));
    // Setting the text is enough to refresh the screen; no new inputs are pushed between the rows.
    EXPECT_EQ(adlar(o.ekran->gosterilenOyunlar()), d.beklenen);
    EXPECT_EQ(o.kartlar().size(), d.beklenen.size());
    EXPECT_EQ(o.gorunur(QStringLiteral("oyunYok")), d.beklenen.isEmpty());
  }
  o.ara(QStringLiteral("q"));
  test::onizle(*o.ekran, "oyunlar_bos_arama");
}

// Installed games first, each group by name; the others dimmed, labelled, not startable.
TEST(Oyunlar, KuruluOnceVeSoluk) {
  Ortam o;
  // The set holds text while id 3 is a number in its record, so ids have to be compared in their
  // text form.
  o.kur({oyun(1, "Asfalt", {}, "steam"), oyun(2, "Buz Pisti", {}, "epic"),
         oyun(3, "Zirve", {}, "battlenet"), oyun("4", "Çöl", {}, "riot")},
        QSet<QString>{QStringLiteral("3"), QStringLiteral("4")});
  EXPECT_EQ(o.kartlar(), (QStringList{"3", "4", "1", "2"}));  // "zirve" < "çöl" by code
  test::onizle(*o.ekran, "oyunlar_kurulu_olmayanlar");

  for (const char* id : {"3", "4"}) {
    EXPECT_TRUE(o.bul(QStringLiteral("oyunAc:") + QLatin1String(id))->isEnabled()) << id;
  }
  for (const char* id : {"1", "2"}) {
    QWidget* kart = o.bul(QStringLiteral("oyun:") + QLatin1String(id));
    EXPECT_FALSE(o.bul(QStringLiteral("oyunAc:") + QLatin1String(id))->isEnabled()) << id;
    // Drawn at 0.45: the disabled button's fill shows faded on white.
    const QImage resim = o.ekran->grab().toImage();
    const QWidget* ac = o.bul(QStringLiteral("oyunAc:") + QLatin1String(id));
    // Six pixels in from the left at half height lies on the button's fill, clear of the caption.
    // The point is mapped because the picture covers the whole screen, not the button.
    const QPoint p = ac->mapTo(o.ekran.get(), QPoint(6, ac->height() / 2));
    const QColor c = resim.pixelColor(p);
    // Blends a colour channel with white: a value of 100 gives 0.45 * 100 + 0.55 * 255 = 185.25,
    // rounded to 185. The tolerance of 3 below leaves room for rounding while painting.
    const auto karisim = [](int renk) { return qRound(0.45 * renk + 0.55 * 255); };
    EXPECT_NEAR(c.red(), karisim(tema::kPasifDolgu.red()), 3) << id;
    EXPECT_NEAR(c.blue(), karisim(tema::kPasifDolgu.blue()), 3) << id;
    // Neither the card's body nor its button may start a game that is not installed; the check for
    // both follows the loop.
    QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(o.bul(QStringLiteral("oyunAc:") + QLatin1String(id)), Qt::LeftButton);
  }
  EXPECT_TRUE(o.acilan.empty());
  // An installed card opens from its button and from anywhere on the card.
  const QImage resim = o.ekran->grab().toImage();
  QWidget* ac3 = o.bul(QStringLiteral("oyunAc:3"));
  // No tolerance here: an installed card is drawn at full strength, so the colour must be exact.
  EXPECT_EQ(resim.pixelColor(ac3->mapTo(o.ekran.get(), QPoint(6, ac3->height() / 2))),
            tema::kAnaRenk);
  QTest::mouseClick(ac3, Qt::LeftButton);
  QTest::mouseClick(o.bul(QStringLiteral("oyun:4")), Qt::LeftButton, {}, QPoint(20, 20));
  // Stops the test on a wrong count, because the next lines index into the list.
  ASSERT_EQ(o.acilan.size(), 2u);
  // The callback receives the whole record, not just the id.
  EXPECT_EQ(o.acilan[0], oyun(3, "Zirve", {}, "battlenet"));
  EXPECT_EQ(metinBicimi(o.acilan[1], "id"), QStringLiteral("4"));

  // Not known yet: every game counts as installed, sorted by name alone.
  o.ayarla({oyun(1, "Asfalt", {}, "steam"), oyun(2, "Buz Pisti", {}, "epic"),
            oyun(3, "Zirve", {}, "battlenet"), oyun("4", "Çöl", {}, "riot")});
  EXPECT_EQ(o.kartlar(), (QStringList{"1", "2", "3", "4"}));
  for (const char* id : {"1", "2", "3", "4"})
    EXPECT_TRUE(o.bul(QStringLiteral("oyunAc:") + QLatin1String(id))->isEnabled()) << id;
  // An empty set: nothing installed.
  o.ayarla({oyun(1, "Asfalt"), oyun(2, "Buz Pisti")}, QSet<QString>{});
  for (const char* id : {"1", "2"})
    EXPECT_FALSE(o.bul(QStringLiteral("oyunAc:") + QLatin1String(id))->isEnabled()) << id;
}

// The subtitle: the source label of an installed game, matched exactly; otherwise the
// not-installed text.
TEST(Oyunlar, KaynakEtiketleri) {
  // A different case, a trailing space, an empty string, a number and a missing key all fall back
  // to the same text.
  const std::pair<std::optional<Json>, const char*> tablo[] = {
      {Json("steam"), "Steam"},          {Json("epic"), "Epic Games"}, {Json("riot"), "Riot"},
      {Json("battlenet"), "Battle.net"}, {Json("program"), "Program"}, {Json("Steam"), "Bağlantı"},
      {Json("steam "), "Bağlantı"},      {Json(""), "Bağlantı"},       {Json(5), "Bağlantı"},
      {std::nullopt, "Bağlantı"},
  };
  for (const auto& [kaynak, etiket] : tablo) {
    EXPECT_EQ(Oyunlar::kaynakAdi(oyun(1, "A", {}, kaynak)), QString::fromUtf8(etiket))
        << (kaynak ? kaynak->dump() : "yok");
  }
}

// Categories in first-seen order ("Oyun" for none; a single one still has its chip);
// the category and the search text do not reset each other; redraws keep both.
TEST(Oyunlar, KategorilerVeArama) {
  Ortam o;
  // Game 3 has no category and game 4 has a number for one, which becomes the chip "7".
  o.kur({oyun(1, "Asfalt Kralı", "Yarış"), oyun(2, "Tarla", "Simülasyon"), oyun(3, "Pist Ustası"),
         oyun(4, "Kule", 7), oyun(5, "Pist Günü", "Yarış")});
  EXPECT_EQ(o.ekran->kategoriler(), (QStringList{"Yarış", "Simülasyon", "Oyun", "7"}));
  // The first category is selected without a click.
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Yarış"));
  EXPECT_EQ(o.kartlar(), (QStringList{"1", "5"}));
  EXPECT_EQ(o.bul<Etiket>(QStringLiteral("oyunlarBaslik"))->metin(),
            QStringLiteral("Simülatör 2 · oyunlar"));
  test::onizle(*o.ekran, "oyunlar_kategoriler");

  test::yaz(o.ekran->arama(), QStringLiteral("pİst"));
  EXPECT_EQ(o.kartlar(), (QStringList{"5"}));
  // Three backspaces cut "pİst" to "p"; typing "ist" then makes "pist", the text expected from
  // here on.
  for (int i = 0; i < 3; ++i) QTest::keyClick(o.ekran->arama(), Qt::Key_Backspace);
  test::yaz(o.ekran->arama(), QStringLiteral("ist"));
  QTest::mouseClick(o.bul(QStringLiteral("kategori:Oyun")), Qt::LeftButton);
  EXPECT_EQ(o.ekran->arama()->text(), QStringLiteral("pist"));
  // Game 5 also matches "pist" but belongs to "Yarış", so both filters apply together.
  EXPECT_EQ(o.kartlar(), (QStringList{"3"}));
  EXPECT_TRUE(o.bul<Cip>(QStringLiteral("kategori:Oyun"))->secili());

  // Focus goes back to the field after the click on the chip, so that the refreshes below can be
  // shown not to take it away.
  o.ekran->arama()->setFocus();
  // "Simülasyon" and "7" vanish from this list but "Oyun" remains, so the selection can be kept.
  const std::vector<Json> yeni{oyun(1, "Asfalt Kralı", "Yarış"), oyun(3, "Pist Ustası"),
                               oyun(6, "Ada"), oyun(8, "Pist Üç")};
  for (int i = 0; i < 3; ++i) o.ayarla(yeni);
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Oyun"));
  EXPECT_EQ(o.ekran->arama()->text(), QStringLiteral("pist"));
  EXPECT_TRUE(o.ekran->arama()->hasFocus());
  // "pist ustası" sorts before "pist üç" because u has a lower code than ü.
  EXPECT_EQ(o.kartlar(), (QStringList{"3", "8"}));
  o.ara({});
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Oyun"));
  EXPECT_EQ(o.kartlar(), (QStringList{"6", "3", "8"}));

  // No category anywhere: the single chip "Oyun" is still shown.
  o.ayarla({oyun(1, "Asfalt"), oyun(2, "Buz")});
  EXPECT_EQ(o.ekran->kategoriler(), QStringList{QStringLiteral("Oyun")});
  EXPECT_TRUE(o.gorunur(QStringLiteral("kategori:Oyun")));

  QTest::mouseClick(o.bul(QStringLiteral("oyunlarKapat")), Qt::LeftButton);
  EXPECT_EQ(o.kapat, 1);
  // Choosing categories, searching and closing must not have opened a game.
  EXPECT_TRUE(o.acilan.empty());
}

}  // namespace
}  // namespace vek
