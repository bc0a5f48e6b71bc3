#include "kasa_baglantisi.h"

#include "kasa_mesajlari.h"

#include "app/core/ayar.h"
#include "app/core/ayikla.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUrl>
#include <QWebSocket>

namespace vek {

namespace {
constexpr std::int64_t kDenemeSiniriMs = 5000;
constexpr std::int64_t kKodBeklemeMs = 600 * 1000;
constexpr int kOlayBasinaDatagram = 64;  // a datagram flood cannot hold the loop
constexpr char kKapanisAlindi[] = "vekKapanisAlindi";
constexpr char kKendiKapatti[] = "vekKendiKapatti";  // the seat's own reason for the end
constexpr qint64 kDilimMs = 20;               // handling time per pass of the event loop

// The socket's error signal; Qt 6.5 renamed it (the old name is deprecated there).
auto kasaHataSinyali() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  return &QWebSocket::errorOccurred;
#else
  return QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error);
#endif
}
}  // namespace

QString KasaBaglantisi::araniyorMetni() {
  return QStringLiteral("Kasa aranıyor. Kasa programının açık ve aynı ağda olduğundan emin olun.");
}
QString KasaBaglantisi::yokMetni() {
  return QStringLiteral("Kasa bağlantısı yok. Yeniden bağlanılıyor…");
}
QString KasaBaglantisi::koptuMetni() {
  return QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…");
}

KasaBaglantisi::KasaBaglantisi(Ayar& ayar, Saat& saat, Ayarlar ayarlar, Olaylar olaylar,
                               QObject* ebeveyn)
    : QObject(ebeveyn),
      ayar_(ayar),
      saat_(saat),
      ayarlar_(std::move(ayarlar)),
      olaylar_(std::move(olaylar)),
      tekrar_(&saat),
      denemeSiniri_(&saat) {}

KasaBaglantisi::~KasaBaglantisi() { kapat(); }

// ---- discovery ----

