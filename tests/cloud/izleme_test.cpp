/*
 * Tests error reporting and the version check, from pure text helpers up to the death of the
 * process. Tables cover scrubbing, version comparison and reading the latest version out of a
 * store document. The fixture tests then run Izleme against a local HTTPS server, take its
 * BulutIstegi children as the requests still in flight, and read the posted JSON back from the
 * server's log. Further tests follow the hooks that `baslat` installs and the reports that a fatal
 * end writes to disk for `bekleyenleriGonder` to send later. The manual clock supplies report
 * times and drives the request limits.
 */
#include "app/cloud/izleme.h"

#include "tests/cloud/yerel_https.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/fifo_bekcisi.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <unistd.h>

#include <system_error>

namespace vek {
namespace {

using test::bekle;
using test::HttpCevabi;
using test::HttpIstegi;
using test::YerelHttps;

constexpr int kBekleMs = 10000;

// Each row gives the exact text after scrubbing. Seven digits in a row are replaced even inside a
// word, six are kept. The last rows trace the order: "/Users/ali12345678/a" first becomes
// "/Users/ali[sayi]/a", and the folder rule then swallows the name with the tag in it, leaving
// "[kullanici]/a".
TEST(IzlemeTemizle, KisiselVerilerDegisir) {
  struct Durum {
    const char* girdi;
    const char* beklenen;
  } const durumlar[] = {
      {"ali.veli+x@ornek.com.tr yazdı", "[eposta] yazdı"},
      {"a@b", "a@b"},                  // no dot after the @ part
      {"ö@ornek.com", "ö@ornek.com"},  // \w is ASCII only
      {"öa@ornek.com", "ö[eposta]"},
      {"tel 05321234567 ve 123456 kalır", "tel [sayi] ve 123456 kalır"},
      {"x1234567y", "x[sayi]y"},
      {"/Users/ali/Library/x", "[kullanici]/Library/x"},
      {"C:\\Users\\veli\\AppData", "C:[kullanici]\\AppData"},
      {"/Users/ali veli", "[kullanici] veli"},
      {"/Users/ali\u00A0x", "[kullanici]\u00A0x"},  // non-breaking space ends the name too
      {"/Users/", "/Users/"},
      // Linux's home folders as well.
      {"/home/ali/x", "[kullanici]/x"},
      {"/home/ayşe.yılmaz/.local/share/x", "[kullanici]/.local/share/x"},
      {"dosya /home/ali", "dosya [kullanici]"},
      {"/home/", "/home/"},
      {"/homes/ali/x", "/homes/ali/x"},
      {"/var/home/ali/x", "/var[kullanici]/x"},
      // In order: the e-mail first, then the digits, then the home folder.
      {"/Users/ali1234567@x.io/a", "[kullanici]/a"},
      {"/Users/ali12345678/a", "[kullanici]/a"},
      {"posta a@b.co, tel 905551112233, dosya /Users/ayse/Desktop/n.txt",
       "posta [eposta], tel [sayi], dosya [kullanici]/Desktop/n.txt"},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(Izleme::temizle(QString::fromUtf8(d.girdi)), QString::fromUtf8(d.beklenen))
        << d.girdi;
}

// Parts compare as numbers, so 1.10.0 is newer than 1.9.0. A missing or unreadable part counts as
// 0: "1.x.0" equals 1.0.0 and gives none, while "1..5" reads as 1.0.5 and beats 1.0.4. A fourth
// part is ignored, and an empty own version acts as 0.0.0. The result is the store's text as
// written, so "01.4.3" keeps its leading zero.
TEST(IzlemeSurum, Karsilastirma) {
  struct Durum {
    const char* son;
    const char* surum;
    const char* beklenen;  // nullptr: none
  } const durumlar[] = {
      {"1.5.0", "1.4.2", "1.5.0"},   {"1.4.2", "1.4.2", nullptr},
      {"1.3.9", "1.4.2", nullptr},   {"1.4.2.7", "1.4.2", nullptr},
      {"1.4", "1.4.0", nullptr},     {"2", "1.9.9", "2"},
      {"1.x.0", "1.0.0", nullptr},   {"1.x.1", "1.0.0", "1.x.1"},
      {"1.10.0", "1.9.0", "1.10.0"}, {"1.4.3", "1.4.2-beta", "1.4.3"},
      {"01.4.3", "1.4.2", "01.4.3"}, {"1.4.2", "", "1.4.2"},
      {"", "1.4.2", nullptr},        {"0.0.0", "", nullptr},
      {"1..5", "1.0.4", "1..5"},
  };
  for (const Durum& d : durumlar) {
    const auto sonuc = Izleme::dahaYeni(QString::fromUtf8(d.son), QString::fromUtf8(d.surum));
    if (d.beklenen)
      EXPECT_EQ(sonuc, std::optional<QString>(QString::fromUtf8(d.beklenen)))
          << d.son << " / " << d.surum;
    else
      EXPECT_FALSE(sonuc.has_value()) << d.son << " / " << d.surum;
  }
}

// Only a non-empty string at the full path yields a version. A missing step, a wrong type at some
// level, a top-level array or an empty body gives none, without an exception reaching the caller.
TEST(IzlemeSurum, BelgedenSonSurum) {
  struct Durum {
    const char* govde;
    const char* beklenen;
  } const durumlar[] = {
      {R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":"1.5.0"}}}}}})",
       "1.5.0"},
      {R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":""}}}}}})", nullptr},
      {R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{}}}}})", nullptr},
      {R"({"fields":{}})", nullptr},
      {R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"integerValue":"2"}}}}}})", nullptr},
      {R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":2}}}}}})", nullptr},
      {R"({"fields":{"ISTEMCI":"1.5.0"}})", nullptr},
      {"[]", nullptr},
      {"", nullptr},
  };
  for (const Durum& d : durumlar) {
    const auto sonuc = Izleme::sonSurumCoz(d.govde);
    if (d.beklenen)
      EXPECT_EQ(sonuc, std::optional<QString>(QString::fromUtf8(d.beklenen))) << d.govde;
    else
      EXPECT_FALSE(sonuc.has_value()) << d.govde;
  }
}

