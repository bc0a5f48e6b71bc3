// The demo cashier driven as a separate process, the way seats and integration tests use it.

#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QWebSocket>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSinir = 5000;  // upper bound of every single wait, in ms

// Runs the event loop until the condition holds or the time is up.
bool bekle(const std::function<bool()>& kosul, int ms = kSinir) {
  const QDeadlineTimer son(ms);
  // The condition is tried before the deadline, so one that already holds returns at once,
  // whatever the limit.
  while (!kosul()) {
    if (son.hasExpired()) return false;
    // qWait() runs the event loop; process output and socket frames arrive as signals, so a plain
    // sleep would never let the condition change.
    QTest::qWait(5);
  }
  return true;
}

// One kasa-sim process; announcements go to a UDP socket of the test's own.
class KasaSim {
 public:
  explicit KasaSim(const QStringList& ek = {}) {
    // Bound before the process starts, because the port the system picks here is passed on as
    // --duyuru-port.
    udp_.bind(QHostAddress(QHostAddress::LocalHost), 0);
    QStringList argumanlar{
        "--port",           "0",   "--duyuru-port",  QString::number(udp_.localPort()),
        "--duyuru-araligi", "100", "--onay-gecikme", "50"};
    // Extra options follow the defaults, so a test can name one again, as --onay-gecikme -1 does
    // after the 50 above.
    argumanlar += ek;
    QObject::connect(&surec_, &QProcess::readyReadStandardOutput,
                     [this] { cikti_ += QString::fromUtf8(surec_.readAllStandardOutput()); });
    surec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its complaints show up
    surec_.start(QStringLiteral(KASA_SIM_YOLU), argumanlar);
    // Ends when the address line has been printed or the process has stopped. In the second case,
    // or when the time runs out, adres() stays empty, which is why tests assert on it first.
    bekle([this] { return !adres().isEmpty() || surec_.state() == QProcess::NotRunning; });
  }
  ~KasaSim() {
    // A test may have ended the process itself; then there is nothing to stop.
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.terminate();
    // Asks politely for three seconds, then kills and waits once more, so that the QProcess is not
    // destroyed around a running child.
    if (!surec_.waitForFinished(3000)) {
      surec_.kill();
      surec_.waitForFinished(1000);
    }
  }

  QUrl adres() const {
    for (const QString& satir : satirlar())
      if (satir.startsWith(QLatin1String("kasa-sim: ws://"))) return QUrl(satir.mid(10).trimmed());
    return {};
  }
  QStringList satirlar() const { return cikti_.split('\n', Qt::SkipEmptyParts); }
  // Searches all output since the start, so a line printed before the call counts as well. A text
  // that an earlier step also caused would therefore prove nothing about the latest one.
  bool satirVar(const QString& parca) const {
    return bekle([&] {
      for (const QString& satir : satirlar())
        if (satir.contains(parca)) return true;
      return false;
    });
  }
  void komut(const QString& satir) { surec_.write((satir + '\n').toUtf8()); }
  QProcess& surec() { return surec_; }
  QUdpSocket& udp() { return udp_; }

 private:
  QProcess surec_;
  QUdpSocket udp_;
  QString cikti_;
};

// A seat's side of the link, keeping every message it received.
class Koltuk {
 public:
  explicit Koltuk(const QUrl& adres) {
    // The handlers are in place before open(), so neither the opening nor an early frame can be
    // missed.
    QObject::connect(&soket_, &QWebSocket::textMessageReceived, [this](const QString& metin) {
      // Parsing without exceptions turns broken text into a discarded value. It is kept in the
      // list like the rest, and tip() passes over it because it is no object.
      gelen_.push_back(Json::parse(metin.toStdString(), nullptr, false));
    });
    QObject::connect(&soket_, &QWebSocket::connected, [this] { acildi_ = true; });
    QObject::connect(&soket_, &QWebSocket::disconnected, [this] { kapandi_ = true; });
    soket_.open(adres);
    // Returns on opening, on failure or after the time limit; the caller learns which from bagli()
    // or acildi().
    bekle([this] { return acildi_ || kapandi_; });
  }

  bool bagli() const { return soket_.state() == QAbstractSocket::ConnectedState; }
  // Stays true after the link has closed, unlike bagli(), so a link that was opened and then
  // turned away can be told from one that never opened.
  bool acildi() const { return acildi_; }
  bool kapandi() const { return kapandi_; }
  QWebSocket& soket() { return soket_; }
  void gonder(const Json& mesaj) { soket_.sendTextMessage(QString::fromStdString(mesaj.dump())); }
  void ham(const QString& metin) { soket_.sendTextMessage(metin); }

