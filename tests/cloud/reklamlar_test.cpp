/*
 * Follows the promotion feed from the store's JSON to pixels on screen. Small builders encode
 * documents, `reklamBelgesiniCoz` turns them into entries for a given "now", and Reklamlar fetches
 * them at start and at a fixed interval, signalling only when its list changes. ReklamGorselleri
 * loads the entries' pictures, decodes them on a worker thread and answers in three ways: an empty
 * image while loading, the picture once ready, and no value when the text should show instead.
 * Servers run locally and the manual clock drives limits and reloads, so a silent answer or a
 * reload interval costs no real waiting.
 */
#include "app/cloud/reklamlar.h"

#include "app/screens/reklam_alani.h"
#include "app/screens/kit/tema.h"
#include "tests/cloud/yerel_https.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace vek {
namespace {

using test::bekle;
using test::HttpCevabi;
using test::HttpIstegi;
using test::YerelHttps;

constexpr int kBekleMs = 10000;

// ---- the store's typed-value encoding, for building documents ----
Json dz(const char* s) { return Json{{"stringValue", s}}; }
Json mantik(bool b) { return Json{{"booleanValue", b}}; }
Json zamanDegeri(const char* s) { return Json{{"timestampValue", s}}; }
// One entry of the list: its members wrapped as a typed map value, the shape the parser expects
// around every promotion.
Json giris(Json alanlar) { return Json{{"mapValue", {{"fields", std::move(alanlar)}}}}; }
// Wraps the entries into a complete document. They may be arbitrary Json, so the tests can also
// place malformed ones in the list.
std::string belge(std::vector<Json> girisler) {
  Json degerler = Json::array();
  for (auto& g : girisler) degerler.push_back(std::move(g));
  return Json{{"fields", {{"liste", {{"arrayValue", {{"values", std::move(degerler)}}}}}}}}.dump();
}

// Builds an expected entry; the defaults match a document entry with neither picture nor kind.
Reklam r(const char* metin, const char* gorsel = "", bool tanitim = false) {
  return {QString::fromUtf8(metin), QString::fromUtf8(gorsel), tanitim};
}

// "Now" for the table: 2026-03-01 14:00 UTC.
const QDateTime kSimdi(QDate(2026, 3, 1), QTime(14, 0), QTimeZone::utc());

TEST(ReklamBelgesi, GirislerinKurallari) {
  struct Durum {
    const char* ad;
    std::string govde;
    std::vector<Reklam> beklenen;
  };
  const Durum durumlar[] = {
      {"yalnız metin", belge({giris({{"metin", dz("X")}})}), {r("X")}},
      {"sıra korunur",
       belge({giris({{"metin", dz("A")}}), giris({{"metin", dz("B")}})}),
       {r("A"), r("B")}},
      {"aktif false atlanır", belge({giris({{"metin", dz("X")}, {"aktif", mantik(false)}})}), {}},
      {"aktif true kalır", belge({giris({{"metin", dz("X")}, {"aktif", mantik(true)}})}), {r("X")}},
      {"aktifte booleanValue yok: açık",
       belge({giris({{"metin", dz("X")}, {"aktif", Json::object()}})}),
       {r("X")}},
      {"bitis geçmişte atlanır",
       belge({giris({{"metin", dz("X")}, {"bitis", zamanDegeri("2026-03-01T13:59:59.999Z")}})}),
       {}},
      {"bitis başka bölgede, geçmişte",
       belge({giris({{"metin", dz("X")}, {"bitis", zamanDegeri("2026-03-01T15:30:00+02:00")}})}),
       {}},
      {"bitis şimdi: önce değil",
       belge({giris({{"metin", dz("X")}, {"bitis", zamanDegeri("2026-03-01T14:00:00Z")}})}),
       {r("X")}},
      {"bitis geçmişte, nanosaniyeli",
       belge(
           {giris({{"metin", dz("X")}, {"bitis", zamanDegeri("2026-03-01T13:59:59.999999999Z")}})}),
       {}},
      {"bitis gelecekte, mikrosaniyeli",
       belge({giris({{"metin", dz("X")}, {"bitis", zamanDegeri("2026-03-01T14:00:00.000001Z")}})}),
       {r("X")}},
      {"bitis çözülemiyor: kalır",
       belge({giris({{"metin", dz("X")}, {"bitis", zamanDegeri("yarın")}})}),
       {r("X")}},
      {"boşluklar kırpılır",
       belge({giris({{"metin", dz("  X \n")}, {"tur", dz(" tanitim ")}})}),
       {r("X", "", true)}},
      {"metin ve görsel boş", belge({giris({{"metin", dz("   ")}, {"gorsel", dz("")}})}), {}},
      {"yalnız görsel",
       belge({giris({{"gorsel", dz(" https://a.b/c.png ")}})}),
       {r("", "https://a.b/c.png")}},
      {"http görsel metinle birlikte düşer",
       belge({giris({{"metin", dz("X")}, {"gorsel", dz("http://a.b/c.png")}})}),
       {}},
      {"büyük harfli şema düşer",
       belge({giris({{"metin", dz("X")}, {"gorsel", dz("HTTPS://a.b/c.png")}})}),
       {}},
      {"tur başka: reklam", belge({giris({{"metin", dz("X")}, {"tur", dz("reklam")}})}), {r("X")}},
      {"mapValue yok: atlanır", belge({dz("X"), giris({{"metin", dz("Y")}})}), {r("Y")}},
      {"fields yok: atlanır", belge({Json{{"mapValue", Json::object()}}}), {}},
      {"bilinmeyen üyeler yok sayılır",
       belge({giris({{"metin", dz("X")}, {"oncelik", Json{{"integerValue", "5"}}}})}),
       {r("X")}},
      {"fields yok", R"({"name":"x"})", {}},
      {"liste yok", R"({"fields":{}})", {}},
      {"boş dizi", R"({"fields":{"liste":{"arrayValue":{}}}})", {}},
      {"null adımlar yok sayılır", R"({"fields":{"liste":null}})", {}},
  };
  for (const Durum& d : durumlar) {
    const auto sonuc = reklamBelgesiniCoz(d.govde, kSimdi);
    // A valid document without entries still yields a value, an empty list. That differs from no
    // value, which marks a damaged document: the feed empties its list for the first and keeps the
    // old one for the second.
    ASSERT_TRUE(sonuc.has_value()) << d.ad;
    EXPECT_EQ(*sonuc, d.beklenen) << d.ad;
  }
}

// A value of the wrong type rejects the whole document, even inside a single entry. Compare the
// table above: an object without `mapValue` is skipped, but a bare string in the list is refused.
// Bytes that are not UTF-8 (C3 opens a two-byte sequence that 28 cannot continue) and text after
// the closing brace are refused as well.
TEST(ReklamBelgesi, BozukBelgeReddedilir) {
  const std::string bozuklar[] = {
      "",
      "{",
      "[]",
      "null",
      R"({"fields":[]})",
      R"({"fields":{"liste":{"arrayValue":{"values":{}}}}})",
      R"({"fields":{"liste":"x"}})",
      belge({Json("X")}),
      belge({Json{{"mapValue", {{"fields", Json::array()}}}}}),
      belge({giris({{"aktif", "false"}, {"metin", dz("X")}})}),
      belge({giris({{"aktif", Json{{"booleanValue", "false"}}}, {"metin", dz("X")}})}),
      belge({giris({{"metin", Json{{"stringValue", 5}}}})}),
      belge({giris({{"metin", dz("X")}, {"gorsel", Json{{"stringValue", true}}}})}),
      belge({giris({{"metin", dz("X")}, {"bitis", Json{{"timestampValue", 0}}}})}),
      belge({giris({{"metin", dz("X")}, {"tur", Json::array()}})}),
      std::string(R"({"fields":{"liste":{"arrayValue":{"values":[{"mapValue":{"fields":)"
                  R"({"metin":{"stringValue":")") +
          "\xC3\x28" + R"("}}}}]}}}})",  // not UTF-8
      belge({giris({{"metin", dz("X")}})}) + " x",
  };
  for (const std::string& govde : bozuklar)
    EXPECT_FALSE(reklamBelgesiniCoz(govde, kSimdi).has_value()) << govde;
}

