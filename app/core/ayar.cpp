#include "ayar.h"

#include "ayikla.h"
#include "guvenli_dosya.h"
#include "saat.h"
#include "vek_config.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>

namespace vek {

namespace {

constexpr char kVeriKlasoru[] = "tarvento_vek";
constexpr char kKardesKlasoru[] = "tarvento_kesu";
constexpr char kKardesPaketi[] = "com.tarvento.tarventoKesu";

bool sabitZamandaEsit(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char fark = 0;
  for (qsizetype i = 0; i < a.size(); ++i) fark |= static_cast<unsigned char>(a[i] ^ b[i]);
  return fark == 0;
}

// Log entries carry outside text (close reasons, cashier messages, names): every
// control character is written as an escape, so an entry stays one line and no peer
// can make up a line of its own.
QString tekSatir(const QString& metin) {
  QString s;
  s.reserve(metin.size());
  for (const QChar c : metin) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && (u < 0x7F || u > 0x9F) && u != 0x2028 && u != 0x2029) {
      s += c;
    } else if (u == u'\n') {
      s += QStringLiteral("\\n");
    } else if (u == u'\r') {
      s += QStringLiteral("\\r");
    } else if (u == u'\t') {
      s += QStringLiteral("\\t");
    } else {
      s += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
  }
  return s;
}

}  // namespace

AyarOrtami AyarOrtami::varsayilan(const Saat* saat) {
  AyarOrtami o;
  const QString temel = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!temel.isEmpty()) o.destekKlasoru = temel + u'/' + QString::fromLatin1(yapi::kPaketKimligi);
  o.makineAdi = QSysInfo::machineHostName();
  o.saat = saat;
  return o;
}

QString Ayar::ayarDosyasi() const {
  if (ortam_.destekKlasoru.isEmpty()) return {};
  return ortam_.destekKlasoru + u'/' + QLatin1String(kVeriKlasoru) + QStringLiteral("/ayar.json");
}