  std::optional<Json> sonraki() {
    // okunan_ is the read position in gelen_: each message is handed out once, in order of
    // arrival. No new message within kSinir gives nullopt.
    if (!bekle([this] { return okunan_ < gelen_.size(); })) return std::nullopt;
    return gelen_[okunan_++];
  }
  // The next message of that kind; the ones before it are passed over.
  std::optional<Json> tip(const std::string& ad) {
    // Messages passed over are used up and cannot be asked for later, so tests must read kinds in
    // the order they arrive. The time limit starts anew for each message, not for the whole
    // search.
    while (auto mesaj = sonraki())
      if (mesaj->is_object() && mesaj->value("tip", "") == ad) return mesaj;
    return std::nullopt;
  }
  // The next state record that satisfies the condition.
  std::optional<Json> durum(const std::function<bool(const Json&)>& kosul) {
    // Records that fail the condition are used up too. To check the very next record, a test uses
    // tip("durum") or a condition that is true for all.
    while (auto kayit = tip("durum"))
      if (kosul(*kayit)) return kayit;
    return std::nullopt;
  }
  std::optional<Json> durum(const std::string& ad) {
    return durum([&](const Json& k) { return k.value("durum", "") == ad; });
  }

  // Hello with the code and waits for the greeting's record; returns the salt.
  std::string selamlas(Json ek = Json::object()) {
    Json merhaba{{"tip", "merhaba"}, {"kod", "123456"}};
    // Fields in ek can replace the code or add keys such as mk; program and protokol are set
    // afterwards and so cannot be replaced.
    merhaba.update(ek);
    merhaba["program"] = "vek";
    merhaba["protokol"] = 2;
    gonder(merhaba);
    const auto tuz = tip("tuz");
    // The salt is read before the record because reading on to the record would use it up. Waiting
    // for the record also clears the greeting away, so the next record a test reads answers its
    // own action. An empty string means the greeting did not complete.
    if (!tuz || !durum([](const Json&) { return true; })) return {};
    return tuz->value("deger", "");
  }

 private:
  QWebSocket soket_;
  std::vector<Json> gelen_;
  std::size_t okunan_ = 0;
  bool acildi_ = false;
  bool kapandi_ = false;
};

// A missing flag reads as false, so a check for false accepts both a key left out and an explicit
// false. The record must be a JSON object, or value() throws.
bool bayrak(const Json& kayit, const char* ad) { return kayit.value(ad, false) == true; }