void KasaBaglantisi::kasaDinle() {
  if (dinleyici_) return;
  auto* soket = new QUdpSocket(this);
  if (!soket->bind(QHostAddress::AnyIPv4, ayarlar_.kesifPortu,
                   QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
    delete soket;  // discovery stays off; a saved or typed address still works
    return;
  }
  soket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
  dinleyici_ = soket;
  connect(soket, &QUdpSocket::readyRead, this, &KasaBaglantisi::datagramlariOku);
}

quint16 KasaBaglantisi::kesifPortu() const { return dinleyici_ ? dinleyici_->localPort() : 0; }

void KasaBaglantisi::datagramlariOku() {
  for (int i = 0; i < kOlayBasinaDatagram && dinleyici_ && dinleyici_->hasPendingDatagrams(); ++i) {
    const QNetworkDatagram d = dinleyici_->receiveDatagram(64 * 1024);
    if (!d.isValid()) return;
    const auto ilan = kesifIlaniCoz(d.data());
    if (!ilan) continue;
    QHostAddress gonderen = d.senderAddress();
    bool donustu = false;
    const quint32 v4 = gonderen.toIPv4Address(&donustu);
    if (donustu) gonderen = QHostAddress(v4);
    const QString adres = gonderen.toString();

    auto it = std::find_if(bulunanKasalar_.begin(), bulunanKasalar_.end(),
                           [&](const auto& k) { return k.first == adres; });
    const bool yeni = it == bulunanKasalar_.end();
    if (yeni) {
      bulunanKasalar_.emplace_back(adres, ilan->salon);
      if (ekranda()) ciz();
    } else {
      it->second = ilan->salon;
    }
    if (ayar_.kasaAdres.isEmpty() && ayar_.tamam() && !kanal_ && !baglaniyor_) {
      ayar_.kasaAdres = adres;  // reaches the file with the next write
      baglan();
    }
  }
}

void KasaBaglantisi::yerelAdresleriOku() {
  const QStringList adresler = ayarlar_.arayuzAdresleri ? ayarlar_.arayuzAdresleri() : [] {
    QStringList l;
    for (const auto& a : QNetworkInterface::allAddresses()) {
      l << a.toString();
    }
    return l;
  }();
  for (const QString& a : adresler) {
    if (!yerelMi(a)) yerelAdresler_.push_back(a);
  }
}

bool KasaBaglantisi::yerelMi(const QString& adres) const {
  const QString a = adres.trimmed();
  return std::find(yerelAdresler_.begin(), yerelAdresler_.end(), a) != yerelAdresler_.end();
}

QString KasaBaglantisi::hedefAdres() const {
  if (yedekAdres_) return *yedekAdres_;
  if (!ayar_.kasaAdres.isEmpty()) return ayar_.kasaAdres;
  if (bulunanKasalar_.empty()) return {};
  return bulunanKasalar_.front().first;
}

// ---- connection ----

void KasaBaglantisi::baglan() {
  if (baglaniyor_ || kanal_) return;
  if (!ayar_.tamam()) return;
  if (ayar_.kiraAnahtar.isEmpty() && reddedilenKod_ && *reddedilenKod_ == ayar_.kod &&
      redZamaniMs_ && saat_.monotonMs() - *redZamaniMs_ < kKodBeklemeMs) {
    sonraTekrar();
    return;
  }
  tekrar_.iptal();

  const QString hedef = hedefAdres();
  if (hedef.isEmpty()) {
    baglantiUyarisi_ = araniyorMetni();
    ciz();
    sonraTekrar();
    return;
  }

  baglaniyor_ = true;
  auto* ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  ws->setMaxAllowedIncomingFrameSize(kEnBuyukCerceve);
  ws->setMaxAllowedIncomingMessageSize(kEnBuyukCerceve);
  deneme_ = ws;
  connect(ws, &QWebSocket::connected, this, [this, ws, hedef] { acildi(ws, hedef); });
  connect(ws, kasaHataSinyali(), this, [this, ws, hedef](QAbstractSocket::SocketError) {
    basarisiz(ws, hedef, ws->errorString());
  });
  connect(ws, &QWebSocket::disconnected, this, [this, ws, hedef] {
    basarisiz(ws, hedef,
              ws->errorString().isEmpty() ? QStringLiteral("bağlantı kapandı") : ws->errorString());
  });
  denemeSiniri_.birKez(kDenemeSiniriMs,
                       [this, ws, hedef] { basarisiz(ws, hedef, QStringLiteral("zaman aşımı")); });
  ws->open(QUrl(QStringLiteral("ws://") + kasaHostPort(hedef) + QStringLiteral("/kesu")));
}

void KasaBaglantisi::acildi(QWebSocket* ws, const QString& hedef) {
  if (ws != deneme_) return;
  deneme_ = nullptr;
  denemeSiniri_.iptal();
  ws->disconnect(this);
  baglaniyor_ = false;

  if (kanal_ || hedefAdres() != hedef || !ayar_.tamam()) {
    // The target changed while this attempt ran: drop it and go for the new one. The
    // pairing may also have been dropped meanwhile; then nothing is sent at all.
    ws->abort();
    ws->deleteLater();
    baglan();
    return;
  }

  kanal_ = ws;
  reddedilenEslesme_.reset();
  sonBekliyor_ = false;
  bagliAdres_ = hedef;
  basarisizDeneme_ = 0;
  ayikla(QStringLiteral("[vek] kasaya bağlandı: ") + hedef);
  ayar_.gunluk(QStringLiteral("bağlandı ") + hedef);

  connect(ws, &QWebSocket::aboutToClose, this, [ws] { ws->setProperty(kKapanisAlindi, true); });
  connect(ws, &QWebSocket::textMessageReceived, this, [this, ws](const QString& metin) {
    if (ws == kanal_) kuyrugaAl(metin);
  });
  connect(ws, kasaHataSinyali(), this, [this, ws](QAbstractSocket::SocketError) {
    ayar_.gunluk(QStringLiteral("bağlantı hatası: ") + ws->errorString());
    ws->disconnect(this);  // the first error ends the subscription
    koptu(ws);
  });
  connect(ws, &QWebSocket::disconnected, this, [this, ws] { koptu(ws); });

  merhaba();
  if (ekranda()) {
    baglantiUyarisi_.reset();
    ciz();
  }
}

void KasaBaglantisi::basarisiz(QWebSocket* ws, const QString& hedef, const QString& hata) {
  if (ws != deneme_) return;  // already settled
  deneme_ = nullptr;
  denemeSiniri_.iptal();
  ws->disconnect(this);
  ws->abort();
  ws->deleteLater();
  baglaniyor_ = false;

  const QString satir = QStringLiteral("bağlanamadı ") + hedef + QStringLiteral(": ") + hata;
  ayikla(QStringLiteral("[vek] ") + satir);
  ayar_.gunluk(satir);
  ++basarisizDeneme_;
  if (yedekAdres_) {
    yedekAdres_.reset();  // back to the saved address
  } else if (basarisizDeneme_ > 2) {
    yedekAdres_ = yedekBul({ayar_.kasaAdres, ayar_.salon, ayar_.gevsek}, bulunanKasalar_,
                           reddedenKasalar_, yerelAdresler_);
    if (yedekAdres_) {
      ayar_.gunluk(QStringLiteral("kasa ") + hedef +
                   QStringLiteral(" adresinde yok, ağda bulunan ") + *yedekAdres_ +
                   QStringLiteral(" deneniyor"));
    }
  }
  if (ekranda()) {
    baglantiUyarisi_ = yokMetni();
    ciz();
  }
  sonraTekrar();
}

void KasaBaglantisi::sonraTekrar() {
  const bool kiraRed = kiraRedZamaniMs_ && saat_.monotonMs() - *kiraRedZamaniMs_ < 30 * 1000;
  tekrar_.birKez(kiraRed ? 20 * 1000 : 3 * 1000, [this] { baglan(); });
}

QString KasaBaglantisi::eslesme() const {
  return ayar_.kiraAnahtar.isEmpty()
             ? QStringLiteral("kod:") + ayar_.kod
             : QStringLiteral("kira:") + ayar_.kira + u':' + ayar_.kiraAnahtar;
}

void KasaBaglantisi::reddedildi() {
  if (kanal_) reddedilenEslesme_ = eslesme();
}

void KasaBaglantisi::adresleriUnut() {
  bagliAdres_.clear();
  yedekAdres_.reset();
  reddedenKasalar_.clear();
}

void KasaBaglantisi::kodRedleriniUnut() {
  basarisizDeneme_ = 0;
  reddedilenKod_.reset();
  redZamaniMs_.reset();
}

void KasaBaglantisi::kodReddedildi(const QString& kod) {
  reddedilenKod_ = kod;
  redZamaniMs_ = saat_.monotonMs();
}

void KasaBaglantisi::kiraReddedildi() { kiraRedZamaniMs_ = saat_.monotonMs(); }

void KasaBaglantisi::kiraRedUnut() { kiraRedZamaniMs_.reset(); }

void KasaBaglantisi::yedegiUnut() { yedekAdres_.reset(); }

bool KasaBaglantisi::yedekReddetti() {
  if (!yedekAdres_) return false;
  reddedenKasalar_.push_back(*yedekAdres_);
  yedekAdres_.reset();
  return true;
}

void KasaBaglantisi::merhaba() {
  // A cashier that rejected this pairing and keeps the link open would otherwise get
  // it again every 4 seconds, and answer each with another rejection.
  if (reddedilenEslesme_ && *reddedilenEslesme_ == eslesme()) return;
  sonMerhabaMs_ = saat_.monotonMs();
  mesajlar::MerhabaBilgisi b;
  b.kod = ayar_.kod;
  b.kira = ayar_.kira;
  b.kiraAnahtar = ayar_.kiraAnahtar;
  b.makineKimligi = ayarlar_.makineKimligi ? ayarlar_.makineKimligi() : QString();
  b.cihaz = ayarlar_.cihaz;
  b.surum = ayarlar_.surum;
  b.kurcalama = ayar_.kurcalama;
  gonder(mesajlar::merhaba(b));
}

void KasaBaglantisi::gonder(const Json& mesaj) {
  if (!kanal_ || sonBekliyor_) return;
  if (kanal_->sendTextMessage(qs(jsonYaz(mesaj))) <= 0) {
    ayikla(QStringLiteral("[vek] gönderilemedi: ") + kanal_->errorString());
  }
}

void KasaBaglantisi::kuyrugaAl(const QString& metin) {
  // Frames are queued and handled in slices from the event loop, so a flood cannot
  // keep the clock and the screen from their turn; a flood beyond the cap drops the link.
  kuyruk_.push_back(metin);
  kuyrukBoyu_ += metin.size();
  if (kuyruk_.size() > kuyrukSiniri_ || kuyrukBoyu_ > kEnBuyukCerceve) {
    ayar_.gunluk(QStringLiteral("bağlantı hatası: kasa çok hızlı mesaj gönderiyor"));
    kuyruguBosalt();  // a flood is not handled, not even up to the cap
    if (kanal_) {
      kanal_->setProperty(kKendiKapatti, QStringLiteral("kasa çok hızlı mesaj gönderiyor"));
      kanal_->abort();
    }
    return;
  }
  if (!islemeBekliyor_) {
    islemeBekliyor_ = true;
    QMetaObject::invokeMethod(this, &KasaBaglantisi::kuyruguIsle, Qt::QueuedConnection);
  }
}

void KasaBaglantisi::kuyruguIsle() {
  islemeBekliyor_ = false;
  QElapsedTimer sure;
  sure.start();
  while (!kuyruk_.empty() && sure.elapsed() < kDilimMs) {
    const QString metin = std::move(kuyruk_.front());
    kuyruk_.pop_front();
    kuyrukBoyu_ -= metin.size();
    if (olaylar_.mesaj) olaylar_.mesaj(protokol::gelenCoz(metin));
  }
  if (!kuyruk_.empty()) {
    if (!islemeBekliyor_) {
      islemeBekliyor_ = true;
      QMetaObject::invokeMethod(this, &KasaBaglantisi::kuyruguIsle, Qt::QueuedConnection);
    }
  } else if (sonBekliyor_) {
    sonBekliyor_ = false;
    if (kanal_) sonuIsle(kanal_);
  }
}

void KasaBaglantisi::kuyruguBosalt() {
  kuyruk_.clear();
  kuyrukBoyu_ = 0;
}

void KasaBaglantisi::koptu(QWebSocket* ws) {
  if (!ws || ws != kanal_ || sonBekliyor_) return;  // an older link ending late
  ws->disconnect(this);                             // nothing more comes from it
  // The cashier's last frames often come in the same read as its close: they are
  // handled first, in their slices, and the end after them.
  if (!kuyruk_.empty()) {
    sonBekliyor_ = true;
    return;
  }
  sonuIsle(ws);
}

void KasaBaglantisi::sonuIsle(QWebSocket* ws) {
  const QString kendi = ws->property(kKendiKapatti).toString();
  const bool kapanis = ws->property(kKapanisAlindi).toBool();
  QString kod = kapanis ? QString::number(ws->closeCode()) : QStringLiteral("null");
  QString neden = kapanis ? ws->closeReason() : QStringLiteral("null");
  if (!kendi.isEmpty()) {
    // Not the cashier's close: Qt would report the seat's own as a normal one.
    kod = QStringLiteral("null");
    neden = QStringLiteral("masa kapattı: ") + kendi;
  }
  ayikla(QStringLiteral("[vek] bağlantı koptu"));
  ayar_.gunluk(QStringLiteral("koptu kod=") + kod + QStringLiteral(" neden=") + neden +
               QStringLiteral(" durum=") +
               (olaylar_.durumDegeri ? olaylar_.durumDegeri() : QStringLiteral("null")));
  kanal_ = nullptr;
  kuyruguBosalt();
  ws->deleteLater();
  if (olaylar_.koptu) olaylar_.koptu();
  if (!ekranda()) return;
  if (!baglantiUyarisi_) baglantiUyarisi_ = koptuMetni();
  ciz();
  sonraTekrar();
}

void KasaBaglantisi::baglantiyiBirak() {
  tekrar_.iptal();
  kuyruguBosalt();
  sonBekliyor_ = false;
  if (QWebSocket* eski = kanal_) {
    kanal_ = nullptr;  // its end is not a loss of connection
    eski->disconnect(this);
    eski->close();
    eski->deleteLater();
  }
}

void KasaBaglantisi::yenidenBaslat() {
  baglantiyiBirak();
  baglan();
}

void KasaBaglantisi::kanaliKapat(const QString& neden) {
  if (!kanal_ || sonBekliyor_) return;  // already ended by the cashier
  kanal_->setProperty(kKendiKapatti, neden);
  kanal_->close(QWebSocketProtocol::CloseCodeNormal, neden);
}

void KasaBaglantisi::kapat() {
  tekrar_.iptal();
  denemeSiniri_.iptal();
  if (QWebSocket* d = deneme_) {
    deneme_ = nullptr;
    d->disconnect(this);
    d->abort();
    d->deleteLater();
  }
  baglaniyor_ = false;
  kuyruguBosalt();
  sonBekliyor_ = false;
  if (QWebSocket* k = kanal_) {
    kanal_ = nullptr;
    k->disconnect(this);
    k->close();
    k->deleteLater();
  }
  if (dinleyici_) {
    dinleyici_->close();
    dinleyici_->deleteLater();
    dinleyici_ = nullptr;
  }
}

}  // namespace vek