std::optional<QString> Ayar::dosya() {
  if (ortam_.destekKlasoru.isEmpty()) return std::nullopt;
  const QString veri = ortam_.destekKlasoru + u'/' + QLatin1String(kVeriKlasoru);
  if (!QFileInfo::exists(veri)) {
    if (!QDir().mkpath(veri)) return std::nullopt;
    // The file holds the seat's keys: owner only.
    QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  if (gunlukDosyasi_.isEmpty()) gunlukDosyasi_ = veri + QStringLiteral("/baglanti.log");

  const QString ayarYolu = veri + QStringLiteral("/ayar.json");
  if (!QFileInfo::exists(ayarYolu)) {
    const QString s = ortam_.destekKlasoru;
    const QString p = QFileInfo(s).absolutePath();
    const QString kesu = QLatin1String(kKardesKlasoru);
    const QString adaylar[] = {
        s + u'/' + kesu + QStringLiteral("/ayar.json"),
        p + u'/' + kesu + u'/' + kesu + QStringLiteral("/ayar.json"),
        p + u'/' + QLatin1String(kKardesPaketi) + u'/' + kesu + QStringLiteral("/ayar.json"),
    };
    for (const QString& aday : adaylar) {
      QFile f;
      if (!guvenliDosya::ac(f, aday, guvenliDosya::Kip::oku)) continue;
      const QByteArray icerik = f.readAll();
      if (f.error() != QFileDevice::NoError) continue;
      if (guvenliDosya::atomikYaz(ayarYolu, icerik)) break;
    }
  }
  return ayarYolu;
}

Json Ayar::degerler() const {
  Json d = Json::object();
  d["kasaAdres"] = utf8(kasaAdres);
  d["kod"] = utf8(kod);
  d["gevsek"] = gevsek;
  if (!ekran.isEmpty()) d["ekran"] = utf8(ekran);
  d["pc"] = pc;
  d["salon"] = utf8(salon);
  d["kapaliBitis"] = kapaliBitis ? Json(utf8(kapaliBitis->metin())) : Json(nullptr);
  if (!anahtar.isEmpty()) d["anahtar"] = utf8(anahtar);
  if (!kira.isEmpty()) d["kira"] = utf8(kira);
  if (!kiraAnahtar.isEmpty()) d["kiraAnahtar"] = utf8(kiraAnahtar);
  if (sahipli) d["sahipli"] = true;
  if (!firma.isEmpty()) d["firma"] = utf8(firma);
  if (!engelFirma.isEmpty()) d["engelFirma"] = utf8(engelFirma);
  if (calinti) d["calinti"] = true;
  return d;
}

namespace {

QByteArray imzaAnahtari(const QString& makineAdi) {
  return QByteArray(yapi::kImzaOnek) + makineAdi.toUtf8() + QByteArray(yapi::kImzaSonek);
}

}  // namespace

QString Ayar::imza(const Json& degerler) const {
  const std::string mesaj = jsonYaz(degerler);
  return QString::fromLatin1(QMessageAuthenticationCode::hash(QByteArray::fromStdString(mesaj),
                                                              imzaAnahtari(ortam_.makineAdi),
                                                              QCryptographicHash::Sha256)
                                 .toHex());
}

// Its own message prefix, so a tag can never pass for the signature of a record.
QString Ayar::kodEtiketi(const QString& kod) const {
  return QString::fromLatin1(QMessageAuthenticationCode::hash("kodOnayi|" + kod.toUtf8(),
                                                              imzaAnahtari(ortam_.makineAdi),
                                                              QCryptographicHash::Sha256)
                                 .toHex());
}

bool Ayar::koduOnayla() {
  if (kod.isEmpty()) return false;
  const QString etiket = kodEtiketi(kod);
  if (etiket == kodOnayi) return false;
  kodOnayi = etiket;
  return true;
}

bool Ayar::kasaninOnayladigiKod(const QString& aday) const {
  if (kodOnayi.isEmpty() || aday.isEmpty()) return false;
  return sabitZamandaEsit(kodEtiketi(aday).toLatin1(), kodOnayi.toLatin1());
}

void Ayar::doldur(const Json& n) {
  kasaAdres = metinBicimi(n, "kasaAdres");
  kod = metinBicimi(n, "kod");
  gevsek = bayrak(n, "gevsek");
  ekran = metinBicimi(n, "ekran");
  pc = bayrak(n, "pc");
  salon = metinBicimi(n, "salon");
  kapaliBitis = IsoZaman::coz(metinBicimi(n, "kapaliBitis"));
  anahtar = metinBicimi(n, "anahtar");
  kira = metinBicimi(n, "kira");
  kiraAnahtar = metinBicimi(n, "kiraAnahtar");
  sahipli = bayrak(n, "sahipli");
  firma = metinBicimi(n, "firma");
  engelFirma = metinBicimi(n, "engelFirma");
  calinti = bayrak(n, "calinti");
  kodOnayi = metinBicimi(n, "kodOnayi");
}

Ayar Ayar::oku(AyarOrtami ortam) {
  Ayar ayar(std::move(ortam));
  const auto yol = ayar.dosya();
  if (!yol) return ayar;
  // Temporary files of a write that died half-way.
  const QFileInfo bilgi(*yol);
  for (const QString& ad : bilgi.dir().entryList({u'.' + bilgi.fileName() + QStringLiteral(".*")},
                                                 QDir::Files | QDir::Hidden)) {
    QFile::remove(bilgi.dir().filePath(ad));
  }
  if (!bilgi.exists()) return ayar;

  // Something other than a regular file in its place (a FIFO, a link, a folder) is read
  // as a damaged file: the defaults, and the next write puts a file there.
  QFile f;
  QString neden;
  if (!guvenliDosya::ac(f, *yol, guvenliDosya::Kip::oku, &neden)) {
    ayikla(QStringLiteral("[vek] ayar dosyası okunamadı (") + neden + QStringLiteral("): ") + *yol);
    return ayar;
  }
  const QByteArray icerik = f.readAll();
  if (f.error() != QFileDevice::NoError) return ayar;
  const auto nesne = jsonCoz(std::string_view(icerik.constData(), icerik.size()));
  if (!nesne || !nesne->is_object()) return ayar;

  ayar.doldur(*nesne);
  const auto imzaUyesi = nesne->find("imza");
  if (imzaUyesi == nesne->end() || imzaUyesi->is_null()) {
    // An installer may provision a pairing this way, nothing that keeps the seat away
    // or pairs it elsewhere: those fields count as a hand edit.
    QStringList yoksayilan;
    if (ayar.kapaliBitis) yoksayilan << QStringLiteral("kapaliBitis");
    if (!ayar.kira.isEmpty()) yoksayilan << QStringLiteral("kira");
    if (!ayar.kiraAnahtar.isEmpty()) yoksayilan << QStringLiteral("kiraAnahtar");
    if (!yoksayilan.isEmpty()) {
      ayar.gunluk(QStringLiteral("imzasız ayar dosyası: ") + yoksayilan.join(QStringLiteral(", ")) +
                  QStringLiteral(" yok sayıldı"));
      ayar.kapaliBitis.reset();
      ayar.kira.clear();
      ayar.kiraAnahtar.clear();
      ayar.kurcalama = true;
    }
    ayar.gevsek = false;
    ayar.yaz();
  } else if (!imzaUyesi->is_string() ||
             !sabitZamandaEsit(QByteArray::fromStdString(imzaUyesi->get<std::string>()),
                               ayar.imza(ayar.degerler()).toLatin1())) {
    ayar.gunluk(QStringLiteral(
        "ayar dosyası elle değiştirilmiş: kasa adresi ve gevşek kilit sıfırlandı"));
    ayar.gevsek = false;
    ayar.kasaAdres.clear();
    ayar.kapaliBitis.reset();
    ayar.kira.clear();
    ayar.kiraAnahtar.clear();
    ayar.kurcalama = true;
    ayar.yaz();
  }
  return ayar;
}

void Ayar::yaz() {
  const auto yol = dosya();
  if (!yol) return;
  Json d = degerler();
  const QString i = imza(d);
  if (!kodOnayi.isEmpty()) d["kodOnayi"] = utf8(kodOnayi);
  d["imza"] = utf8(i);
  const std::string metin = jsonYaz(d);
  guvenliDosya::atomikYaz(*yol, QByteArray::fromStdString(metin));
}

void Ayar::gunluk(const QString& metin) const {
  if (gunlukDosyasi_.isEmpty()) return;
  QFile f;
  QString neden;
  if (!guvenliDosya::ac(f, gunlukDosyasi_, guvenliDosya::Kip::ekle, &neden)) {
    ayikla(QStringLiteral("[vek] bağlantı günlüğüne yazılamadı (") + neden +
           QStringLiteral("): satır atıldı"));
    return;
  }
  // Emptied before the line when too large; appending goes on from the new end.
  if (f.size() > kGunlukSiniri && !f.resize(0)) return;
  const QDateTime simdi = ortam_.saat ? ortam_.saat->simdi() : QDateTime::currentDateTime();
  f.write((isoMetin(simdi) + u' ' + tekSatir(metin) + u'\n').toUtf8());
  f.flush();
}

}  // namespace vek
