#include "kesu_sahiplik.h"

#include "app/core/ayar.h"
#include "app/core/saat.h"
#include "vek_config.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <array>

namespace vek {

KesuSahiplik::KesuSahiplik(QUrl temel, Saat& saat, Ayar* gunluk, QObject* ebeveyn)
    : QObject(ebeveyn), temel_(std::move(temel)), saat_(saat), gunluk_(gunluk) {}

namespace {

// An error page (often HTML of several KB) as one short line: white space runs become
// one space, and only the start is kept.
QString kisaGovde(const QByteArray& govde) {
  QString s = QString::fromUtf8(govde).simplified();
  if (s.size() <= KesuSahiplik::kGunlukGovdeSiniri) return s;
  qsizetype n = KesuSahiplik::kGunlukGovdeSiniri;
  if (s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n) + u'…';
}

}  // namespace

struct KesuSahiplik::Soru {
  bool bitti = false;
  bool cokBuyuk = false;  // the body passed the cap
  Saat::Kimlik sinir = 0;
  QPointer<QNetworkAccessManager> ag;
  QPointer<QNetworkReply> yanit;
};

// A question still open never answers once its client is gone: its time limit would
// otherwise call back into a destroyed object.
KesuSahiplik::~KesuSahiplik() {
  for (const auto& d : acikSorular_) {
    d->bitti = true;
    saat_.iptal(d->sinir);
  }
}

QUrl KesuSahiplik::varsayilanAdres() {
  return QUrl(QStringLiteral("https://") + QString::fromUtf8(yapi::kKesuHost));
}

QString KesuSahiplik::yeniAnahtar() {
  std::array<quint32, 8> kelimeler{};
  QRandomGenerator::system()->fillRange(kelimeler.data(), kelimeler.size());
  const QByteArray ham(reinterpret_cast<const char*>(kelimeler.data()), sizeof(kelimeler));
  return QString::fromLatin1(
      ham.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void KesuSahiplik::sor(const QString& makineKimligi, const QString& anahtar, const Json& ozellik,
                       std::function<void(std::optional<Json>)> cevap) {
  QUrl adres = temel_;
  adres.setPath(QStringLiteral("/api/kesu-makine"));
  QNetworkRequest istek(adres);
  istek.setHeader(QNetworkRequest::ContentTypeHeader,
                  QStringLiteral("application/json; charset=utf-8"));
  if (ssl_) istek.setSslConfiguration(*ssl_);
  // HTTP/1.1 as the cloud client: over HTTP/2 Qt never reports the request as sent, so
  // the answer's own limit would never start.
  istek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  Json govde = Json::object();
  govde["islem"] = "vek";
  govde["mk"] = utf8(makineKimligi);
  govde["anahtar"] = utf8(anahtar);
  govde["ozellik"] = ozellik;

  auto d = std::make_shared<Soru>();
  acikSorular_.push_back(d);
  // The answer by pointer (none: null): GCC 13 and later take the move of an empty
  // std::optional<Json> for a read of an uninitialised value.
  auto bitir = [this, d, cevap](Json* sonuc) {
    if (d->bitti) return;
    d->bitti = true;
    saat_.iptal(d->sinir);
    std::erase(acikSorular_, d);
    if (d->ag) d->ag->deleteLater();  // drops any open connection with it
    if (sonuc) {
      cevap(std::move(*sonuc));
    } else {
      cevap(std::nullopt);
    }
  };
  auto zamanAsimi = [d, bitir] {
    if (d->yanit) d->yanit->abort();
    bitir(nullptr);
  };
  // Connecting may take 8 s; once the request is out, the answer has 12 s.
  d->sinir = saat_.birKez(kBaglantiSiniriMs, zamanAsimi);

  // Sent from the event loop: the first HTTPS client of the process loads the TLS
  // library, which must not hold up the window that the controller's start is showing.
  QTimer::singleShot(0, this, [this, d, bitir, zamanAsimi, istek,
                               gonderilecek = QByteArray::fromStdString(jsonYaz(govde))] {
    if (d->bitti) return;
    // One client per request, closed at once afterwards.
    d->ag = new QNetworkAccessManager(this);
    QNetworkReply* cevapNesnesi = d->ag->post(istek, gonderilecek);
    d->yanit = cevapNesnesi;
    connect(cevapNesnesi, &QNetworkReply::requestSent, this, [this, d, zamanAsimi] {
      if (d->bitti) return;
      saat_.iptal(d->sinir);
      d->sinir = saat_.birKez(kCevapSiniriMs, zamanAsimi);
    });
    connect(cevapNesnesi, &QNetworkReply::downloadProgress, this,
            [d](qint64 alinan, qint64 toplam) {
              if (d->bitti || (alinan <= kEnFazlaGovde && toplam <= kEnFazlaGovde)) return;
              d->cokBuyuk = true;
              if (d->yanit) d->yanit->abort();  // finishes at once: no answer
            });
    connect(cevapNesnesi, &QNetworkReply::finished, this, [this, d, cevapNesnesi, bitir] {
      if (d->cokBuyuk ||
          (cevapNesnesi->error() != QNetworkReply::NoError &&
           cevapNesnesi->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())) {
        return bitir(nullptr);  // no answer at all
      }
      const int durum = cevapNesnesi->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      const QByteArray govde = cevapNesnesi->read(kEnFazlaGovde + 1);
      if (govde.size() > kEnFazlaGovde) return bitir(nullptr);
      if (durum != 200) {
        // Once per change: a service that keeps failing must not fill the log and push
        // the connection events out of it.
        if (gunluk_ && yazilanDurum_ != durum) {
          yazilanDurum_ = durum;
          gunluk_->gunluk(QStringLiteral("KESU sahiplik sorusu: ") + QString::number(durum) + u' ' +
                          kisaGovde(govde));
        }
        return bitir(nullptr);
      }
      yazilanDurum_.reset();
      auto j = jsonCoz(std::string_view(govde.constData(), static_cast<size_t>(govde.size())));
      if (!j || !j->is_object()) return bitir(nullptr);
      bitir(&*j);
    });
  });
}

}  // namespace vek
