// hizmet-sim: plays the maker's outside services towards a seat for demos: the
// machine-ownership service and the cloud document store (promotions, latest version,
// error reports), all on one HTTPS port on 127.0.0.1. See --help.

#include "tools/ortak/konsol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

void yaz(const QString& satir) {
  std::fprintf(stdout, "%s\n", satir.toUtf8().constData());
  std::fflush(stdout);
}

QByteArray dosyaOku(const QString& yol, bool* tamam = nullptr) {
  QFile f(yol);
  const bool acik = f.open(QIODevice::ReadOnly);
  if (tamam) *tamam = acik;
  return acik ? f.readAll() : QByteArray();
}

// What the ownership service answers; every value is changed from the console.
struct Sahiplik {
  QString durum = QStringLiteral("sahipsiz");
  QString firma;
  QString kod;
  QString makine;
  QString kiraId, kiraAnahtar, kiraSalon;

  Json cevap() const {
    Json j = Json::object();
    j["durum"] = durum.toStdString();
    if (!firma.isEmpty()) j["firma"] = firma.toStdString();
    if (!kod.isEmpty()) j["kod"] = kod.toStdString();
    if (!makine.isEmpty()) j["makine"] = makine.toStdString();
    if (durum == u"sahipli" && !kiraId.isEmpty()) {
      j["kira"] = {{"kiraId", kiraId.toStdString()},
                   {"anahtar", kiraAnahtar.toStdString()},
                   {"salon", kiraSalon.toStdString()}};
    }
    return j;
  }
};

struct Cevap {
  int durum = 200;
  QByteArray govde;
  QByteArray tur = "application/json; charset=utf-8";
};

class Sunucu : public QObject {
 public:
  Sunucu(const QSslConfiguration& ssl, QString proje) : proje_(std::move(proje)) {
    sunucu_.setSslConfiguration(ssl);
    connect(&sunucu_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* s = sunucu_.nextPendingConnection()) baglan(s);
    });
    connect(&sunucu_, &QSslServer::errorOccurred, this,
            [](QSslSocket*, QAbstractSocket::SocketError hata) {
              yaz(QStringLiteral("!! TLS hatası %1").arg(static_cast<int>(hata)));
            });
  }

  bool dinle(quint16 port) { return sunucu_.listen(QHostAddress::LocalHost, port); }
  quint16 port() const { return sunucu_.serverPort(); }
  QString taban() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }

  Sahiplik sahiplik;
  QString reklamDosyasi;  // "" answers 404
  QString sonSurum;       // "" answers 404
  QString gorselKlasoru;  // served under /gorsel/

 private:
  void baglan(QTcpSocket* soket) {
    soket->setParent(this);
    connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
    connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
    if (soket->bytesAvailable() > 0) oku(soket);
  }

  void oku(QTcpSocket* soket) {
    QByteArray& t = tamponlar_[soket];
    t += soket->readAll();
    if (t.size() > (1 << 20)) {  // nobody sends us that much
      tamponlar_.remove(soket);
      soket->abort();
      return;
    }
    const qsizetype son = t.indexOf("\r\n\r\n");
    if (son < 0) return;
    const QList<QByteArray> satirlar = t.left(son).split('\n');
    const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
    qsizetype uzunluk = 0;
    for (const QByteArray& s : satirlar) {
      const qsizetype iki = s.indexOf(':');
      if (iki > 0 && s.left(iki).trimmed().toLower() == "content-length")
        uzunluk = s.mid(iki + 1).trimmed().toLongLong();
    }
    if (t.size() < son + 4 + uzunluk) return;
    const QByteArray govde = t.mid(son + 4, uzunluk);
    tamponlar_.remove(soket);
    const QByteArray yontem = ilk.value(0);
    const QByteArray yol = ilk.value(1);
    yaz(QStringLiteral("<< %1 %2 %3")
            .arg(QString::fromLatin1(yontem), QString::fromUtf8(yol), QString::fromUtf8(govde)));
    const Cevap c = cevapla(yontem, yol, govde);
    yaz(QStringLiteral(">> %1 %2")
            .arg(c.durum)
            .arg(c.tur.startsWith("image/") ? QStringLiteral("(görsel)")
                                            : QString::fromUtf8(c.govde)));
    QByteArray cikti = "HTTP/1.1 " + QByteArray::number(c.durum) + " " +
                       (c.durum == 200 ? "OK" : "Not Found") + "\r\nContent-Type: " + c.tur +
                       "\r\nContent-Length: " + QByteArray::number(c.govde.size()) +
                       "\r\nConnection: close\r\n\r\n" + c.govde;
    soket->write(cikti);
    soket->disconnectFromHost();
  }

  Cevap cevapla(const QByteArray& yontem, const QByteArray& yol, const QByteArray& govde) {
    const QByteArray belgeler =
        "/v1/projects/" + proje_.toUtf8() + "/databases/(default)/documents/";
    if (yontem == "POST" && yol == "/api/kesu-makine") {
      const Json istek = Json::parse(govde.toStdString(), nullptr, false);
      if (!istek.is_object()) return {400, R"({"hata":"istek okunamadı"})"};
      return {200, QByteArray::fromStdString(sahiplik.cevap().dump())};
    }
    if (yontem == "GET" && yol == belgeler + "ayar/reklamlar") {
      if (reklamDosyasi.isEmpty()) return {404, R"({"error":{"code":404}})"};
      bool tamam = false;
      QByteArray belge = dosyaOku(reklamDosyasi, &tamam);
      if (!tamam) return {404, R"({"error":{"code":404}})"};
      // Picture addresses in the sample document point back at this server.
      belge.replace("{{TABAN}}", taban().toUtf8());
      return {200, belge};
    }
    if (yontem == "GET" && yol == belgeler + "ayar/surumler") {
      if (sonSurum.isEmpty()) return {404, R"({"error":{"code":404}})"};
      const Json belge = {
          {"fields",
           {{"ISTEMCI",
             {{"mapValue", {{"fields", {{"son", {{"stringValue", sonSurum.toStdString()}}}}}}}}}}}};
      return {200, QByteArray::fromStdString(belge.dump())};
    }
    if (yontem == "POST" && yol == belgeler + "hataKayitlari") return {200, "{}"};
    if (yontem == "GET" && yol.startsWith("/gorsel/") && !gorselKlasoru.isEmpty()) {
      // Only plain file names inside the folder.
      const QString ad = QString::fromUtf8(yol.mid(8));
      if (!ad.contains(u'/') && !ad.startsWith(u'.')) {
        bool tamam = false;
        const QByteArray veri = dosyaOku(QDir(gorselKlasoru).filePath(ad), &tamam);
        if (tamam) return {200, veri, "image/png"};
      }
    }
    return {404, R"({"error":{"code":404}})"};
  }

  QSslServer sunucu_;
  QString proje_;
  QHash<QTcpSocket*, QByteArray> tamponlar_;
};