// ---- against a local HTTPS server ----

constexpr char kSurumYolu[] = "/v1/projects/deneme/databases/(default)/documents/ayar/surumler";
// Reports are posted to the collection, without a document name, while the version check reads one
// named document. The path alone therefore tells the two kinds of request apart in the server's
// log.
constexpr char kRaporYolu[] = "/v1/projects/deneme/databases/(default)/documents/hataKayitlari";

// Carries the name of Qt's own TLS logging category, so the hook test can log a critical message
// that looks like network trouble.
Q_LOGGING_CATEGORY(agKategorisi, "qt.network.ssl")

class IzlemeTest : public ::testing::Test {
 protected:
  // The handler reads `surumCevabi_` when a request arrives, not when it is installed, so a test
  // can change the version answer at any time before its request. Other paths get a 200, which
  // counts as the store having accepted a report.
  IzlemeTest() {
    sunucu_.cevap = [this](const HttpIstegi& i) {
      if (i.yol == kSurumYolu) return surumCevabi_;
      return HttpCevabi{200, R"({"name":"x"})"};
    };
  }
  // Returns copies filtered out of the full log, so version checks never disturb the report
  // counts.
  std::vector<HttpIstegi> raporlar() const {
    std::vector<HttpIstegi> r;
    for (const auto& i : sunucu_.istekler)
      if (i.yol == kRaporYolu) r.push_back(i);
    return r;
  }
  // Requests are QObject children of the instance and disappear once finished, which makes the
  // child count the number in flight. It includes the version check, not only reports.
  static int gidenler(const Izleme& iz) { return int(iz.findChildren<BulutIstegi*>().size()); }
  // True at once when nothing was started, so call it after the action whose requests it should
  // wait for.
  bool bitti(const Izleme& iz) {
    return bekle([&] { return gidenler(iz) == 0; }, kBekleMs);
  }

