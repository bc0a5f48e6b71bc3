#include "bulut_istegi.h"

#include "vek_config.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslSocket>

#include <algorithm>

namespace vek {

BulutAyari BulutAyari::varsayilan() {
  BulutAyari a;
  a.taban = QUrl(QStringLiteral("https://") + QString::fromUtf8(yapi::kBulutHost));
  a.proje = QString::fromUtf8(yapi::kBulutProje);
  if (sizeof(yapi::kEkSertifika) > 1) {
    a.ekSertifikalar = QSslCertificate::fromData(QByteArray(yapi::kEkSertifika), QSsl::Pem);
  }
  return a;
}

QUrl BulutAyari::belgeAdresi(const QString& yol) const {
  QUrl adres = taban;
  adres.setPath(QStringLiteral("/v1/projects/%1/databases/(default)/documents/%2").arg(proje, yol));
  return adres;
}

QSslConfiguration BulutAyari::sslYapilandirmasi() const {
  QSslConfiguration c = ssl.value_or(QSslConfiguration::defaultConfiguration());
  // Adding certificates turns off Qt's on-demand loading of the system's CAs, so
  // name them explicitly to keep both.
  if (!ekSertifikalar.isEmpty()) {
    static const QList<QSslCertificate> sistem = QSslConfiguration::systemCaCertificates();
    c.setCaCertificates(c.caCertificates() + sistem + ekSertifikalar);
  }
  c.setPeerVerifyMode(QSslSocket::VerifyPeer);
  return c;
}

BulutIstegi* BulutIstegi::gonder(QObject* ebeveyn, Saat& saat, const BulutAyari& ayar,
                                 BulutIstekTanimi tanim, Sonuc sonuc) {
  auto* istek = new BulutIstegi(ebeveyn, saat, ayar, std::move(sonuc));
  istek->enFazlaGovde_ = tanim.enFazlaGovde;
  istek->baslat(ayar, tanim);
  return istek;
}

BulutIstegi::BulutIstegi(QObject* ebeveyn, Saat& saat, const BulutAyari& ayar, Sonuc sonuc)
    : QObject(ebeveyn),
      baglantiMs_(ayar.baglantiMs),
      yanitMs_(ayar.yanitMs),
      sonuc_(std::move(sonuc)),
      sinir_(&saat) {}

void BulutIstegi::baslat(const BulutAyari& ayar, const BulutIstekTanimi& tanim) {
  ag_ = new QNetworkAccessManager(this);
  QNetworkRequest istek(tanim.adres);
  istek.setSslConfiguration(ayar.sslYapilandirmasi());
  // HTTP/1.1 on a connection of its own: "request sent" then marks the end of the
  // connect phase the same way for every request.
  istek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // Qt's own inactivity limit on real time, behind the seat clock's limits below.
  istek.setTransferTimeout(static_cast<int>(std::clamp<std::int64_t>(yanitMs_, 1, INT32_MAX)));
  if (!tanim.icerikTuru.isEmpty())
    istek.setHeader(QNetworkRequest::ContentTypeHeader, tanim.icerikTuru);

  yanit_ = tanim.govde.isEmpty() && tanim.yontem == "GET"
               ? ag_->get(istek)
               : ag_->sendCustomRequest(istek, tanim.yontem, tanim.govde);

  sinir_.birKez(baglantiMs_, [this] { vazgec(); });
  auto yolda = [this] {
    if (asama_ == Asama::baglanti) asamaya(Asama::yanit);
  };
  connect(yanit_, &QNetworkReply::encrypted, this, yolda);
  connect(yanit_, &QNetworkReply::requestSent, this, yolda);
  connect(yanit_, &QNetworkReply::metaDataChanged, this, [this] {
    if (asama_ == Asama::baglanti || asama_ == Asama::yanit) asamaya(Asama::govde);
  });
  connect(yanit_, &QNetworkReply::downloadProgress, this, [this](qint64 alinan, qint64 toplam) {
    if (asama_ == Asama::bitti) return;
    if (alinan > enFazlaGovde_ || toplam > enFazlaGovde_) return vazgec();
    if (asama_ == Asama::govde) sinir_.birKez(yanitMs_, [this] { vazgec(); });
  });
  connect(yanit_, &QNetworkReply::finished, this, [this] { bitir(); });
}

void BulutIstegi::asamaya(Asama asama) {
  asama_ = asama;
  if (asama == Asama::yanit || asama == Asama::govde)
    sinir_.birKez(yanitMs_, [this] { vazgec(); });
  else
    sinir_.iptal();
}

void BulutIstegi::vazgec() {
  if (asama_ == Asama::bitti) return;
  asildi_ = true;
  yanit_->abort();  // finishes at once
}

void BulutIstegi::bitir() {
  if (asama_ == Asama::bitti) return;
  asamaya(Asama::bitti);

  BulutYaniti y;
  const auto hata = yanit_->error();
  const QVariant durum = yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Qt reports 4xx/5xx answers as errors too; those are answers, not network failures.
  const bool durumHatasi =
      (hata >= QNetworkReply::ContentAccessDenied && hata <= QNetworkReply::UnknownContentError) ||
      (hata >= QNetworkReply::InternalServerError && hata <= QNetworkReply::UnknownServerError);
  if (!asildi_ && durum.isValid() && (hata == QNetworkReply::NoError || durumHatasi)) {
    y.govde = yanit_->readAll();
    y.durum = durum.toInt();
    y.agHatasi = y.govde.size() > enFazlaGovde_;
    if (y.agHatasi) y.govde.clear();
  }

  // The answer goes out from the event loop, so the owner may drop this request
  // (or itself) inside the callback without pulling the reply from under Qt.
  QMetaObject::invokeMethod(
      this,
      [this, y = std::move(y)] {
        QPointer<BulutIstegi> ben(this);
        if (auto sonuc = std::move(sonuc_)) sonuc(y);
        if (ben) deleteLater();
      },
      Qt::QueuedConnection);
}

}  // namespace vek