// ---- the feed against a local HTTPS server ----

class ReklamlarTest : public ::testing::Test {
 protected:
  // Loads are child requests of the feed. With none started this is true immediately, so call it
  // after `yukle` or `baslat`.
  bool yuklemeBitti(Reklamlar& r) {
    return bekle([&] { return r.findChildren<BulutIstegi*>().isEmpty(); }, kBekleMs);
  }
  test::ManuelSaat saat_{QDateTime(QDate(2026, 3, 1), QTime(14, 0), QTimeZone::utc())};
};

TEST_F(ReklamlarTest, YuklemeSonuclari) {
  YerelHttps sunucu;
  Reklamlar reklamlar(saat_, sunucu.ayar());
  QSignalSpy degisti(&reklamlar, &Reklamlar::listeDegisti);
  // Captured by reference, so assigning to it in the loop changes what the server answers next.
  HttpCevabi cevap;
  sunucu.cevap = [&](const HttpIstegi&) { return cevap; };

  // The steps build on each other, since each starts from the list the previous one left.
  // Reordering them changes the expected signals: the first 404 empties a list holding "A" and
  // signals, the second finds it already empty and does not.
  struct Adim {
    const char* ad;
    HttpCevabi cevap;
    std::vector<Reklam> liste;
    int sinyal;
  } const adimlar[] = {
      {"200", {200, QByteArray::fromStdString(belge({giris({{"metin", dz("A")}})}))}, {r("A")}, 1},
      {"aynısı yine",
       {200, QByteArray::fromStdString(belge({giris({{"metin", dz("A")}})}))},
       {r("A")},
       0},
      {"500 korur", {500, "{}"}, {r("A")}, 0},
      {"bozuk korur", {200, R"({"fields":{"liste":"x"}})"}, {r("A")}, 0},
      {"yanıtsız korur", {.sessiz = true}, {r("A")}, 0},
      {"404 boşaltır", {404, R"({"error":{"code":404}})"}, {}, 1},
      {"404 yine", {404, "{}"}, {}, 0},
  };
  for (const Adim& a : adimlar) {
    degisti.clear();
    cevap = a.cevap;
    // The log is never cleared here, so each step waits for one more request than before.
    const std::size_t once = sunucu.istekler.size();
    reklamlar.yukle();
    ASSERT_TRUE(bekle([&] { return sunucu.istekler.size() == once + 1; }, kBekleMs)) << a.ad;
    // The server already has the request, so only the answer limit is left to expire, and only the
    // manual clock can make it.
    if (a.cevap.sessiz) saat_.ilerle(sunucu.ayar().yanitMs);
    ASSERT_TRUE(yuklemeBitti(reklamlar)) << a.ad;
    EXPECT_EQ(reklamlar.liste(), a.liste) << a.ad;
    EXPECT_EQ(degisti.count(), a.sinyal) << a.ad;
  }
  EXPECT_EQ(sunucu.istekler.back().yol,
            "/v1/projects/deneme/databases/(default)/documents/ayar/reklamlar");
}