  // A fixed start makes the report's timestamp predictable to the millisecond.
  test::ManuelSaat saat_{QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9), QTimeZone::utc())};
  YerelHttps sunucu_;
  // By default the store has no version document, so tests that call `baslat` for other reasons
  // find no new version.
  HttpCevabi surumCevabi_{404, "{}"};
};

TEST_F(IzlemeTest, RaporBelgesininBicimi) {
  Izleme izleme(saat_, sunucu_.ayar(), QStringLiteral("1.4.2"));
  // Gives the timestamp a millisecond part: 14:05:09 plus 123 ms must appear as 14:05:09.123Z
  // below.
  saat_.ilerle(123);
  // The emoji takes two UTF-16 units, the 500th and 501st. A cut after 500 units would keep half
  // of it and leave text that is not valid Unicode; the whole character has to go.
  const QString uzun = QStringLiteral("a").repeated(499) + QStringLiteral("😀") +
                       QStringLiteral(" mail ali@ornek.com");
  izleme.hata(uzun,
              QStringLiteral("#0 /Users/ali/x.cpp:12\n") + QStringLiteral("y").repeated(4000));
  ASSERT_TRUE(bitti(izleme));
  const auto r = raporlar();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].yontem, "POST");
  EXPECT_EQ(r[0].basliklar.value("content-type"), "application/json; charset=utf-8");
  EXPECT_FALSE(r[0].basliklar.contains("authorization"));

  const auto belge = jsonCoz(r[0].govde.toStdString());
  ASSERT_TRUE(belge.has_value());
  // `fields` must be the only member of the posted document.
  ASSERT_EQ(belge->size(), 1u);
  const Json& f = belge->at("fields");
  std::vector<std::string> anahtarlar;
  for (const auto& [k, v] : f.items()) anahtarlar.push_back(k);
  // The expected names are not in alphabetical order, so this also depends on Json keeping members
  // in the order they were written.
  EXPECT_EQ(anahtarlar,
            (std::vector<std::string>{"urun", "surum", "platform", "mesaj", "yigin", "zaman"}));
  EXPECT_EQ(f["urun"], (Json{{"stringValue", "ISTEMCI"}}));
  EXPECT_EQ(f["surum"], (Json{{"stringValue", "1.4.2"}}));
#ifdef Q_OS_MACOS
  EXPECT_EQ(f["platform"], (Json{{"stringValue", "macos"}}));
#else
  EXPECT_EQ(f["platform"], (Json{{"stringValue", "linux"}}));
#endif
  // 499 units and no half of the surrogate pair at the cut.
  EXPECT_EQ(f["mesaj"], (Json{{"stringValue", std::string(499, 'a')}}));
  const QString yigin = qs(f["yigin"]["stringValue"].get<std::string>());
  // Shows that scrubbing comes before the cut. "/Users/ali" has 10 characters and "[kullanici]"
  // 11, so cutting first and scrubbing afterwards would end one character over the limit.
  EXPECT_EQ(yigin.size(), Izleme::kYiginSiniri);
  EXPECT_TRUE(yigin.startsWith(QStringLiteral("#0 [kullanici]/x.cpp:12\nyyy")));
  EXPECT_EQ(f["zaman"], (Json{{"timestampValue", "2026-03-01T14:05:09.123Z"}}));
}