const char* const kYardim =
    "Komutlar:\n"
    "  sahiplik DURUM [FIRMA [KOD [MAKINE]]]  sahiplik cevabı: calinti, sahipsiz,\n"
    "                                         baskasinin, sahipli (ya da başka bir metin);\n"
    "                                         boşluklu değerler \"tırnak içinde\"\n"
    "  kira KIRA_ID ANAHTAR SALON             sahipli cevabına kiralama ekler\n"
    "  kira yok                               kiralamayı kaldırır\n"
    "  reklamlar DOSYA | yok                  ayar/reklamlar belgesi (yok: 404)\n"
    "  surum SURUM | yok                      ayar/surumler belgesindeki son sürüm\n"
    "  goster                                 şu anki sahiplik cevabı\n"
    "  yardim, cik\n";

// Words split at blanks; "double quotes" keep blanks inside one word.
QStringList kelimeler(const QString& satir) {
  QStringList p;
  QString k;
  bool tirnak = false, var = false;
  for (const QChar c : satir) {
    if (c == u'"') {
      tirnak = !tirnak;
      var = true;
    } else if (c.isSpace() && !tirnak) {
      if (var) p << k;
      k.clear();
      var = false;
    } else {
      k += c;
      var = true;
    }
  }
  if (var) p << k;
  return p;
}