TEST_F(ReklamlarTest, GuvenilmeyenSunucununListesiAlinmaz) {
  YerelHttps sunucu(YerelHttps::Kip::yabanci);
  sunucu.cevap = [](const HttpIstegi&) {
    return HttpCevabi{200, QByteArray::fromStdString(belge({giris({{"metin", dz("X")}})}))};
  };
  Reklamlar reklamlar(saat_, sunucu.ayar());
  QSignalSpy degisti(&reklamlar, &Reklamlar::listeDegisti);
  reklamlar.yukle();
  ASSERT_TRUE(yuklemeBitti(reklamlar));
  // A connection was made, so the empty list comes from refusing the server and not from failing
  // to reach it.
  EXPECT_GE(sunucu.baglantilar, 1);
  EXPECT_TRUE(reklamlar.liste().empty());
  EXPECT_EQ(degisti.count(), 0);
}

TEST_F(ReklamlarTest, BaslatHemenVeHerYarimSaatteYukler) {
  YerelHttps sunucu;
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{404, "{}"}; };
  Reklamlar reklamlar(saat_, sunucu.ayar());
  auto yuklenen = [&] { return reklamlar.findChildren<BulutIstegi*>().size(); };

  reklamlar.baslat();
  // Counted before the event loop has run: the first load starts inside `baslat` itself, not after
  // the first interval.
  EXPECT_EQ(yuklenen(), 1);
  reklamlar.baslat();  // a second call does nothing
  EXPECT_EQ(yuklenen(), 1);
  ASSERT_TRUE(yuklemeBitti(reklamlar));
  EXPECT_EQ(sunucu.istekler.size(), 1u);

  // `tur` is also the total number of requests expected by then: one from the start and one for
  // each full interval.
  for (int tur = 2; tur <= 3; ++tur) {
    // One millisecond short of the interval nothing may be loading; the next millisecond starts
    // the load.
    saat_.ilerle(Reklamlar::kYenilemeMs - 1);
    EXPECT_EQ(yuklenen(), 0) << tur;
    saat_.ilerle(1);
    EXPECT_EQ(yuklenen(), 1) << tur;
    ASSERT_TRUE(yuklemeBitti(reklamlar));
    EXPECT_EQ(sunucu.istekler.size(), std::size_t(tur));
  }
}