TEST_F(IzlemeTest, AyniMesajBirKezEnFazlaYirmiRapor) {
  Izleme izleme(saat_, sunucu_.ayar());
  // The stack text differs each time, yet only one report starts: repeats are recognised by
  // message alone. The event loop does not run in between, so requests that were started stay
  // countable as children.
  for (int i = 0; i < 100; ++i) izleme.hata(QStringLiteral("aynı hata"), QString::number(i));
  EXPECT_EQ(gidenler(izleme), 1);
  // Messages that differ only in scrubbed parts are the same message.
  izleme.hata(QStringLiteral("kullanıcı a@b.com 12345678"));
  izleme.hata(QStringLiteral("kullanıcı c@d.org 87654321"));
  EXPECT_EQ(gidenler(izleme), 2);
  // Two slots are already used, so only the first `kEnFazlaRapor` - 2 of these 25 messages start a
  // report.
  for (int i = 0; i < 25; ++i) izleme.hata(QStringLiteral("hata %1").arg(i));
  EXPECT_EQ(gidenler(izleme), Izleme::kEnFazlaRapor);  // started at once, none later
  EXPECT_EQ(izleme.raporSayisi(), Izleme::kEnFazlaRapor);
  ASSERT_TRUE(bitti(izleme));
  // Finished requests free no slot: the limit counts reports over the instance's whole life, not
  // those in flight.
  izleme.hata(QStringLiteral("yirmi birinci"));
  EXPECT_EQ(gidenler(izleme), 0);
  ASSERT_EQ(raporlar().size(), std::size_t(Izleme::kEnFazlaRapor));
  // A set, so its size proves that no message was sent twice.
  QSet<QByteArray> mesajlar;
  for (const auto& r : raporlar())
    mesajlar.insert(QByteArray::fromStdString(
        jsonCoz(r.govde.toStdString())->at("fields")["mesaj"]["stringValue"].get<std::string>()));
  EXPECT_EQ(mesajlar.size(), Izleme::kEnFazlaRapor);
  EXPECT_TRUE(mesajlar.contains("kullanıcı [eposta] [sayi]"));
}

TEST_F(IzlemeTest, AgHatalariRaporlanmaz) {
  Izleme izleme(saat_, sunucu_.ayar());
  izleme.hata(QStringLiteral("bağlantı koptu"), {}, /*agHatasi=*/true);
  // The same kind of failure arrives in different shapes: the program's own exception type, error
  // codes of the generic category, and a raw ECONNRESET of the system category. The check has to
  // compare error conditions, since matching one category would miss the other.
  const std::exception_ptr aglar[] = {
      std::make_exception_ptr(AgHatasi("soket")),
      std::make_exception_ptr(std::system_error(make_error_code(std::errc::connection_refused))),
      std::make_exception_ptr(std::system_error(make_error_code(std::errc::timed_out))),
      std::make_exception_ptr(std::system_error(ECONNRESET, std::system_category())),
  };
  for (const auto& e : aglar) {
    EXPECT_TRUE(Izleme::agIstisnasiMi(e));
    izleme.istisna(e);
  }
  EXPECT_EQ(izleme.raporSayisi(), 0);
  EXPECT_EQ(gidenler(izleme), 0);

  // The full-disk error is a std::system_error too, so the type alone must not mark it as a
  // network failure. The int stands for a thrown value that does not derive from std::exception.
  const std::exception_ptr digerleri[] = {
      std::make_exception_ptr(std::runtime_error("a")),
      std::make_exception_ptr(std::system_error(make_error_code(std::errc::no_space_on_device))),
      std::make_exception_ptr(42),
  };
  for (const auto& e : digerleri) {
    EXPECT_FALSE(Izleme::agIstisnasiMi(e));
    izleme.istisna(e);
  }
  // All three count because their texts differ; equal texts would have been merged into one
  // report.
  EXPECT_EQ(izleme.raporSayisi(), 3);
  // The text is the readable type name followed by `what()`. A value that has no `what()` gets a
  // fixed phrase instead.
  EXPECT_EQ(Izleme::istisnaMetni(digerleri[0]), QStringLiteral("std::runtime_error: a"));
  EXPECT_EQ(Izleme::istisnaMetni(digerleri[2]), QStringLiteral("bilinmeyen istisna"));
}