void komut(const QString& satir, Sunucu& s) {
  const QStringList p = kelimeler(satir);
  if (p.isEmpty()) return;
  const QString k = p[0];
  if (k == u"sahiplik" && p.size() >= 2) {
    s.sahiplik.durum = p[1];
    s.sahiplik.firma = p.value(2);
    s.sahiplik.kod = p.value(3);
    s.sahiplik.makine = p.value(4);
  } else if (k == u"kira" && p.size() == 2 && p[1] == u"yok") {
    s.sahiplik.kiraId.clear();
    s.sahiplik.kiraAnahtar.clear();
    s.sahiplik.kiraSalon.clear();
  } else if (k == u"kira" && p.size() >= 4) {
    s.sahiplik.kiraId = p[1];
    s.sahiplik.kiraAnahtar = p[2];
    s.sahiplik.kiraSalon = p[3];
  } else if (k == u"reklamlar" && p.size() == 2) {
    s.reklamDosyasi = p[1] == u"yok" ? QString() : QFileInfo(p[1]).absoluteFilePath();
  } else if (k == u"surum" && p.size() == 2) {
    s.sonSurum = p[1] == u"yok" ? QString() : p[1];
  } else if (k == u"goster") {
  } else if (k == u"cik") {
    QCoreApplication::quit();
    return;
  } else {
    std::fputs(kYardim, stdout);
    std::fflush(stdout);
    return;
  }
  yaz(QStringLiteral("sahiplik: ") + QString::fromStdString(s.sahiplik.cevap().dump()));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("hizmet-sim"));
  QCommandLineParser p;
  p.setApplicationDescription(
      QStringLiteral("Sahiplik servisi ve bulut belgeleri için yerel HTTPS sunucusu "
                     "(yalnız 127.0.0.1).\n\n") +
      QString::fromUtf8(kYardim));
  p.addHelpOption();
  const QString tls = QStringLiteral(HIZMET_SIM_TLS);
  QCommandLineOption port(QStringLiteral("port"), QStringLiteral("HTTPS portu (0: boş bir port)"),
                          QStringLiteral("port"), QStringLiteral("47830"));
  QCommandLineOption sertifika(QStringLiteral("sertifika"),
                               QStringLiteral("sunucu sertifikası (PEM)"), QStringLiteral("dosya"),
                               tls + QStringLiteral("/sunucu.pem"));
  QCommandLineOption anahtar(QStringLiteral("anahtar"), QStringLiteral("sunucu anahtarı (PEM, EC)"),
                             QStringLiteral("dosya"), tls + QStringLiteral("/sunucu_anahtar.pem"));
  QCommandLineOption proje(QStringLiteral("proje"), QStringLiteral("bulut proje kimliği"),
                           QStringLiteral("kimlik"), QStringLiteral("tarvento-vek"));
  QCommandLineOption sahiplik(QStringLiteral("sahiplik"), QStringLiteral("ilk sahiplik cevabı"),
                              QStringLiteral("durum"), QStringLiteral("sahipsiz"));
  QCommandLineOption reklamlar(QStringLiteral("reklamlar"),
                               QStringLiteral("ayar/reklamlar belgesi (yoksa 404)"),
                               QStringLiteral("dosya"));
  QCommandLineOption gorseller(QStringLiteral("gorseller"),
                               QStringLiteral("/gorsel/ altında sunulan PNG klasörü"),
                               QStringLiteral("klasor"));
  QCommandLineOption surum(QStringLiteral("surum"), QStringLiteral("son sürüm (yoksa 404)"),
                           QStringLiteral("surum"));
  p.addOptions({port, sertifika, anahtar, proje, sahiplik, reklamlar, gorseller, surum});
  p.process(uygulama);

  bool tamam1 = false, tamam2 = false;
  const QByteArray sert = dosyaOku(p.value(sertifika), &tamam1);
  const QByteArray key = dosyaOku(p.value(anahtar), &tamam2);
  if (!tamam1 || !tamam2) {
    std::fprintf(stderr, "hizmet-sim: sertifika ya da anahtar okunamadı\n");
    return 2;
  }
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setLocalCertificate(QSslCertificate(sert, QSsl::Pem));
  ssl.setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem));
  ssl.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate

  Sunucu s(ssl, p.value(proje));
  s.sahiplik.durum = p.value(sahiplik);
  if (p.isSet(reklamlar)) s.reklamDosyasi = QFileInfo(p.value(reklamlar)).absoluteFilePath();
  if (p.isSet(gorseller)) s.gorselKlasoru = QFileInfo(p.value(gorseller)).absoluteFilePath();
  s.sonSurum = p.value(surum);
  bool sayi = false;
  const uint portNo = p.value(port).toUInt(&sayi);
  if (!sayi || portNo > 65535 || !s.dinle(static_cast<quint16>(portNo))) {
    std::fprintf(stderr, "hizmet-sim: port açılamadı\n");
    return 2;
  }
  yaz(QStringLiteral("hizmet-sim %1 dinliyor").arg(s.taban()));
  arac::konsoluOku(&uygulama, [&s](const QString& satir) { komut(satir.trimmed(), s); });
  return uygulama.exec();
}