// Lowercase hex SHA-256 of salt, colon and PIN: salt "ab" with PIN "9876" hashes the text
// "ab:9876" into 64 characters.
std::string ozet(const std::string& tuz, const std::string& pin) {
  return QCryptographicHash::hash(QByteArray::fromStdString(tuz + ":" + pin),
                                  QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

TEST(KasaSim, SelamlamaSiraliVeTekrariYalnizcaDurum) {
  KasaSim kasa({"--salon", "Test Salonu", "--cihaz", "sim", "--masa", "Koltuk 7"});
  ASSERT_FALSE(kasa.adres().isEmpty()) << kasa.satirlar().join('\n').toStdString();
  EXPECT_EQ(kasa.adres().host(), "127.0.0.1");
  EXPECT_EQ(kasa.adres().path(), "/kesu");
  Koltuk koltuk(kasa.adres());
  ASSERT_TRUE(koltuk.bagli());

  koltuk.gonder({{"tip", "merhaba"}, {"kod", "123456"}, {"cihaz", "pc-7"}, {"program", "vek"}});
  std::vector<Json> ilk;
  for (int i = 0; i < 5; ++i) {
    // Read with sonraki(), not tip(), so a message out of order or an extra one in between fails
    // the comparison below.
    auto mesaj = koltuk.sonraki();
    ASSERT_TRUE(mesaj);
    ilk.push_back(*mesaj);
  }
  std::vector<std::string> tipler;
  // Also checks that "tip" is the first key, which ordered_json can tell because it keeps the
  // order of the text. Otherwise "?" goes into the list and the comparison fails.
  for (const Json& m : ilk) tipler.push_back(m.begin().key() == "tip" ? m["tip"] : "?");
  EXPECT_EQ(tipler, (std::vector<std::string>{"tuz", "menu", "mesajlar", "kurallar", "durum"}));

  EXPECT_GE(ilk[0]["deger"].get<std::string>().size(), 16u);
  const Json& urunler = ilk[1]["urunler"];
  ASSERT_TRUE(urunler.is_array());
  EXPECT_GE(urunler.size(), 4u);
  std::set<std::string> kategoriler;
  for (const Json& urun : urunler) {
    EXPECT_TRUE(urun["id"].is_string() && urun["ad"].is_string()) << urun;
    EXPECT_TRUE(urun["fiyat"].is_number_integer() && urun["fiyat"] > 0) << urun;
    kategoriler.insert(urun["kategori"].get<std::string>());
  }
  EXPECT_EQ(kategoriler.size(), 2u);
  ASSERT_TRUE(ilk[2]["liste"].is_array());
  // Checks whatever games are listed; an empty list passes.
  for (const Json& oyun : ilk[3]["oyunlar"])
    EXPECT_TRUE(oyun.contains("id") && oyun.contains("ad") && oyun.contains("kaynak") &&
                oyun.contains("hedef"))
        << oyun;

  const Json& kayit = ilk[4];
  EXPECT_EQ(kayit["durum"], "kilitli");
  EXPECT_TRUE(bayrak(kayit, "uyeAcik"));
  EXPECT_EQ(kayit["salon"], "Test Salonu");
  // The seat called itself "pc-7" in its hello, but the record must carry the name given with
  // --cihaz.
  EXPECT_EQ(kayit["cihaz"], "sim");
  EXPECT_EQ(kayit["masa"], "Koltuk 7");

  // A repeated hello is answered with the record alone.
  koltuk.gonder({{"tip", "merhaba"}, {"kod", "123456"}});
  // The very next message is taken, so a second salt or menu before the record would fail here.
  const auto tekrar = koltuk.sonraki();
  ASSERT_TRUE(tekrar);
  EXPECT_EQ((*tekrar)["tip"], "durum");
  EXPECT_EQ((*tekrar)["durum"], "kilitli");

  // The traffic is echoed for whoever drives the program.
  EXPECT_TRUE(
      kasa.satirVar(QStringLiteral(R"(<< {"tip":"merhaba","kod":"123456","cihaz":"pc-7")")));
  // Matches the start of the frame: "<<" marks what came from the seat, ">>" what went to it. The
  // order of the first keys is therefore part of the check.
  EXPECT_TRUE(kasa.satirVar(QStringLiteral(R"(>> {"tip":"durum","durum":"kilitli")")));
}

TEST(KasaSim, EslesmeVeYol) {
  KasaSim kasa({"--kod", "654321"});
  ASSERT_FALSE(kasa.adres().isEmpty());

  {  // A wrong code is refused, the link stays, and the right code then greets.
    Koltuk koltuk(kasa.adres());
    koltuk.gonder({{"tip", "merhaba"}, {"kod", "123456"}});
    const auto hata = koltuk.sonraki();
    ASSERT_TRUE(hata);
    EXPECT_EQ(*hata, (Json{{"tip", "hata"}, {"mesaj", "Eşleştirme kodu yanlış."}}));
    // Runs the event loop for a moment, so that a close sent after the error would have arrived
    // before the link is checked.
    QTest::qWait(100);
    EXPECT_TRUE(koltuk.bagli());
    koltuk.gonder({{"tip", "merhaba"}, {"kod", "654321"}});
    const auto tuz = koltuk.sonraki();
    ASSERT_TRUE(tuz);
    EXPECT_EQ((*tuz)["tip"], "tuz");
  }
  {  // A seat paired by rental key carries no code.
    Koltuk koltuk(kasa.adres());
    koltuk.gonder({{"tip", "merhaba"}, {"kira", "K-1"}, {"anahtar", "abc"}});
    const auto tuz = koltuk.sonraki();
    ASSERT_TRUE(tuz);
    EXPECT_EQ((*tuz)["tip"], "tuz");
  }
  {  // Only /kesu is served.
    // A copy of the address with another path, so host and port stay right and the path alone is
    // wrong.
    QUrl baska = kasa.adres();
    baska.setPath(QStringLiteral("/baska"));
    Koltuk koltuk(baska);
    // The refusal comes after the WebSocket handshake: the link opens first and is then closed
    // with the policy code. The constructor may return at the opening, so the close needs a wait
    // of its own.
    EXPECT_TRUE(koltuk.acildi());
    ASSERT_TRUE(bekle([&] { return koltuk.kapandi(); }));
    EXPECT_EQ(koltuk.soket().closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
  }
}

TEST(KasaSim, DuyuruYerelPortaGelir) {
  KasaSim kasa({"--salon", "Duyuru Salonu"});
  ASSERT_FALSE(kasa.adres().isEmpty());
  // The helper's options direct announcements to this socket every 100 ms, so one is due well
  // within the limit.
  ASSERT_TRUE(bekle([&] { return kasa.udp().hasPendingDatagrams(); }));
  const QNetworkDatagram datagram = kasa.udp().receiveDatagram();
  EXPECT_EQ(datagram.senderAddress(), QHostAddress(QHostAddress::LocalHost));
  const Json duyuru = Json::parse(datagram.data().toStdString(), nullptr, false);
  ASSERT_TRUE(duyuru.is_object()) << datagram.data().toStdString();
  EXPECT_EQ(duyuru["tarvento"], 1);
  EXPECT_EQ(duyuru["salon"], "Duyuru Salonu");
}

TEST(KasaSim, SureTalebiOnaylanir) {
  struct Durum {
    // JSON rather than int, because null is a request of its own here: time without a limit.
    Json dakika;
    bool sureli;
  };
  for (const Durum& d : {Durum{30, true}, Durum{nullptr, false}}) {
    SCOPED_TRACE(d.dakika.dump());
    // A new process for each case, so the second starts from a locked seat instead of the session
    // the first one opened.
    KasaSim kasa;
    Koltuk koltuk(kasa.adres());
    ASSERT_FALSE(koltuk.selamlas().empty());

    koltuk.gonder({{"tip", "talep"}, {"dakika", d.dakika}});
    // The first record after the request must still be locked. Approval follows 50 ms later, by
    // the delay set in KasaSim, and comes as a separate record.
    const auto bekliyor = koltuk.tip("durum");
    ASSERT_TRUE(bekliyor);
    EXPECT_EQ((*bekliyor)["durum"], "kilitli");
    EXPECT_TRUE(bayrak(*bekliyor, "talep"));

    const auto acik = koltuk.durum("acik");
    ASSERT_TRUE(acik);
    EXPECT_FALSE(bayrak(*acik, "talep"));
    EXPECT_EQ(bayrak(*acik, "sureli"), d.sureli);
    EXPECT_TRUE((*acik)["gecen"].is_number_integer());
    EXPECT_TRUE((*acik)["toplam"].is_number_integer());
    EXPECT_EQ((*acik)["uyariDk"], 5);
    if (d.sureli) {
      // 30 minutes are 1800 seconds; 1798 to 1800 is accepted, since a second or two may pass
      // before the record is made.
      EXPECT_LE((*acik)["kalan"].get<int>(), 30 * 60);
      EXPECT_GE((*acik)["kalan"].get<int>(), 30 * 60 - 2);
    } else {
      // An unlimited session leaves the key out altogether; a 0 would read as time used up.
      EXPECT_FALSE(acik->contains("kalan"));
    }
  }
}

TEST(KasaSim, YetkiliOzetiBuBaglantininTuzuylaDenetlenir) {
  KasaSim kasa({"--pin", "9876"});
  Koltuk koltuk(kasa.adres());
  // A second link open at the same time, there to supply a valid salt that belongs to someone
  // else.
  Koltuk baska(kasa.adres());
  const std::string tuz = koltuk.selamlas();
  const std::string baskaTuz = baska.selamlas();
  ASSERT_FALSE(tuz.empty());
  ASSERT_NE(tuz, baskaTuz);

  struct Deneme {
    const char* ad;
    Json anahtarlar;
    bool ok;
  };
  // The third case has the right PIN under the other link's salt, so the salt alone must make it
  // fail. The last sends neither key and must be answered like a wrong password.
  const Deneme denemeler[] = {
      {"doğru özet", {{"ozet", ozet(tuz, "9876")}}, true},
      {"yanlış PIN", {{"ozet", ozet(tuz, "1234")}}, false},
      {"başka bağlantının tuzu", {{"ozet", ozet(baskaTuz, "9876")}}, false},
      {"açık şifre", {{"sifre", "9876"}}, true},
      {"yanlış açık şifre", {{"sifre", "0000"}}, false},
      {"ne özet ne şifre", Json::object(), false},
  };
  for (const Deneme& d : denemeler) {
    SCOPED_TRACE(d.ad);
    Json istek{{"tip", "yetkili"}, {"islem", "ayar"}};
    istek.update(d.anahtarlar);
    koltuk.gonder(istek);
    const auto sonuc = koltuk.tip("yetkiliSonuc");
    ASSERT_TRUE(sonuc);
    // Whole messages are compared, so a success that also carried a text would fail. ordered_json
    // compares the order of the keys as well.
    if (d.ok)
      EXPECT_EQ(*sonuc, (Json{{"tip", "yetkiliSonuc"}, {"ok", true}}));
    else
      EXPECT_EQ(*sonuc, (Json{{"tip", "yetkiliSonuc"}, {"ok", false}, {"mesaj", "Şifre yanlış."}}));
  }
}

TEST(KasaSim, KonsolOturumuSurer) {
  KasaSim kasa({"--kapanis-gecikme", "100"});
  Koltuk koltuk(kasa.adres());
  ASSERT_FALSE(koltuk.selamlas().empty());

  kasa.komut(QStringLiteral("ac 30"));
  ASSERT_TRUE(koltuk.durum("acik"));

  // Time used up: still open with nothing left, then closed with the account kept.
  kasa.komut(QStringLiteral("kalan 1"));
  // The default of -1 keeps a record without the key from matching, here and in the check for 0
  // below.
  const auto son = koltuk.durum([](const Json& k) { return k.value("kalan", -1) == 1; });
  ASSERT_TRUE(son);
  EXPECT_EQ((*son)["durum"], "acik");
  const auto doldu = koltuk.durum([](const Json& k) { return k.value("kalan", -1) == 0; });
  ASSERT_TRUE(doldu);
  EXPECT_EQ((*doldu)["durum"], "acik");
  // Takes the first record that is no longer open and checks its name afterwards, so a jump
  // straight to "kilitli" would be noticed.
  const auto bitti = koltuk.durum([](const Json& k) { return k.value("durum", "") != "acik"; });
  ASSERT_TRUE(bitti);
  EXPECT_EQ((*bitti)["durum"], "bitti");
  EXPECT_GE((*bitti)["gecen"].get<int>(), 1);
  EXPECT_TRUE((*bitti)["toplam"].is_number_integer());

  kasa.komut(QStringLiteral("kilitle"));
  // Accepts any record, so the one right after the closed one must already be the locked one, with
  // the elapsed time gone.
  const auto kilitli = koltuk.durum([](const Json&) { return true; });
  ASSERT_TRUE(kilitli);
  EXPECT_EQ((*kilitli)["durum"], "kilitli");
  EXPECT_FALSE(kilitli->contains("gecen"));

  // Pause, resume and close, each as its own record; a seat number picks the seat.
  kasa.komut(QStringLiteral("ac 1"));
  ASSERT_TRUE(koltuk.durum("acik"));
  kasa.komut(QStringLiteral("duraklat"));
  ASSERT_TRUE(koltuk.durum("duraklatildi"));
  kasa.komut(QStringLiteral("devam 1"));
  ASSERT_TRUE(koltuk.durum("acik"));
  // The seat can be named as "1" or "#1"; the commands without a number reach the one connected
  // seat.
  kasa.komut(QStringLiteral("kapat #1"));
  ASSERT_TRUE(koltuk.durum("bitti"));
  kasa.komut(QStringLiteral("kapat 2"));
  // With a single seat connected, number 2 does not exist. The answer is a console line, not a
  // message to a seat.
  EXPECT_TRUE(kasa.satirVar(QStringLiteral("no seat 2")));

  // A cashier message counts as unread until the seat reads it.
  kasa.komut(QStringLiteral("mesaj Çayınız geliyor"));
  const auto mesajlar = koltuk.tip("mesajlar");
  ASSERT_TRUE(mesajlar);
  EXPECT_EQ((*mesajlar)["liste"].back(), (Json{{"metin", "Çayınız geliyor"}, {"kasadan", true}}));
  // The list comes first and the record with the new count after it; reading them the other way
  // round would pass over the list.
  const auto okunmamis = koltuk.tip("durum");
  ASSERT_TRUE(okunmamis);
  EXPECT_EQ((*okunmamis)["okunmamis"], 1);
  koltuk.gonder({{"tip", "mesajOkundu"}});
  const auto okundu = koltuk.tip("durum");
  ASSERT_TRUE(okundu);
  // The default of 0 accepts a record that drops the count once everything is read.
  EXPECT_EQ(okundu->value("okunmamis", 0), 0);

  kasa.komut(QStringLiteral("bakim 20"));
  const auto bakim = koltuk.tip("bakim");
  ASSERT_TRUE(bakim);
  EXPECT_EQ(*bakim, (Json{{"tip", "bakim"}, {"dakika", 20}}));
}

TEST(KasaSim, KoltukIstekleriKaydaYansir) {
  // The negative delay turns automatic approval off, so no "acik" record can arrive between a
  // request and its withdrawal.
  KasaSim kasa({"--onay-gecikme", "-1"});
  Koltuk koltuk(kasa.adres());
  // Greets by hand because selamlas() would pass over the menu, whose ids and prices the order
  // below needs.
  koltuk.gonder({{"tip", "merhaba"}, {"kod", "123456"}});
  const auto menu = koltuk.tip("menu");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(koltuk.durum("kilitli"));

  // Without automatic approval a request stays pending until withdrawn.
  koltuk.gonder({{"tip", "talep"}, {"dakika", 60}});
  auto kayit = koltuk.tip("durum");
  ASSERT_TRUE(kayit);
  EXPECT_TRUE(bayrak(*kayit, "talep"));
  koltuk.gonder({{"tip", "talepIptal"}});
  kayit = koltuk.tip("durum");
  ASSERT_TRUE(kayit);
  EXPECT_FALSE(bayrak(*kayit, "talep"));
  EXPECT_EQ((*kayit)["durum"], "kilitli");

  // Without a number the session has no time limit, so it cannot run out during the steps below.
  kasa.komut(QStringLiteral("ac"));
  ASSERT_TRUE(koltuk.durum("acik"));

  struct Adim {
    const char* tip;
    const char* bayrak;
    bool deger;
  };
  const Adim adimlar[] = {
      {"cagri", "cagri", true},
      {"cagriIptal", "cagri", false},
      {"molaTalep", "molaTalep", true},
      {"molaIptal", "molaTalep", false},
      {"ekSureTalep", "ekSureTalep", true},
      {"ekSureIptal", "ekSureTalep", false},
      {"devamTalep", "devamTalep", true},
      {"devamIptal", "devamTalep", false},
  };
  // The steps come in pairs, raise then withdraw, so each pair leaves its flag clear. The state
  // must stay open throughout: none of these requests changes the session by itself.
  for (const Adim& a : adimlar) {
    SCOPED_TRACE(a.tip);
    koltuk.gonder({{"tip", a.tip}});
    kayit = koltuk.tip("durum");
    ASSERT_TRUE(kayit);
    EXPECT_EQ(bayrak(*kayit, a.bayrak), a.deger);
    EXPECT_EQ((*kayit)["durum"], "acik");
  }

  // An order is priced from the menu the cashier sent.
  const Json& urunler = (*menu)["urunler"];
  // The pairs of text and number become one JSON object of id to quantity. The last id is not on
  // the menu and must add nothing to the price.
  const Json kalemler{{urunler[0]["id"].get<std::string>(), 2},
                      {urunler[1]["id"].get<std::string>(), 1},
                      {"yok-boyle-urun", 3}};
  // Two of the first product and one of the second: at prices of 100 and 50 that would be 250.
  const std::int64_t beklenen =
      2 * urunler[0]["fiyat"].get<std::int64_t>() + urunler[1]["fiyat"].get<std::int64_t>();
  koltuk.gonder({{"tip", "siparis"}, {"kalemler", kalemler}});
  kayit = koltuk.tip("durum");
  ASSERT_TRUE(kayit);
  EXPECT_EQ((*kayit)["siparisTutari"], beklenen);
  EXPECT_EQ((*kayit)["siparisBekliyor"], 1);
  // At least, not equal: the total may hold a charge for time besides the order.
  EXPECT_GE((*kayit)["toplam"].get<std::int64_t>(), beklenen);

  koltuk.gonder({{"tip", "uyeGiris"}, {"uyeNo", "1001"}, {"sifre", "yanlis"}});
  auto uye = koltuk.tip("uyeSonuc");
  ASSERT_TRUE(uye);
  // The whole answer is compared, so a failed sign-in must not reveal whether the number or the
  // password was wrong.
  EXPECT_EQ(
      *uye,
      (Json{{"tip", "uyeSonuc"}, {"ok", false}, {"mesaj", "Üye numarası veya şifre yanlış."}}));
  koltuk.gonder({{"tip", "uyeGiris"}, {"uyeNo", "1001"}, {"sifre", "1234"}});
  uye = koltuk.tip("uyeSonuc");
  ASSERT_TRUE(uye);
  EXPECT_EQ(*uye, (Json{{"tip", "uyeSonuc"}, {"ok", true}}));
  kayit = koltuk.tip("durum");
  ASSERT_TRUE(kayit);
  EXPECT_EQ((*kayit)["uye"], "Demo Üye");
  EXPECT_EQ((*kayit)["bakiye"], 5000);

  koltuk.gonder({{"tip", "mesaj"}, {"metin", "Hesabı kasada ödeyeceğim."}});
  const auto mesajlar = koltuk.tip("mesajlar");
  ASSERT_TRUE(mesajlar);
  EXPECT_EQ((*mesajlar)["liste"].back(),
            (Json{{"metin", "Hesabı kasada ödeyeceğim."}, {"kasadan", false}}));
}

TEST(KasaSim, BozukGirdiSunucuyuDusurmez) {
  KasaSim kasa;
  Koltuk koltuk(kasa.adres());
  // Nothing counts before an accepted hello.
  koltuk.gonder({{"tip", "cagri"}});
  // Broken JSON, JSON that is no object, an empty frame, and objects whose kind is missing,
  // unknown or not text.
  for (const char* bozuk :
       {"{{", "[1,2]", "\"merhaba\"", "", R"({"tip":5})", R"({"tip":"yok"})", R"({"kod":1})"})
    koltuk.ham(QString::fromUtf8(bozuk));
  // A binary frame, where the protocol uses text, must not end the link either.
  koltuk.soket().sendBinaryMessage(QByteArray(100, '\xff'));
  koltuk.gonder({{"tip", "merhaba"}, {"kod", "123456"}});
  const auto ilk = koltuk.tip("durum");
  ASSERT_TRUE(ilk);
  // The call sent before the hello must not have been remembered and turn up in the first record.
  EXPECT_FALSE(bayrak(*ilk, "cagri"));

  // These parse as JSON and name known kinds, but their values have the wrong type, so they get as
  // far as the handling of each kind.
  for (const char* bozuk :
       {R"({"tip":"talep","dakika":"30"})", R"({"tip":"talep","dakika":30.5})",
        R"({"tip":"siparis","kalemler":[1,2]})", R"({"tip":"siparis","kalemler":{"cay":"iki"}})",
        R"({"tip":"uyeGiris","uyeNo":null,"sifre":{"a":1}})",
        R"({"tip":"yetkili","ozet":12,"sifre":[1]})", R"({"tip":"mesaj","metin":null})",
        R"({"tip":"ekran","jpg":7})"})
    koltuk.ham(QString::fromUtf8(bozuk));

  // A valid request as a marker: frames on one link arrive in order, so when its record shows up,
  // the broken ones before it have been dealt with.
  koltuk.gonder({{"tip", "cagri"}});
  const auto kayit = koltuk.durum([](const Json& k) { return bayrak(k, "cagri"); });
  ASSERT_TRUE(kayit);
  EXPECT_EQ((*kayit)["durum"], "kilitli");
  // Neither "30" as text nor 30.5 may pass for a number of minutes.
  EXPECT_FALSE(bayrak(*kayit, "talep"));
  EXPECT_EQ(kasa.surec().state(), QProcess::Running);
}

// The host operations from the console: the games list, screen frames kept as files,
// power commands.
TEST(KasaSim, OyunlarEkranVeGucKomutlari) {
  QTemporaryDir klasor;
  KasaSim kasa({"--ekran-klasoru", klasor.path()});
  Koltuk koltuk(kasa.adres());
  ASSERT_FALSE(koltuk.selamlas().empty());

  // The 5 is no game, yet the list is passed on as typed and counted as two entries.
  kasa.komut(R"(oyunlar [{"id":"o1","ad":"Oyun","kaynak":"yerel","hedef":"/a b/c"},5])");
  auto kurallar = koltuk.tip("kurallar");
  ASSERT_TRUE(kurallar);
  EXPECT_EQ((*kurallar)["oyunlar"].dump(),
            R"([{"id":"o1","ad":"Oyun","kaynak":"yerel","hedef":"/a b/c"},5])");
  EXPECT_TRUE(kasa.satirVar("games list: 2 game(s)"));
  // Valid JSON but no array, so it is answered with the usage line.
  kasa.komut("oyunlar {\"id\":1}");
  EXPECT_TRUE(kasa.satirVar("usage: oyunlar"));
  kasa.komut("oyunlar demo");
  kurallar = koltuk.tip("kurallar");
  ASSERT_TRUE(kurallar);
  bool xeyes = false;
  // |= keeps an earlier hit, so the entry may stand anywhere in the list.
  for (const Json& o : (*kurallar)["oyunlar"]) xeyes |= o.value("hedef", "") == "/usr/bin/xeyes";
  EXPECT_TRUE(xeyes);

  kasa.komut("ekran kucuk");
  ASSERT_TRUE(koltuk.tip("ekranIste"));
  QImage resim(40, 30, QImage::Format_RGB32);
  resim.fill(Qt::red);
  QByteArray jpg;
  // The JPEG is encoded into memory, so the file the process saves can be compared with the same
  // bytes.
  QBuffer tampon(&jpg);
  tampon.open(QIODevice::WriteOnly);
  ASSERT_TRUE(resim.save(&tampon, "JPEG"));
  koltuk.gonder({{"tip", "ekran"}, {"jpg", jpg.toBase64().toStdString()}, {"kucuk", true}});
  const QString dosya = klasor.path() + "/seat-1-1.jpg";
  // The size in the line is that of the base64 text, not of the picture: 600 bytes of JPEG would
  // be reported as 800. Waiting for the line also makes sure the file is there before it is
  // opened.
  EXPECT_TRUE(kasa.satirVar("seat 1: screen frame, " + QString::number(jpg.toBase64().size()) +
                            " bytes (small), 40x30 JPEG, saved to " + dosya));
  QFile kaydedilen(dosya);
  ASSERT_TRUE(kaydedilen.open(QIODevice::ReadOnly));
  EXPECT_EQ(kaydedilen.readAll(), jpg);
  // Text that is not base64 gets a complaint on the console.
  koltuk.gonder({{"tip", "ekran"}, {"jpg", "!!bu değil"}, {"kucuk", false}});
  EXPECT_TRUE(kasa.satirVar("bytes, not a base64 JPEG"));

  kasa.komut("guc yenidenBaslat");
  const auto guc = koltuk.tip("guc");
  ASSERT_TRUE(guc);
  // Compared as text, so the order of the keys counts and no further key may appear.
  EXPECT_EQ(guc->dump(), R"({"tip":"guc","islem":"yenidenBaslat"})");
  kasa.komut("guc uyu");
  EXPECT_TRUE(kasa.satirVar("usage: guc kapat|yenidenBaslat"));
}

TEST(KasaSim, KendiniTanitanKoltukOturumunaGeriDoner) {
  KasaSim kasa;
  {
    Koltuk koltuk(kasa.adres());
    // The mk value is what identifies this seat again when it returns on a new link.
    ASSERT_FALSE(koltuk.selamlas({{"mk", "0123456789abcdef0123456789abcdef"}}).empty());
    kasa.komut(QStringLiteral("ac 45"));
    ASSERT_TRUE(koltuk.durum("acik"));
    kasa.komut(QStringLiteral("koptur"));
    // The drop is waited for, so that the second link is opened after the first has gone.
    ASSERT_TRUE(bekle([&] { return koltuk.kapandi(); }));
  }
  Koltuk ayni(kasa.adres());
  ayni.gonder({{"tip", "merhaba"}, {"kod", "123456"}, {"mk", "0123456789abcdef0123456789abcdef"}});
  // The first record of the new link must already show the session; one that started locked and
  // opened later would fail.
  const auto geri = ayni.tip("durum");
  ASSERT_TRUE(geri);
  EXPECT_EQ((*geri)["durum"], "acik");
  EXPECT_TRUE(bayrak(*geri, "sureli"));

  Koltuk yeni(kasa.adres());
  // No mk this time: such a seat gets a locked record of its own, although the other seat's
  // session is still open.
  yeni.gonder({{"tip", "merhaba"}, {"kod", "123456"}});
  const auto bos = yeni.tip("durum");
  ASSERT_TRUE(bos);
  EXPECT_EQ((*bos)["durum"], "kilitli");
}

TEST(KasaSim, KonsolKapanincaSurerSinyalleTemizBiter) {
  KasaSim kasa;
  ASSERT_FALSE(kasa.adres().isEmpty());
  // The process sees the end of its standard input, as when it is started without a console. It
  // must go on serving seats.
  kasa.surec().closeWriteChannel();
  // Leaves time for a process that would quit at the end of input to do so before the seat
  // connects.
  QTest::qWait(100);
  Koltuk koltuk(kasa.adres());
  EXPECT_FALSE(koltuk.selamlas().empty());

  kasa.surec().terminate();
  ASSERT_TRUE(kasa.surec().waitForFinished(kSinir));
  // terminate() sends SIGTERM on Unix. A process that died of the signal would be reported as
  // CrashExit, so this shows that it handled the signal and left in its own way.
  EXPECT_EQ(kasa.surec().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kasa.surec().exitCode(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the tests run: sockets, QProcess and the waiting in bekle() need its event
  // loop.
  QCoreApplication uygulama(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