TEST_F(IzlemeTest, SurumDenetimi) {
  struct Durum {
    const char* ad;
    HttpCevabi cevap;
    std::optional<QString> beklenen;
  } const durumlar[] = {
      {"daha yeni",
       {200, R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":"1.5.0"}}}}}})"},
       QStringLiteral("1.5.0")},
      {"aynı",
       {200, R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":"1.4.2"}}}}}})"},
       std::nullopt},
      {"404", {404, "{}"}, std::nullopt},
      {"500 ile yeni gövde",
       {500, R"({"fields":{"ISTEMCI":{"mapValue":{"fields":{"son":{"stringValue":"9.0.0"}}}}}})"},
       std::nullopt},
      {"bozuk", {200, R"({"fields":{"ISTEMCI":[]}})"}, std::nullopt},
      {"yanıtsız", {.sessiz = true}, std::nullopt},
  };
  // Each row needs a fresh instance, as the version check runs only once in each. The row with
  // status 500 carries a valid newer version, so the status must be judged before the body.
  for (const Durum& d : durumlar) {
    surumCevabi_ = d.cevap;
    Izleme izleme(saat_, sunucu_.ayar(), QStringLiteral("1.4.2"));
    QSignalSpy degisti(&izleme, &Izleme::yeniSurumDegisti);
    izleme.baslat();
    izleme.baslat();  // runs once per process
    EXPECT_EQ(gidenler(izleme), 1) << d.ad;
    if (d.cevap.sessiz) {
      // The clock may move only after the request has arrived; otherwise the row would test a slow
      // connection instead of a missing answer.
      ASSERT_TRUE(bekle([&] { return !sunucu_.istekler.empty(); }, kBekleMs));
      // The sum of both limits is enough to expire the answer limit. Without this step the silent
      // row would never end, because nothing else moves the clock.
      saat_.ilerle(sunucu_.ayar().baglantiMs + sunucu_.ayar().yanitMs);
    }
    ASSERT_TRUE(bitti(izleme)) << d.ad;
    EXPECT_EQ(izleme.yeniSurum(), d.beklenen) << d.ad;
    // The signal belongs to a real change: finding nothing newer must stay silent, not announce an
    // empty value.
    EXPECT_EQ(degisti.count(), d.beklenen ? 1 : 0) << d.ad;
    EXPECT_EQ(izleme.surum(), QStringLiteral("1.4.2"));
    // The silent row waits for a non-empty log, which an earlier row's request would satisfy too
    // soon.
    sunucu_.istekler.clear();
  }
}

TEST(IzlemeSurumAg, AgYokkenYeniSurumYok) {
  test::ManuelSaat saat;
  quint16 kapali = 0;
  {
    // Binds a free port chosen by the system and releases it at the end of the block, leaving an
    // address where nothing listens and the connection is refused.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    kapali = s.serverPort();
  }
  BulutAyari ayar;
  ayar.taban = QUrl(QStringLiteral("https://127.0.0.1:%1").arg(kapali));
  ayar.proje = QStringLiteral("deneme");
  Izleme izleme(saat, ayar, QStringLiteral("1.4.2"));
  izleme.baslat();
  ASSERT_TRUE(bekle([&] { return izleme.findChildren<BulutIstegi*>().isEmpty(); }, kBekleMs));
  EXPECT_FALSE(izleme.yeniSurum().has_value());
  EXPECT_EQ(izleme.surum(), QStringLiteral("1.4.2"));
  // Without a version argument the instance falls back to the version set by the build.
  EXPECT_EQ(Izleme(saat, ayar).surum(), QString::fromLatin1(yapi::kSurum));
}

