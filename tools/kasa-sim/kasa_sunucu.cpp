#include "kasa_sunucu.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kasa {

namespace {

constexpr std::size_t kEnCokBaglanti = 32;
constexpr std::size_t kEnCokMasa = 64;
// Full-size screen frames are the largest thing a seat sends.
constexpr quint64 kEnBuyukCerceve = 8 * 1024 * 1024;
constexpr int kTazelemeMs = 60'000;
constexpr int kKilideDonusMs = 60'000;
constexpr std::size_t kGecmisSiniri = 50;
constexpr qsizetype kMetinSiniri = 1000;
constexpr qsizetype kYankiSiniri = 16'000;
constexpr std::size_t kKimlikSiniri = 200;

const char* const kDemoUyeNo = "1001";
const char* const kDemoUyeSifre = "1234";
const char* const kVarsayilanDuyuru =
    "Hoş geldiniz! Siparişlerinizi masanızdan verebilirsiniz. Süreniz bitmeden 5 dakika "
    "önce uyarılırsınız.";

// Seat requests that are only noted; staff answer them by command.
struct Istek {
  const char* tip;
  const char* bayrak;
  bool deger;
  const char* red;  // refusal flag cleared by a new request
};
constexpr Istek kIstekler[] = {
    {"cagri", "cagri", true, nullptr},
    {"cagriIptal", "cagri", false, nullptr},
    {"molaTalep", "molaTalep", true, "molaRed"},
    {"molaIptal", "molaTalep", false, nullptr},
    {"ekSureTalep", "ekSureTalep", true, "ekSureRed"},
    {"ekSureIptal", "ekSureTalep", false, nullptr},
    {"devamTalep", "devamTalep", true, "devamRed"},
    {"devamIptal", "devamTalep", false, nullptr},
};

void yaz(const QString& satir) {
  QByteArray b = satir.toUtf8();
  b.append('\n');
  std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
  std::fflush(stdout);
}

std::string jsonMetni(const Json& deger) {
  return deger.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Text form: strings as they are, other values as JSON text, absent or null as "".
std::string metinBicimi(const Json& nesne, const char* anahtar) {
  const auto it = nesne.find(anahtar);
  if (it == nesne.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  return jsonMetni(*it);
}

// Only a JSON string counts.
std::string metinIse(const Json& nesne, const char* anahtar) {
  const auto it = nesne.find(anahtar);
  return it != nesne.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A whole number (30, not 30.0 or "30").
std::optional<std::int64_t> tamSayi(const Json& deger) {
  if (deger.is_number_unsigned()) {
    const auto u = deger.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (deger.is_number_integer()) return deger.get<std::int64_t>();
  return std::nullopt;
}

std::optional<int> sayiOku(const QString& metin, int enAz, int enCok) {
  bool ok = false;
  const int n = metin.toInt(&ok);
  if (!ok || n < enAz || n > enCok) return std::nullopt;
  return n;
}

const Json& menu() {
  static const Json urunler = [] {
    const auto urun = [](const char* id, const char* ad, int fiyat, const char* kategori) {
      return Json{{"id", id}, {"ad", ad}, {"fiyat", fiyat}, {"kategori", kategori}};
    };
    return Json::array({urun("cay", "Çay", 2000, "İçecek"), urun("kola", "Kola", 4500, "İçecek"),
                        urun("su", "Su", 1500, "İçecek"),
                        urun("tost", "Kaşarlı tost", 9000, "Yiyecek"),
                        urun("cips", "Cips", 3500, "Yiyecek")});
  }();
  return urunler;
}

Json demoOyunlari() {
  const auto oyun = [](const char* id, const char* ad, const char* kategori, const char* kaynak,
                       const char* hedef) {
    return Json{
        {"id", id}, {"ad", ad}, {"kategori", kategori}, {"kaynak", kaynak}, {"hedef", hedef}};
  };
  return Json::array(
      {oyun("cs2", "Counter-Strike 2", "Aksiyon", "steam", "730"),
       oyun("dota2", "Dota 2", "Strateji", "steam", "570"),
       oyun("fortnite", "Fortnite", "Aksiyon", "epic", "Fortnite"),
       oyun("mayin", "Mayın Tarlası", "Bulmaca", "yerel", "/usr/games/gnome-mines"),
       // On every Debian desktop with x11-apps: a local program the demo can really start.
       oyun("xeyes", "Gözler (xeyes)", "Masaüstü", "yerel", "/usr/bin/xeyes")});
}

// Width and height from a JPEG's frame header; none when it is not a JPEG.
std::optional<std::pair<int, int>> jpegBoyu(const QByteArray& v) {
  const auto b = [&v](qsizetype i) { return static_cast<unsigned char>(v[i]); };
  if (v.size() < 4 || b(0) != 0xFF || b(1) != 0xD8) return std::nullopt;
  qsizetype i = 2;
  while (i + 4 <= v.size()) {
    if (b(i) != 0xFF) return std::nullopt;
    const unsigned char isaret = b(i + 1);
    if (isaret == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    const int uzunluk = b(i + 2) << 8 | b(i + 3);
    const bool cerceve =
        isaret >= 0xC0 && isaret <= 0xCF && isaret != 0xC4 && isaret != 0xC8 && isaret != 0xCC;
    if (cerceve && i + 9 <= v.size())
      return std::pair{b(i + 7) << 8 | b(i + 8), b(i + 5) << 8 | b(i + 6)};
    if (uzunluk < 2) return std::nullopt;
    i += 2 + uzunluk;
  }
  return std::nullopt;
}

std::string yeniTuz() {
  QByteArray bayt(16, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bayt.data()), bayt.size() / 4);
  return bayt.toHex().toStdString();
}

}  // namespace

struct KasaSunucu::Masa {
  int no = 0;
  std::string kimlik;           // "" = cannot be recognised again once its link drops
  QWebSocket* soket = nullptr;  // the greeted link, none while the seat is away
  QString adres;
  Oturum oturum;
  Json mesajlar =
      Json::array({Json{{"metin", "Hoş geldiniz! İyi eğlenceler."}, {"kasadan", true}}});
  QTimer onay;     // approves a time request
  QTimer bitis;    // the time of a timed session runs out
  QTimer kapanis;  // closes a used-up session
  QTimer kilit;    // a finished session goes back to idle
  QTimer tazele;   // refresh while open
};

KasaSunucu::KasaSunucu(Ayarlar ayar, QObject* ust)
    : QObject(ust),
      ayar_(std::move(ayar)),
      kod_(ayar_.kod),
      duyuru_(kVarsayilanDuyuru),
      oyunlar_(demoOyunlari()),
      sunucu_(QStringLiteral("kasa-sim"), QWebSocketServer::NonSecureMode) {
  saat_.start();
  sunucu_.setHandshakeTimeout(5000);
  sunucu_.setMaxPendingConnections(static_cast<int>(kEnCokBaglanti));
  connect(&sunucu_, &QWebSocketServer::newConnection, this, &KasaSunucu::yeniBaglanti);
  ilanZamanlayici_.setInterval(std::max(100, ayar_.ilanAraligi));
  connect(&ilanZamanlayici_, &QTimer::timeout, this, &KasaSunucu::ilanEt);
}

KasaSunucu::~KasaSunucu() {
  for (auto& [soket, baglanti] : baglantilar_) soket->disconnect(this);
  kapat();
}

bool KasaSunucu::baslat(QString* hata) {
  if (!sunucu_.listen(QHostAddress(QHostAddress::LocalHost), ayar_.port)) {
    if (hata) *hata = sunucu_.errorString();
    return false;
  }
  yaz(QStringLiteral("kasa-sim: ws://127.0.0.1:%1/kesu").arg(sunucu_.serverPort()));
  if (ayar_.ilanPortu != 0) {
    ilanSoketi_.bind(QHostAddress(QHostAddress::LocalHost), 0);
    ilanEt();
    ilanZamanlayici_.start();
    yaz(QStringLiteral("announcing to udp 127.0.0.1:%1 every %2 ms")
            .arg(ayar_.ilanPortu)
            .arg(ilanZamanlayici_.interval()));
  }
  return true;
}

quint16 KasaSunucu::port() const { return sunucu_.serverPort(); }

void KasaSunucu::kapat() {
  ilanZamanlayici_.stop();
  sunucu_.close();
  for (auto& [soket, baglanti] : baglantilar_)
    soket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("Kasa kapanıyor."));
}

KayitAyari KasaSunucu::kayitAyari() const {
  return KayitAyari{ayar_.salon.toStdString(), ayar_.cihaz.toStdString(), ayar_.masa.toStdString(),
                    ayar_.uyariDk, ayar_.tarife};
}

QString KasaSunucu::masaAdi(const Masa& masa) const {
  return QStringLiteral("seat %1").arg(masa.no);
}

void KasaSunucu::ilanEt() {
  Json ilan;
  ilan["tarvento"] = 1;
  ilan["salon"] = ayar_.salon.toStdString();
  const std::string metin = jsonMetni(ilan);
  // Loopback only: a demo cashier must never reach the seats of a real salon.
  ilanSoketi_.writeDatagram(metin.data(), static_cast<qint64>(metin.size()),
                            QHostAddress(QHostAddress::LocalHost), ayar_.ilanPortu);
}

void KasaSunucu::yeniBaglanti() {
  while (QWebSocket* soket = sunucu_.nextPendingConnection()) {
    soket->setParent(this);  // the caller owns it; this way none outlives the cashier
    const QString adres =
        QStringLiteral("%1:%2").arg(soket->peerAddress().toString()).arg(soket->peerPort());
    QString red;
    if (soket->requestUrl().path() != QLatin1String("/kesu"))
      red = QStringLiteral("Bilinmeyen yol.");
    else if (baglantilar_.size() >= kEnCokBaglanti)
      red = QStringLiteral("Çok fazla bağlantı.");
    if (soket->state() != QAbstractSocket::ConnectedState) {
      soket->deleteLater();
      continue;
    }
    if (!red.isEmpty()) {
      yaz(QStringLiteral("refused %1 (%2): %3").arg(adres, soket->requestUrl().path(), red));
      connect(soket, &QWebSocket::disconnected, soket, &QObject::deleteLater);
      // A peer that never answers the close must not keep the socket forever.
      auto* sure = new QTimer(soket);
      connect(sure, &QTimer::timeout, soket, &QObject::deleteLater);
      sure->start(2000);
      soket->close(QWebSocketProtocol::CloseCodePolicyViolated, red);
      continue;
    }
    soket->setMaxAllowedIncomingFrameSize(kEnBuyukCerceve);
    soket->setMaxAllowedIncomingMessageSize(kEnBuyukCerceve);
    baglantilar_[soket] = Baglanti{soket, adres, {}, nullptr};
    connect(soket, &QWebSocket::textMessageReceived, this,
            [this, soket](const QString& metin) { alindi(soket, metin); });
    connect(soket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& veri) {
      if (!ayar_.sessiz)
        yaz(QStringLiteral("<< ! binary frame of %1 bytes ignored").arg(veri.size()));
    });
    // Queued: a link may end while one of its own frames is being handled.
    connect(
        soket, &QWebSocket::disconnected, this, [this, soket] { koptu(soket); },
        Qt::QueuedConnection);
    yaz(QStringLiteral("link from %1").arg(adres));
  }
}

void KasaSunucu::koptu(QWebSocket* soket) {
  const auto it = baglantilar_.find(soket);
  if (it == baglantilar_.end()) return;
  Masa* masa = it->second.masa;
  const QString adres = it->second.adres;
  baglantilar_.erase(it);
  const QString neden =
      QStringLiteral("code %1 %2").arg(soket->closeCode()).arg(soket->closeReason());
  soket->deleteLater();
  if (!masa) {
    yaz(QStringLiteral("link %1 closed (%2)").arg(adres, neden.trimmed()));
    return;
  }
  masa->soket = nullptr;
  if (!masa->kimlik.empty()) {
    yaz(QStringLiteral("%1 dropped (%2); its session is kept")
            .arg(masaAdi(*masa), neden.trimmed()));
    return;
  }
  yaz(QStringLiteral("%1 dropped (%2)").arg(masaAdi(*masa), neden.trimmed()));
  std::erase_if(masalar_, [masa](const auto& m) { return m.get() == masa; });
}

void KasaSunucu::gonder(QWebSocket* soket, const Json& mesaj) {
  hamGonder(soket, qs(jsonMetni(mesaj)));
}

void KasaSunucu::hamGonder(QWebSocket* soket, const QString& metin) {
  if (!soket) return;
  soket->sendTextMessage(metin);
  if (!ayar_.sessiz) yaz(QStringLiteral(">> ") + metin.left(kYankiSiniri));
}

void KasaSunucu::alindi(QWebSocket* soket, const QString& metin) {
  const auto it = baglantilar_.find(soket);
  if (it == baglantilar_.end()) return;
  Baglanti& baglanti = it->second;
  const Json mesaj = Json::parse(metin.toStdString(), nullptr, false);
  if (mesaj.is_discarded() || !mesaj.is_object()) {
    if (!ayar_.sessiz)
      yaz(QStringLiteral("<< ! not a JSON object (%1 characters), ignored").arg(metin.size()));
    return;
  }
  const std::string tip = metinIse(mesaj, "tip");
  const QString kim = baglanti.masa ? masaAdi(*baglanti.masa) : baglanti.adres;
  if (tip == "ekran") {
    ekranKaresi(kim, mesaj);
    return;
  }
  if (!ayar_.sessiz) yaz(QStringLiteral("<< ") + qs(jsonMetni(mesaj)).left(kYankiSiniri));

  if (tip == "merhaba") {
    merhaba(baglanti, mesaj);
    return;
  }
  if (!baglanti.masa) return;  // nothing counts before an accepted hello
  Masa& masa = *baglanti.masa;
  Oturum& oturum = masa.oturum;

  for (const Istek& istek : kIstekler) {
    if (tip != istek.tip) continue;
    oturum.bayrakYaz(istek.bayrak, istek.deger);
    if (istek.deger && istek.red) oturum.bayrakYaz(istek.red, false);
    degisti(masa);
    return;
  }
  if (tip == "talep") {
    talep(masa, mesaj);
  } else if (tip == "talepIptal") {
    oturum.bayrakYaz("talep", false);
    oturum.talepDakika.reset();
    degisti(masa);
  } else if (tip == "mesaj") {
    const QString yazi = qs(metinBicimi(mesaj, "metin")).trimmed();
    if (!yazi.isEmpty()) mesajEkle(masa, yazi.toStdString(), false);
  } else if (tip == "mesajOkundu") {
    oturum.okunmamis = 0;
    degisti(masa);
  } else if (tip == "siparis") {
    siparis(masa, mesaj);
  } else if (tip == "uyeGiris") {
    uyeGiris(masa, mesaj);
  } else if (tip == "yetkili") {
    yetkili(masa, baglanti, mesaj);
  } else if (tip == "oyunAcildi") {
    yaz(QStringLiteral("%1: game started: %2").arg(kim, qs(metinBicimi(mesaj, "id"))));
  }
}

void KasaSunucu::merhaba(Baglanti& baglanti, const Json& mesaj) {
  if (mesaj.contains("kod") && qs(metinBicimi(mesaj, "kod")) != kod_) {
    yaz(QStringLiteral("%1: wrong pairing code").arg(baglanti.adres));
    gonder(baglanti.soket, Json{{"tip", "hata"}, {"mesaj", "Eşleştirme kodu yanlış."}});
    return;
  }
  if (baglanti.masa) {  // a repeated hello: the record again, nothing else
    durumGonder(*baglanti.masa);
    return;
  }
  // A seat that comes back finds its session again.
  std::string kimlik;
  if (const std::string mk = metinIse(mesaj, "mk"); !mk.empty())
    kimlik = "mk:" + mk;
  else if (const std::string cihaz = metinIse(mesaj, "cihaz"); !cihaz.empty())
    kimlik = "cihaz:" + cihaz;
  kimlik.resize(std::min(kimlik.size(), kKimlikSiniri));
  Masa* masa = masaEdin(kimlik);
  if (!masa) {
    gonder(baglanti.soket, Json{{"tip", "hata"}, {"mesaj", "Kasada yer yok."}});
    baglanti.soket->close(QWebSocketProtocol::CloseCodeTooMuchData,
                          QStringLiteral("Kasada yer yok."));
    return;
  }
  masa->soket = baglanti.soket;
  masa->adres = baglanti.adres;
  baglanti.masa = masa;
  baglanti.tuz = yeniTuz();
  QString nasil = QStringLiteral("code");
  if (mesaj.contains("kira") || mesaj.contains("anahtar"))
    nasil = QStringLiteral("rental key, kira %1").arg(qs(metinBicimi(mesaj, "kira")));
  else if (!mesaj.contains("kod"))
    nasil = QStringLiteral("no code");
  yaz(QStringLiteral("%1 is %2 (%3, %4)")
          .arg(baglanti.adres, masaAdi(*masa), nasil,
               kimlik.empty() ? QStringLiteral("unnamed") : qs(kimlik)));

  gonder(baglanti.soket, Json{{"tip", "tuz"}, {"deger", baglanti.tuz}});
  gonder(baglanti.soket, Json{{"tip", "menu"}, {"urunler", menu()}});
  gonder(baglanti.soket, Json{{"tip", "mesajlar"}, {"liste", masa->mesajlar}});
  gonder(baglanti.soket, kurallar());
  degisti(*masa);
}

KasaSunucu::Masa* KasaSunucu::masaEdin(const std::string& kimlik) {
  if (!kimlik.empty()) {
    for (const auto& masa : masalar_)
      if (masa->kimlik == kimlik && !masa->soket) return masa.get();
  }
  if (masalar_.size() >= kEnCokMasa) {
    // Make room by forgetting the oldest seat that is away.
    const auto eski = std::find_if(masalar_.begin(), masalar_.end(),
                                   [](const auto& m) { return m->soket == nullptr; });
    if (eski == masalar_.end()) return nullptr;
    yaz(QStringLiteral("%1 forgotten").arg(masaAdi(**eski)));
    masalar_.erase(eski);
  }
  auto yeni = std::make_unique<Masa>();
  Masa* masa = yeni.get();
  masa->no = sonrakiNo_++;
  masa->kimlik = kimlik;
  for (QTimer* t : {&masa->onay, &masa->bitis, &masa->kapanis, &masa->kilit, &masa->tazele})
    t->setSingleShot(true);
  // Precise, so the time-up is not noticed early and re-armed for a few milliseconds.
  masa->bitis.setTimerType(Qt::PreciseTimer);

  connect(&masa->onay, &QTimer::timeout, this, [this, masa] {
    Oturum& o = masa->oturum;
    if (!o.bayrak("talep") || o.oturumda()) return;
    const auto dakika = o.talepDakika;
    o.ac(dakika, simdi());
    yaz(QStringLiteral("%1: request approved, session opened (%2)")
            .arg(masaAdi(*masa),
                 dakika ? QStringLiteral("%1 min").arg(*dakika) : QStringLiteral("open-ended")));
    degisti(*masa);
  });
  connect(&masa->bitis, &QTimer::timeout, this, [this, masa] { degisti(*masa); });
  connect(&masa->kapanis, &QTimer::timeout, this, [this, masa] {
    if (!masa->oturum.doldu() || !masa->oturum.bitir(simdi())) return;
    yaz(QStringLiteral("%1: session closed after its time ran out").arg(masaAdi(*masa)));
    degisti(*masa);
  });
  connect(&masa->kilit, &QTimer::timeout, this, [this, masa] {
    if (masa->oturum.durum() != OturumDurumu::bitti) return;
    masa->oturum.kilitle();
    yaz(QStringLiteral("%1: idle again").arg(masaAdi(*masa)));
    degisti(*masa);
  });
  connect(&masa->tazele, &QTimer::timeout, this, [this, masa] { durumGonder(*masa); });

  masalar_.push_back(std::move(yeni));
  return masa;
}

void KasaSunucu::talep(Masa& masa, const Json& mesaj) {
  Oturum& oturum = masa.oturum;
  if (oturum.oturumda()) {
    yaz(QStringLiteral("%1: time request ignored, a session is open").arg(masaAdi(masa)));
    durumGonder(masa);
    return;
  }
  std::optional<int> dakika;
  if (const auto it = mesaj.find("dakika"); it != mesaj.end() && !it->is_null()) {
    const auto d = tamSayi(*it);
    if (!d || *d < 1 || *d > 24 * 60) {
      yaz(QStringLiteral("%1: time request with invalid minutes ignored").arg(masaAdi(masa)));
      return;
    }
    dakika = static_cast<int>(*d);
  }
  oturum.bayrakYaz("talep", true);
  oturum.bayrakYaz("talepRed", false);
  oturum.talepDakika = dakika;
  if (ayar_.onayGecikme >= 0) masa.onay.start(ayar_.onayGecikme);
  degisti(masa);
}

void KasaSunucu::siparis(Masa& masa, const Json& mesaj) {
  const auto kalemler = mesaj.find("kalemler");
  if (kalemler == mesaj.end() || !kalemler->is_object()) return;
  if (!masa.oturum.oturumda()) {
    yaz(QStringLiteral("%1: order outside a session ignored").arg(masaAdi(masa)));
    return;
  }
  std::int64_t tutar = 0;
  for (const auto& [id, adet] : kalemler->items()) {
    const auto n = tamSayi(adet);
    if (!n || *n < 1 || *n > 99) continue;
    for (const Json& urun : menu())
      if (urun.at("id") == id) tutar += urun.at("fiyat").get<std::int64_t>() * *n;
  }
  if (tutar == 0) return;
  masa.oturum.siparisTutari += tutar;
  masa.oturum.siparisBekliyor += 1;
  yaz(QStringLiteral("%1: order of %2 kuruş").arg(masaAdi(masa)).arg(tutar));
  degisti(masa);
}

void KasaSunucu::uyeGiris(Masa& masa, const Json& mesaj) {
  if (metinBicimi(mesaj, "uyeNo") != kDemoUyeNo || metinBicimi(mesaj, "sifre") != kDemoUyeSifre) {
    gonder(masa.soket,
           Json{{"tip", "uyeSonuc"}, {"ok", false}, {"mesaj", "Üye numarası veya şifre yanlış."}});
    return;
  }
  gonder(masa.soket, Json{{"tip", "uyeSonuc"}, {"ok", true}});
  masa.oturum.uye = "Demo Üye";
  masa.oturum.bakiye = 5000;
  degisti(masa);
}

void KasaSunucu::yetkili(Masa& masa, const Baglanti& baglanti, const Json& mesaj) {
  bool ok = false;
  if (const auto ozet = mesaj.find("ozet");
      ozet != mesaj.end() && ozet->is_string() && !baglanti.tuz.empty()) {
    const QByteArray beklenen =
        QCryptographicHash::hash((qs(baglanti.tuz) + QLatin1Char(':') + ayar_.pin).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex();
    ok = ozet->get_ref<const std::string&>() == beklenen.toStdString();
  }
  if (const auto sifre = mesaj.find("sifre"); !ok && sifre != mesaj.end() && sifre->is_string())
    ok = qs(sifre->get<std::string>()) == ayar_.pin;
  yaz(QStringLiteral("%1: staff check for \"%2\" %3")
          .arg(masaAdi(masa), qs(metinBicimi(mesaj, "islem")),
               ok ? QStringLiteral("accepted") : QStringLiteral("refused")));
  if (ok)
    gonder(masa.soket, Json{{"tip", "yetkiliSonuc"}, {"ok", true}});
  else
    gonder(masa.soket, Json{{"tip", "yetkiliSonuc"}, {"ok", false}, {"mesaj", "Şifre yanlış."}});
}

void KasaSunucu::mesajEkle(Masa& masa, const std::string& metin, bool kasadan) {
  const std::string kisa = qs(metin).left(kMetinSiniri).toStdString();
  masa.mesajlar.push_back(Json{{"metin", kisa}, {"kasadan", kasadan}});
  while (masa.mesajlar.size() > kGecmisSiniri) masa.mesajlar.erase(masa.mesajlar.begin());
  gonder(masa.soket, Json{{"tip", "mesajlar"}, {"liste", masa.mesajlar}});
  if (kasadan) {
    masa.oturum.okunmamis += 1;
    degisti(masa);
  }
}

void KasaSunucu::degisti(Masa& masa) {
  Oturum& oturum = masa.oturum;
  const qint64 t = simdi();
  if (oturum.suresiDoldu(t)) {
    yaz(QStringLiteral("%1: time used up").arg(masaAdi(masa)));
    if (ayar_.kapanisGecikme >= 0) masa.kapanis.start(ayar_.kapanisGecikme);
  }
  if (oturum.durum() == OturumDurumu::acik && oturum.sureli() && !oturum.doldu()) {
    const qint64 kalan = std::clamp<qint64>(*oturum.kalanMs(t), 0, 24 * 3'600'000);
    masa.bitis.start(static_cast<int>(kalan));
  } else {
    masa.bitis.stop();
  }
  if (!oturum.doldu()) masa.kapanis.stop();
  if (oturum.durum() != OturumDurumu::bitti)
    masa.kilit.stop();
  else if (!masa.kilit.isActive())
    masa.kilit.start(kKilideDonusMs);
  if (!oturum.bayrak("talep")) masa.onay.stop();
  durumGonder(masa);
}

void KasaSunucu::durumGonder(Masa& masa) {
  // Sent on changes; while open also once a minute, never just because the amount ticked.
  if (masa.oturum.durum() == OturumDurumu::acik)
    masa.tazele.start(kTazelemeMs);
  else
    masa.tazele.stop();
  if (masa.soket) gonder(masa.soket, masa.oturum.kayit(simdi(), kayitAyari()));
}

Json KasaSunucu::kurallar() const {
  return Json{{"tip", "kurallar"}, {"duyuru", duyuru_}, {"oyunlar", oyunlar_}};
}

void KasaSunucu::ekranKaresi(const QString& kim, const Json& mesaj) {
  // Frames are large: one line with their size and picture size, never the frame.
  const auto jpg = mesaj.find("jpg");
  const QByteArray metin = jpg != mesaj.end() && jpg->is_string()
                               ? QByteArray::fromStdString(jpg->get_ref<const std::string&>())
                               : QByteArray();
  const bool kucuk = mesaj.contains("kucuk") && mesaj.at("kucuk") == true;
  const auto cozum = QByteArray::fromBase64Encoding(metin, QByteArray::AbortOnBase64DecodingErrors);
  const auto boy = cozum ? jpegBoyu(*cozum) : std::nullopt;
  QString ne = boy ? QStringLiteral("%1x%2 JPEG").arg(boy->first).arg(boy->second)
                   : QStringLiteral("not a base64 JPEG");
  if (boy && !ayar_.ekranKlasoru.isEmpty()) {
    static const QRegularExpression kDisinda(QStringLiteral("[^A-Za-z0-9]+"));
    const QString dosya = QStringLiteral("%1/%2-%3.jpg")
                              .arg(ayar_.ekranKlasoru, QString(kim).replace(kDisinda, "-"))
                              .arg(++kareSayisi_);
    QFile f(dosya);
    if (f.open(QIODevice::WriteOnly) && f.write(*cozum) == (*cozum).size()) {
      ne += QStringLiteral(", saved to ") + dosya;
    } else {
      ne += QStringLiteral(", not saved: ") + f.errorString();
    }
  }
  yaz(QStringLiteral("%1: screen frame, %2 bytes%3, %4")
          .arg(kim)
          .arg(metin.size())
          .arg(kucuk ? QStringLiteral(" (small)") : QString(), ne));
}

std::vector<KasaSunucu::Masa*> KasaSunucu::hedefler(std::optional<int> no) {
  std::vector<Masa*> liste;
  for (const auto& masa : masalar_)
    if (no ? masa->no == *no : masa->soket != nullptr) liste.push_back(masa.get());
  if (liste.empty())
    yaz(no ? QStringLiteral("no seat %1").arg(*no) : QStringLiteral("no seat connected"));
  return liste;
}

void KasaSunucu::komut(const QString& satir) {
  const QString temiz = satir.trimmed();
  if (temiz.isEmpty()) return;
  static const QRegularExpression kBosluk(QStringLiteral("\\s+"));
  static const QRegularExpression kMasaEki(QStringLiteral("(^|\\s+)#(\\d{1,6})$"));
  const qsizetype ara = temiz.indexOf(kBosluk);
  const QString ad = ara < 0 ? temiz : temiz.left(ara);
  QString metin = ara < 0 ? QString() : temiz.mid(ara).trimmed();
  std::optional<int> no;
  if (const auto eslesme = kMasaEki.match(metin); eslesme.hasMatch()) {
    no = eslesme.captured(2).toInt();
    metin = metin.left(eslesme.capturedStart()).trimmed();
  }
  komutUygula(ad, metin.split(kBosluk, Qt::SkipEmptyParts), metin, no);
}

void KasaSunucu::komutUygula(const QString& ad, QStringList arg, const QString& metin,
                             std::optional<int> no) {
  // A bare number after the command's own arguments names the seat.
  const auto masaSonda = [&](qsizetype kendi) {
    if (!no && arg.size() > kendi) {
      if (const auto n = sayiOku(arg.last(), 1, 999999)) {
        no = *n;
        arg.removeLast();
      }
    }
    return arg.size() <= kendi;
  };
  const auto kullanim = [](const QString& ornek) { yaz(QStringLiteral("usage: ") + ornek); };
  const qint64 t = simdi();

  if (ad == QLatin1String("yardim") || ad == QLatin1String("help")) {
    yaz(komutYardimi());
  } else if (ad == QLatin1String("cik")) {
    yaz(QStringLiteral("bye"));
    emit cikisIstendi();
  } else if (ad == QLatin1String("masalar")) {
    if (masalar_.empty()) yaz(QStringLiteral("no seats"));
    for (const auto& masa : masalar_) {
      Json kayit = masa->oturum.kayit(t, kayitAyari());
      kayit.erase("tip");
      yaz(QStringLiteral("%1  %2  %3  %4")
              .arg(masaAdi(*masa), masa->adres,
                   masa->soket ? QStringLiteral("connected") : QStringLiteral("away"),
                   qs(jsonMetni(kayit))));
    }
  } else if (ad == QLatin1String("ac")) {
    if (!masaSonda(1)) return kullanim(QStringLiteral("ac [MINUTES] [SEAT]"));
    std::optional<int> dakika;
    if (!arg.isEmpty()) {
      dakika = sayiOku(arg.first(), 1, 24 * 60);
      if (!dakika) return kullanim(QStringLiteral("ac [MINUTES 1..1440] [SEAT]"));
    }
    for (Masa* masa : hedefler(no)) {
      if (masa->oturum.oturumda()) {
        yaz(QStringLiteral("%1: a session is already open (use ekle or kalan)")
                .arg(masaAdi(*masa)));
        continue;
      }
      masa->oturum.ac(dakika, t);
      yaz(QStringLiteral("%1: session opened (%2)")
              .arg(masaAdi(*masa),
                   dakika ? QStringLiteral("%1 min").arg(*dakika) : QStringLiteral("open-ended")));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("duraklat") || ad == QLatin1String("devam") ||
             ad == QLatin1String("kapat")) {
    if (!masaSonda(0)) return kullanim(ad + QStringLiteral(" [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      Oturum& o = masa->oturum;
      const bool oldu = ad == QLatin1String("duraklat") ? o.duraklat(t)
                        : ad == QLatin1String("devam")  ? o.devam(t)
                                                        : o.bitir(t);
      if (!oldu) {
        yaz(QStringLiteral("%1: not possible while %2").arg(masaAdi(*masa), durumAdi(o.durum())));
        continue;
      }
      yaz(QStringLiteral("%1: %2").arg(masaAdi(*masa), durumAdi(o.durum())));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("kilitle") || ad == QLatin1String("yeni")) {
    if (!masaSonda(0)) return kullanim(ad + QStringLiteral(" [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      masa->oturum.kilitle();
      yaz(QStringLiteral("%1: kilitli").arg(masaAdi(*masa)));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("ekle") || ad == QLatin1String("kalan")) {
    const bool ekle = ad == QLatin1String("ekle");
    masaSonda(1);
    const auto n =
        arg.size() == 1 ? sayiOku(arg.first(), ekle ? 1 : 0, ekle ? 24 * 60 : 86400) : std::nullopt;
    if (!n)
      return kullanim(ekle ? QStringLiteral("ekle MINUTES [SEAT]")
                           : QStringLiteral("kalan SECONDS [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      const bool oldu = ekle ? masa->oturum.sureEkle(qint64{*n} * 60'000, t)
                             : masa->oturum.kalanAyarla(qint64{*n} * 1000, t);
      if (!oldu) {
        yaz(QStringLiteral("%1: no %2 session").arg(masaAdi(*masa), ekle ? "timed" : "open"));
        continue;
      }
      yaz(QStringLiteral("%1: %2 %3").arg(masaAdi(*masa), ad).arg(*n));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("red")) {
    static const std::map<QString, std::pair<const char*, const char*>> kTurler = {
        {QStringLiteral("talep"), {"talep", "talepRed"}},
        {QStringLiteral("mola"), {"molaTalep", "molaRed"}},
        {QStringLiteral("devam"), {"devamTalep", "devamRed"}},
        {QStringLiteral("ekSure"), {"ekSureTalep", "ekSureRed"}}};
    masaSonda(0);
    const auto tur = arg.size() == 1 ? kTurler.find(arg.first()) : kTurler.end();
    if (tur == kTurler.end()) return kullanim(QStringLiteral("red talep|mola|devam|ekSure [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      masa->oturum.bayrakYaz(tur->second.first, false);
      masa->oturum.bayrakYaz(tur->second.second, true);
      yaz(QStringLiteral("%1: %2 refused").arg(masaAdi(*masa), arg.first()));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("servis")) {
    if (!masaSonda(0)) return kullanim(QStringLiteral("servis [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      masa->oturum.siparisBekliyor = 0;
      yaz(QStringLiteral("%1: orders served").arg(masaAdi(*masa)));
      degisti(*masa);
    }
  } else if (ad == QLatin1String("bakim")) {
    if (!masaSonda(1)) return kullanim(QStringLiteral("bakim [MINUTES] [SEAT]"));
    int dakika = 15;
    if (!arg.isEmpty()) {
      // Any whole number: the seat's own limits are worth trying too.
      const auto n =
          sayiOku(arg.first(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      if (!n) return kullanim(QStringLiteral("bakim [MINUTES] [SEAT]"));
      dakika = *n;
    }
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, Json{{"tip", "bakim"}, {"dakika", dakika}});
      yaz(QStringLiteral("%1: maintenance %2 min").arg(masaAdi(*masa)).arg(dakika));
    }
  } else if (ad == QLatin1String("bakimbitir")) {
    if (!masaSonda(0)) return kullanim(QStringLiteral("bakimbitir [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, Json{{"tip", "bakimBitir"}});
      yaz(QStringLiteral("%1: maintenance ended").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("mesaj")) {
    if (metin.isEmpty()) return kullanim(QStringLiteral("mesaj TEXT [#SEAT]"));
    for (Masa* masa : hedefler(no)) {
      mesajEkle(*masa, metin.toStdString(), true);
      yaz(QStringLiteral("%1: message sent").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("duyuru")) {
    if (metin.isEmpty()) return kullanim(QStringLiteral("duyuru TEXT [#SEAT]"));
    duyuru_ = metin.left(kMetinSiniri).toStdString();
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, kurallar());
      yaz(QStringLiteral("%1: announcement sent").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("kod")) {
    masaSonda(1);
    static const QRegularExpression kAltiHane(QStringLiteral("^\\d{6}$"));
    if (arg.size() != 1 || !kAltiHane.match(arg.first()).hasMatch())
      return kullanim(QStringLiteral("kod 6DIGITS [SEAT]"));
    kod_ = arg.first();
    yaz(QStringLiteral("pairing code is now %1").arg(kod_));
    for (Masa* masa : hedefler(no))
      gonder(masa->soket, Json{{"tip", "yeniKod"}, {"kod", kod_.toStdString()}});
  } else if (ad == QLatin1String("reddet")) {
    Json hata{{"tip", "hata"}};
    if (!metin.isEmpty()) hata["mesaj"] = metin.left(kMetinSiniri).toStdString();
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, hata);
      yaz(QStringLiteral("%1: rejected").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("ekran")) {
    masaSonda(0);
    if (arg.size() > 1 || (arg.size() == 1 && arg.first() != QLatin1String("kucuk")))
      return kullanim(QStringLiteral("ekran [kucuk] [SEAT]"));
    Json istek{{"tip", "ekranIste"}};
    if (!arg.isEmpty()) istek["kucuk"] = true;
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, istek);
      yaz(QStringLiteral("%1: screen frame requested").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("oyunlar")) {
    if (metin.isEmpty()) {
      for (const Json& oyun : oyunlar_) yaz(qs(jsonMetni(oyun)));
      yaz(QStringLiteral("%1 game(s)").arg(oyunlar_.size()));
      return;
    }
    Json liste = metin == QLatin1String("demo") ? demoOyunlari()
                                                : Json::parse(metin.toStdString(), nullptr, false);
    // Entries are sent as typed, wrong ones too: the seat must cope with them.
    if (liste.is_discarded() || !liste.is_array())
      return kullanim(QStringLiteral("oyunlar [demo | JSON array of games] [#SEAT]"));
    oyunlar_ = std::move(liste);
    yaz(QStringLiteral("games list: %1 game(s)").arg(oyunlar_.size()));
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, kurallar());
      yaz(QStringLiteral("%1: rules sent").arg(masaAdi(*masa)));
    }
  } else if (ad == QLatin1String("guc")) {
    masaSonda(0);
    if (arg.size() != 1 ||
        (arg.first() != QLatin1String("kapat") && arg.first() != QLatin1String("yenidenBaslat")))
      return kullanim(QStringLiteral("guc kapat|yenidenBaslat [SEAT]"));
    for (Masa* masa : hedefler(no)) {
      gonder(masa->soket, Json{{"tip", "guc"}, {"islem", arg.first().toStdString()}});
      yaz(QStringLiteral("%1: power %2 sent").arg(masaAdi(*masa), arg.first()));
    }
  } else if (ad == QLatin1String("koptur")) {
    if (!masaSonda(0)) return kullanim(QStringLiteral("koptur [SEAT]"));
    std::vector<QWebSocket*> kapanacak;
    if (no) {
      for (Masa* masa : hedefler(no))
        if (masa->soket) kapanacak.push_back(masa->soket);
    } else {
      for (const auto& [soket, baglanti] : baglantilar_) kapanacak.push_back(soket);
    }
    for (QWebSocket* soket : kapanacak)
      soket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("Kasa bağlantıyı kapattı."));
    yaz(QStringLiteral("%1 link(s) closed").arg(kapanacak.size()));
  } else if (ad == QLatin1String("ham")) {
    if (metin.isEmpty()) return kullanim(QStringLiteral("ham JSON [#SEAT]"));
    for (Masa* masa : hedefler(no)) {
      hamGonder(masa->soket, metin);
      yaz(QStringLiteral("%1: raw frame sent").arg(masaAdi(*masa)));
    }
  } else {
    yaz(QStringLiteral("unknown command \"%1\" (yardim lists them)").arg(ad));
  }
}

QString KasaSunucu::komutYardimi() {
  return QStringLiteral(
      "Commands (one per line). They go to every connected seat; name one seat with a\n"
      "number as the last argument or with #N (text commands take #N only).\n"
      "  ac [MINUTES]           open a session; without minutes it is open-ended\n"
      "  duraklat | devam       pause | resume the session\n"
      "  kapat                  close the session (\"bitti\")\n"
      "  kilitle | yeni         back to idle (\"kilitli\")\n"
      "  ekle MINUTES           extra time for a timed session\n"
      "  kalan SECONDS          set the remaining time (makes the session timed)\n"
      "  red KIND               refuse a request: talep, mola, devam or ekSure\n"
      "  servis                 mark the waiting orders served\n"
      "  bakim [MINUTES]        maintenance mode (15 minutes when not given)\n"
      "  bakimbitir             end maintenance mode\n"
      "  mesaj TEXT             a message from the cashier (counts as unread)\n"
      "  duyuru TEXT            a new announcement (the rules are sent again)\n"
      "  kod 6DIGITS            send a new pairing code and accept only it from now on\n"
      "  reddet [TEXT]          reject the seat (\"hata\")\n"
      "  ekran [kucuk]          ask the seat for one screen frame (the seat keeps sending\n"
      "                         while asked at least every 15 s; --ekran-klasoru saves them)\n"
      "  guc kapat|yenidenBaslat  power command: a Linux seat really switches off or restarts\n"
      "  oyunlar [demo|JSON]    list the games; replace them with a JSON array of\n"
      "                         {id, ad, kategori, kaynak, hedef} (or the demo list) and\n"
      "                         send the rules; \"game started: ID\" shows a launch\n"
      "  koptur                 close the links (seats that name themselves keep their session)\n"
      "  masalar                list the seats and their records\n"
      "  ham TEXT               send a frame exactly as typed\n"
      "  yardim                 this list\n"
      "  cik                    quit");
}

}  // namespace kasa