// ---- pictures ----

QByteArray pngVerisi(QSize boyut, QColor renk) {
  QImage resim(boyut, QImage::Format_ARGB32);
  resim.fill(renk);
  QByteArray veri;
  QBuffer b(&veri);
  // The buffer has to be open for writing before QImage can save into it.
  b.open(QIODevice::WriteOnly);
  resim.save(&b, "PNG");
  return veri;
}

// Returns empty data when this Qt installation has no writer for the format; the table below
// checks for that.
QByteArray resimVerisi(QSize boyut, const char* bicim) {
  QImage resim(boyut, QImage::Format_RGB32);
  resim.fill(Qt::red);
  QByteArray veri;
  QBuffer b(&veri);
  b.open(QIODevice::WriteOnly);
  resim.save(&b, bicim);
  return veri;
}

// A red 1 × 1 GIF: Qt writes no GIF of its own.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");

// Only PNG, JPEG, WebP and GIF, told by the content; fitted into the box once while
// decoding, aspect kept and never enlarged.
TEST(ReklamGorseliCoz, DortBicimVeKutuyaSigar) {
  // WebP support comes from an optional Qt plugin. Without it the row's data stays empty and is
  // reported as a failure rather than passed over.
  const bool webp = QImageReader::supportedImageFormats().contains("webp");
  // Expected sizes follow from this box. 400 × 100 is halved to 200 × 50; 100 × 400 shrinks by 8
  // to 12.5 × 50, which gives a width of 12; 800 × 100 shrinks by 4 to 200 × 25; 100 × 20 already
  // fits and is left alone.
  const QSize kutu(200, 50);
  const struct {
    const char* ad;
    QByteArray veri;
    QSize boyut;  // invalid: refused
  } durumlar[] = {
      {"png geniş", resimVerisi({400, 100}, "PNG"), {200, 50}},
      {"png uzun", resimVerisi({100, 400}, "PNG"), {12, 50}},
      {"png küçük", resimVerisi({100, 20}, "PNG"), {100, 20}},
      {"jpeg", resimVerisi({800, 100}, "JPEG"), {200, 25}},
      {"gif", kGif, {1, 1}},
      {"webp", webp ? resimVerisi({400, 100}, "WEBP") : QByteArray(), {200, 50}},
      {"bmp", resimVerisi({40, 10}, "BMP"), {}},
      {"ppm", resimVerisi({40, 10}, "PPM"), {}},
      {"xpm", resimVerisi({40, 10}, "XPM"), {}},
      {"tiff", resimVerisi({40, 10}, "TIFF"), {}},
      {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"/>)", {}},
      {"metin", "resim değil", {}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Empty data would be refused like an unsupported format, so a BMP or TIFF row could pass
    // without its format ever being tried.
    if (d.veri.isEmpty()) {
      ADD_FAILURE() << "bu kurulumda yazılamıyor (qt6-image-formats-plugins?)";
      continue;
    }
    const QImage resim = ReklamGorselleri::coz(d.veri, kutu);
    // A default QSize is invalid, so the rows written with {} expect a null image.
    EXPECT_EQ(resim.isNull(), !d.boyut.isValid());
    if (resim.isNull()) continue;
    EXPECT_EQ(resim.size(), d.boyut);
    EXPECT_GT(QColor(resim.pixel(0, 0)).red(), 240);  // JPEG and WebP are lossy
    EXPECT_LT(QColor(resim.pixel(0, 0)).green(), 15);
  }
}

class ReklamGorselleriTest : public ReklamlarTest {
 protected:
  // One address for each outcome: a good picture, a 200 whose body is no picture, a server error
  // and, for other paths, a 404. The second claims to be PNG, so the content type alone must not
  // be believed.
  ReklamGorselleriTest() {
    sunucu_.cevap = [](const HttpIstegi& i) {
      if (i.yol == "/resim.png") return HttpCevabi{200, pngVerisi({40, 20}, Qt::red), "image/png"};
      if (i.yol == "/bozuk.png") return HttpCevabi{200, "resim değil", "image/png"};
      if (i.yol == "/hata.png") return HttpCevabi{500, {}, "text/plain"};
      return HttpCevabi{404, {}, "text/plain"};
    };
  }
  QString adres(const char* yol) const { return sunucu_.taban().toString() + yol; }
  YerelHttps sunucu_;
};

TEST_F(ReklamGorselleriTest, YuklenirVeYaDaMetneDoner) {
  ReklamGorselleri gorseller(saat_, sunucu_.ayar());
  QSignalSpy degisti(&gorseller, &ReklamGorselleri::degisti);
  struct Durum {
    QString adres;
    bool yuklenir;  // false: none, the text shows
  } const durumlar[] = {{adres("/resim.png"), true},
                        {adres("/bozuk.png"), false},
                        {adres("/hata.png"), false},
                        {adres("/yok.png"), false}};
  for (const Durum& d : durumlar) {
    // The first question starts the load and returns at once. A value holding a null image means
    // "wait, show nothing", which is not the same as having no value.
    const auto ilk = gorseller.gorsel(d.adres);
    ASSERT_TRUE(ilk.has_value()) << qPrintable(d.adres);
    EXPECT_TRUE(ilk->isNull()) << "yüklenirken boş resim: " << qPrintable(d.adres);
  }
  // The signal comes once for each address, for failures as well, because the screen must then
  // switch to the text.
  ASSERT_TRUE(bekle([&] { return degisti.count() == 4; }, kBekleMs));
  for (const Durum& d : durumlar) {
    const auto son = gorseller.gorsel(d.adres);
    EXPECT_EQ(son.has_value(), d.yuklenir) << qPrintable(d.adres);
    if (son) {
      EXPECT_EQ(son->size(), QSize(40, 20));
      EXPECT_EQ(QColor(son->pixel(3, 3)), QColor(Qt::red));
    }
  }
  // Asked again: served from memory, failures included.
  for (const Durum& d : durumlar) gorseller.gorsel(d.adres);
  // Still the four requests from the first round. Were failures not remembered, every redraw would
  // ask the server again.
  EXPECT_EQ(sunucu_.istekler.size(), 4u);
  EXPECT_TRUE(bekle([&] { return gorseller.findChildren<BulutIstegi*>().isEmpty(); }, kBekleMs));

  // Not HTTPS: never loaded.
  EXPECT_FALSE(gorseller.gorsel(QStringLiteral("http://127.0.0.1:1/x.png")).has_value());
  // An entry without a picture has an empty address, which must start no load either.
  EXPECT_FALSE(gorseller.gorsel(QString()).has_value());
}

TEST_F(ReklamGorselleriTest, YeniListeBasarisizlariYenidenDenerVeDigerleriniUnutur) {
  ReklamGorselleri gorseller(saat_, sunucu_.ayar());
  QSignalSpy degisti(&gorseller, &ReklamGorselleri::degisti);
  gorseller.gorsel(adres("/resim.png"));
  gorseller.gorsel(adres("/hata.png"));
  gorseller.gorsel(adres("/yok.png"));
  ASSERT_TRUE(bekle([&] { return degisti.count() == 3; }, kBekleMs));

  // Keeps the loaded picture, clears the failure of "/hata.png" so that it may be tried again, and
  // forgets "/yok.png" entirely.
  gorseller.yalnizBunlar({adres("/resim.png"), adres("/hata.png")});
  EXPECT_TRUE(gorseller.gorsel(adres("/resim.png")).has_value());
  // Finished requests go on the next pass of the loop.
  EXPECT_TRUE(bekle([&] { return gorseller.findChildren<BulutIstegi*>().isEmpty(); }, kBekleMs));
  EXPECT_TRUE(gorseller.gorsel(adres("/hata.png")).value().isNull());  // tried again
  // Exactly one request: the retry. The good picture was answered from memory, and the wait above
  // made sure that no finished request is still being counted.
  EXPECT_EQ(gorseller.findChildren<BulutIstegi*>().size(), 1);

  // A load still running for a dropped address is cancelled and reports nothing.
  gorseller.yalnizBunlar({});
  EXPECT_TRUE(bekle([&] { return gorseller.findChildren<BulutIstegi*>().isEmpty(); }, kBekleMs));
  // The finder is the same lookup in the form of a function, as handed to the screen.
  const auto bulucu = gorseller.bulucu();
  EXPECT_TRUE(bulucu(adres("/resim.png")).value().isNull());  // forgotten: loads again
}

// Decoding runs on a worker thread, at the box's size; the decoded pictures kept stay
// under their byte bound (beyond it the text shows instead).
TEST_F(ReklamGorselleriTest, ArkaPlandaCozulurVeBellekSinirli) {
  sunucu_.cevap = [](const HttpIstegi& i) {
    return HttpCevabi{
        200, pngVerisi(i.yol == "/kucuk.png" ? QSize(4000, 400) : QSize(1500, 1000), Qt::red),
        "image/png"};
  };
  ReklamGorselleri gorseller(saat_, sunucu_.ayar());
  // Atomic because the decoder increments it from whichever thread runs it.
  std::atomic<int> uiIpligindeCozulen{0};
  QThread* ui = QThread::currentThread();
  // Wraps the real decoder only to note the thread; the pictures are still produced by `coz`.
  gorseller.cozucuAyarla([&](const QByteArray& veri, const QSize& kutu) {
    if (QThread::currentThread() == ui) ++uiIpligindeCozulen;
    return ReklamGorselleri::coz(veri, kutu);
  });
  QSignalSpy degisti(&gorseller, &ReklamGorselleri::degisti);

  // Set before asking, since pictures are decoded to the box: 4000 × 400 shrinks to 1000 × 100.
  gorseller.kutuAyarla({1000, 100});
  gorseller.gorsel(adres("/kucuk.png"));
  ASSERT_TRUE(bekle([&] { return degisti.count() == 1; }, kBekleMs));
  EXPECT_EQ(gorseller.gorsel(adres("/kucuk.png"))->size(), QSize(1000, 100));

  // At four bytes a pixel the small picture holds 400,000 bytes and each large one 6,000,000. The
  // total is 6.4 million after the first, 12.4 after the second, and would be 18.4 after the
  // third, over the limit of 16,777,216.
  gorseller.kutuAyarla({1500, 1000});  // 6 MB each: the third passes 16 MiB
  const struct {
    const char* yol;
    bool tutulur;
  } durumlar[] = {{"/b1.png", true}, {"/b2.png", true}, {"/b3.png", false}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.yol);
    const int once = degisti.count();
    gorseller.gorsel(adres(d.yol));
    // The signal arrives for the picture that is not kept too, so the screen learns to show its
    // text.
    ASSERT_TRUE(bekle([&] { return degisti.count() == once + 1; }, kBekleMs));
    EXPECT_EQ(gorseller.gorsel(adres(d.yol)).has_value(), d.tutulur);
    EXPECT_LE(gorseller.bellek(), ReklamGorselleri::kEnFazlaBellek);
  }
  EXPECT_EQ(uiIpligindeCozulen.load(), 0);
  // Dropped from the list: its bytes are free again.
  gorseller.yalnizBunlar({adres("/kucuk.png")});
  // Only "/kucuk.png" is left: 1000 × 100 pixels of four bytes, 400,000 bytes.
  EXPECT_EQ(gorseller.bellek(), qint64(1000) * 100 * 4);
}