TEST_F(IzlemeTest, MesajKancasiKritikMesajlariRaporlarVeOncekineIletir) {
  // Created before the instance so that it is the earlier handler, the one the hook has to pass
  // messages on to.
  test::AyiklamaYakalayici onceki;
  const auto oncekiSonlanma = std::get_terminate();
  {
    Izleme izleme(saat_, sunucu_.ayar());
    izleme.baslat();
    EXPECT_NE(std::get_terminate(), oncekiSonlanma);
    // Lets the version check finish first, so the next wait concerns only reports.
    ASSERT_TRUE(bitti(izleme));

    qWarning("yalnızca uyarı");
    qCritical("kritik durum %d", 1234567);
    qCCritical(agKategorisi) << "el sıkışma başarısız";
    // Of the three messages only the plain critical one counts: warnings are below the threshold,
    // and criticals from the TLS category are treated as network trouble.
    EXPECT_EQ(izleme.raporSayisi(), 1);
    ASSERT_TRUE(bitti(izleme));
    const auto r = raporlar();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(jsonCoz(r[0].govde.toStdString())->at("fields")["mesaj"]["stringValue"],
              "kritik durum [sayi]");
    // The earlier handler receives the original digits; scrubbing applies to the report, not to
    // the local log.
    EXPECT_TRUE(onceki.satirlar.contains(QStringLiteral("kritik durum 1234567")));
    EXPECT_TRUE(onceki.satirlar.contains(QStringLiteral("yalnızca uyarı")));

    // Only one instance holds the hooks.
    Izleme ikinci(saat_, sunucu_.ayar());
    ikinci.baslat();
    qCritical("ikinci");
    // The second instance was started as well, but the message still lands on the first, which
    // took the hooks.
    EXPECT_EQ(izleme.raporSayisi(), 2);
    EXPECT_EQ(ikinci.raporSayisi(), 0);
    ASSERT_TRUE(bitti(ikinci));
    ASSERT_TRUE(bitti(izleme));
  }
  // Taken away with the instance: the earlier handler is back.
  EXPECT_EQ(std::get_terminate(), oncekiSonlanma);
  qCritical("sonra");
  EXPECT_TRUE(onceki.satirlar.contains(QStringLiteral("sonra")));
}

// The guard passes on the callback's own result and turns an exception into false, so nothing
// escapes into the event loop. A network exception also gives false but makes no report, hence the
// single report at the end.
TEST_F(IzlemeTest, OlayKoruyucuIstisnayiRaporlar) {
  Izleme izleme(saat_, sunucu_.ayar());
  EXPECT_TRUE(izleme.olayiKoru([] { return true; }));
  EXPECT_FALSE(izleme.olayiKoru([]() -> bool { throw std::logic_error("olayda patladı"); }));
  EXPECT_FALSE(izleme.olayiKoru([]() -> bool { throw AgHatasi("zaman aşımı"); }));
  ASSERT_TRUE(bitti(izleme));
  const auto r = raporlar();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(jsonCoz(r[0].govde.toStdString())->at("fields")["mesaj"]["stringValue"],
            "std::logic_error: olayda patladı");
}

// std::terminate: the report is made before the earlier handler runs (which here
// ends the process with the number of reports in its exit code).
Izleme* olumIzleme = nullptr;

TEST(IzlemeOlumTest, SonlanmaKancasiRaporlayipOncekiniCagirir) {
  // This style runs the test binary anew for the child instead of continuing from a plain fork,
  // which matters once the process may have threads. In the child, exit code 41 is 40 plus one
  // report; 40 would mean that the earlier handler ran before a report was counted.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        test::ManuelSaat saat;
        BulutAyari ayar;
        ayar.taban = QUrl(QStringLiteral("https://127.0.0.1:9"));  // nothing is awaited
        ayar.proje = QStringLiteral("deneme");
        std::set_terminate([] { _exit(40 + (olumIzleme ? olumIzleme->raporSayisi() : 0)); });
        Izleme izleme(saat, ayar);
        olumIzleme = &izleme;
        izleme.baslat();
        try {
          throw std::runtime_error("yakalanmadı");
        } catch (...) {
          // Called inside the catch block, where the exception is still current, so a terminate
          // handler can obtain it through std::current_exception.
          std::terminate();
        }
      },
      ::testing::ExitedWithCode(41), "");
}

// A report made at a fatal end (std::terminate, qFatal) lands on disk before the process
// ends, and the next start sends it; the store's answer removes it, a network failure
// keeps it for a later start.
TEST_F(IzlemeTest, OlumculRaporDiskeVeSonrakiAcilistaGider) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The dying child runs this test again from the top: it finds the folder in its
  // environment instead of making one of its own.
  constexpr char kOrtam[] = "VEK_DENEME_BEKLEYEN_KLASORU";
  // Filled only in the parent, which alone creates the folder and removes it at the end. A child
  // that owned one would write its report where the parent never looks.
  std::optional<QTemporaryDir> tmp;
  QString klasor = qEnvironmentVariable(kOrtam);
  if (klasor.isEmpty()) {
    tmp.emplace();
    klasor = tmp->path() + QStringLiteral("/raporlar");
    // The child inherits the environment, so its run from the top takes the branch above with the
    // folder already set.
    qputenv(kOrtam, QFile::encodeName(klasor));
  }
  // The ways to die are plain function pointers, so each row can be run inside the child. Both
  // messages contain a home folder, because text written to disk must be scrubbed too.
  const struct {
    const char* ad;
    void (*olum)();
    const char* mesaj;
  } durumlar[] = {
      {"std::terminate",
       [] {
         try {
           throw std::runtime_error("yakalanmadı /home/ali 1234567");
         } catch (...) {
           std::terminate();
         }
       },
       "std::runtime_error: yakalanmadı [kullanici] [sayi]"},
      {"qFatal", [] { qFatal("ölümcül %s", "/home/veli/x"); }, "ölümcül [kullanici]/x"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_DEATH(
        {
          BulutAyari ayar;
          ayar.taban = QUrl(QStringLiteral("https://127.0.0.1:9"));  // nothing would leave
          ayar.proje = QStringLiteral("deneme");
          Izleme izleme(saat_, ayar);
          izleme.bekleyenKlasoruAyarla(klasor);
          izleme.baslat(false);
          d.olum();
        },
        "");
  }
  // Cleared so that another run of this test in the same process makes its own folder instead of
  // using a path that has been removed.
  qunsetenv(kOrtam);
  // One file from each dead child, which proves the write was complete before the process ended.
  ASSERT_EQ(QDir(klasor).entryList(QDir::Files).size(), 2);

  // Next start, store unreachable: they stay.
  {
    BulutAyari ayar = sunucu_.ayar();
    ayar.taban = QUrl(QStringLiteral("https://127.0.0.1:9"));
    Izleme izleme(saat_, ayar);
    izleme.bekleyenKlasoruAyarla(klasor);
    izleme.bekleyenleriGonder();
    ASSERT_TRUE(bitti(izleme));
    // All requests have ended, yet both files remain: a file may go only after the store has
    // answered, not when sending starts.
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files).size(), 2);
  }
  // Next start with the store: sent and gone.
  Izleme izleme(saat_, sunucu_.ayar());
  izleme.bekleyenKlasoruAyarla(klasor);
  izleme.bekleyenleriGonder();
  ASSERT_TRUE(bitti(izleme));
  QStringList mesajlar;
  for (const auto& r : raporlar())
    mesajlar << qs(jsonCoz(r.govde.toStdString())->at("fields")["mesaj"]["stringValue"]);
  // The posts may arrive in either order. Sorting by code unit puts "std::" before "ölümcül", as
  // in the expected list.
  mesajlar.sort();
  EXPECT_EQ(mesajlar, (QStringList{QString::fromUtf8(durumlar[0].mesaj),
                                   QString::fromUtf8(durumlar[1].mesaj)}));
  EXPECT_TRUE(QDir(klasor).entryList(QDir::Files).isEmpty());
}

// At most a few reports wait on disk, and a damaged one is dropped, not sent.
TEST_F(IzlemeTest, BekleyenRaporlarSinirli) {
  QTemporaryDir tmp;
  const QString klasor = tmp.path() + QStringLiteral("/raporlar");
  Izleme izleme(saat_, sunucu_.ayar());
  izleme.bekleyenKlasoruAyarla(klasor);
  // Each message is different, so repeats play no part and only the limit on waiting files can
  // hold the count down.
  for (int i = 0; i < Izleme::kEnFazlaBekleyen + 3; ++i)
    izleme.olumculHata(QStringLiteral("ölümcül %1").arg(i));
  EXPECT_EQ(QDir(klasor).entryList(QDir::Files).size(), Izleme::kEnFazlaBekleyen);
  // `olumculHata` only writes to disk; sending is left to a later start.
  EXPECT_EQ(gidenler(izleme), 0);  // nothing left from here
  QFile bozuk(klasor + QStringLiteral("/0-bozuk.json"));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  // An object cut off in the middle, as a write interrupted by the end of the process could leave
  // it.
  bozuk.write("{\"fields\":");
  bozuk.close();
  izleme.bekleyenleriGonder();
  ASSERT_TRUE(bitti(izleme));
  // Only the intact reports reach the server, while the check below finds the damaged file gone as
  // well, so it cannot come back at every start.
  EXPECT_EQ(raporlar().size(), std::size_t(Izleme::kEnFazlaBekleyen));
  EXPECT_TRUE(QDir(klasor).entryList(QDir::Files).isEmpty());
}