TEST_F(ReklamGorselleriTest, BulucuNesnedenUzunYasar) {
  // Lives outside the block so that it outlasts the object it came from, as a widget holding the
  // finder may.
  ReklamGorselleri::Bulucu bulucu;
  {
    ReklamGorselleri gorseller(saat_, sunucu_.ayar());
    bulucu = gorseller.bulucu();
    // Starts a load that is still running when the object is destroyed at the end of the block.
    EXPECT_TRUE(bulucu(adres("/resim.png")).has_value());
  }
  // The finder has to notice that its object is gone and answer "no picture" instead of touching
  // freed memory.
  EXPECT_FALSE(bulucu(adres("/resim.png")).has_value());
}

// The promotion area with the feed's pictures: while loading nothing shows, a
// picture that fails shows the text.
TEST_F(ReklamGorselleriTest, BasarisizResimYerineAlandaMetinGorunur) {
  ReklamGorselleri gorseller(saat_, sunucu_.ayar());
  QSignalSpy degisti(&gorseller, &ReklamGorselleri::degisti);
  ReklamAlaniGirdileri g;
  // Selects the dark theme, whose text colour is the one the pixel count looks for.
  g.koyu = true;
  g.liste = {{QStringLiteral("METİN METİN METİN"), adres("/bozuk.png"), false}};
  g.gorselBul = gorseller.bulucu();
  ReklamAlani alan(g);
  alan.resize(400, 90);

  // Renders the widget without showing it and counts pixels within 20 of the text colour in every
  // channel, which also catches slightly blended glyph edges. A margin of 10 pixels keeps the
  // border out of the count.
  auto yaziPikseli = [&] {
    const QImage resim = alan.grab().toImage();
    int n = 0;
    for (int y = 10; y < resim.height() - 10; ++y)
      for (int x = 10; x < resim.width() - 10; ++x) {
        const QColor c = resim.pixelColor(x, y);
        n += std::abs(c.red() - tema::kReklamYaziKoyu.red()) < 20 &&
             std::abs(c.green() - tema::kReklamYaziKoyu.green()) < 20 &&
             std::abs(c.blue() - tema::kReklamYaziKoyu.blue()) < 20;
      }
    return n;
  };
  EXPECT_EQ(yaziPikseli(), 0);  // loading
  ASSERT_TRUE(bekle([&] { return degisti.count() == 1; }, kBekleMs));
  // The widget does not listen to the picture store itself. Handing it the inputs again makes it
  // ask the finder anew, which now gives no value, so the text is drawn.
  alan.girdileriAyarla(g);  // what a redraw on `degisti` does
  EXPECT_GT(yaziPikseli(), 0);
}

}  // namespace
}  // namespace vek