// Only the reports this client wrote are read: a link (to a report elsewhere), a FIFO or
// a folder among them is left where it is, and a reports folder that is itself a link is
// neither read nor written.
TEST_F(IzlemeTest, BekleyenRaporlarYalnizcaSiradanDosyalar) {
  QTemporaryDir tmp;
  const QString klasor = tmp.path() + QStringLiteral("/raporlar");
  const QString disari = tmp.path() + QStringLiteral("/disari");
  {
    // Writes a genuine report outside the folder. The link made later then leads to content that
    // would be sent if it were followed, so the refusal must come from the file's type and not
    // from bad JSON.
    Izleme yazan(saat_, sunucu_.ayar());
    yazan.bekleyenKlasoruAyarla(disari);
    yazan.olumculHata(QStringLiteral("başka yerde"));
  }
  const QStringList disaridaki = QDir(disari).entryList(QDir::Files);
  ASSERT_EQ(disaridaki.size(), 1);
  const QString disaridakiRapor = disari + u'/' + disaridaki[0];

  Izleme izleme(saat_, sunucu_.ayar());
  izleme.bekleyenKlasoruAyarla(klasor);
  izleme.olumculHata(QStringLiteral("kendi raporu"));
  ASSERT_TRUE(QFile::link(disaridakiRapor, klasor + QStringLiteral("/0-baglanti.json")));
  ASSERT_TRUE(QDir().mkpath(klasor + QStringLiteral("/0-klasor.json")));
  // Opening a FIFO for reading normally blocks until a writer appears, which would hang the
  // program at start; the guard detects that case.
  test::FifoBekcisi fifo(klasor + QStringLiteral("/0-fifo.json"));
  ASSERT_TRUE(fifo.yapildi());
  izleme.bekleyenleriGonder();
  EXPECT_FALSE(fifo.takildi()) << "the open waited for the FIFO's other end";
  ASSERT_TRUE(bitti(izleme));
  // Just the instance's own report; a followed link would make it two.
  ASSERT_EQ(raporlar().size(), 1u);
  EXPECT_TRUE(raporlar()[0].govde.contains("kendi raporu"));
  // `QDir::System` is needed for the listing to include the FIFO. The three entries left are the
  // link, the folder and the FIFO, as the instance's own report has been sent and removed.
  EXPECT_EQ(QDir(klasor).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
            3);
  // Neither sending nor cleaning up may act through the link on the file it points to.
  EXPECT_TRUE(QFileInfo::exists(disaridakiRapor));

  // The folder itself a link to the other one.
  const QString bagli = tmp.path() + QStringLiteral("/bagli");
  ASSERT_TRUE(QFile::link(disari, bagli));
  Izleme ikinci(saat_, sunucu_.ayar());
  ikinci.bekleyenKlasoruAyarla(bagli);
  ikinci.olumculHata(QStringLiteral("yazılmaz"));
  ikinci.bekleyenleriGonder();
  ASSERT_TRUE(bitti(ikinci));
  EXPECT_EQ(raporlar().size(), 1u);
  // The same single name as before: nothing was written through the linked folder and nothing in
  // it was deleted.
  EXPECT_EQ(QDir(disari).entryList(QDir::Files), disaridaki);
}

}  // namespace
}  // namespace vek
