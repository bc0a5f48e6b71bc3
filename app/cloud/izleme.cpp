#include "izleme.h"

#include "belge_okuma.h"

#include "app/core/guvenli_dosya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define VEK_YIGIN 1
#endif

namespace vek {

namespace {

// The hooks are plain function pointers, so the instance holding them is kept here.
std::atomic<Izleme*> etkin{nullptr};
std::atomic<QtMessageHandler> oncekiMesaj{nullptr};
std::atomic<std::terminate_handler> oncekiSonlanma{nullptr};
// Sending a report may itself log a critical message; that one is not reported.
thread_local bool raporda = false;

constexpr int kEnFazlaCerceve = 48;

QString yiginMetni() {
#ifdef VEK_YIGIN
  void* cerceveler[kEnFazlaCerceve];
  const int n = backtrace(cerceveler, kEnFazlaCerceve);
  char** adlar = backtrace_symbols(cerceveler, n);
  if (!adlar) return {};
  QStringList satirlar;
  for (int i = 2; i < n; ++i) satirlar << QString::fromLocal8Bit(adlar[i]);  // skip the hook
  free(adlar);
  return satirlar.join(u'\n');
#else
  return {};
#endif
}

QString turAdi(const std::type_info& tur) {
#if __has_include(<cxxabi.h>)
  int durum = 0;
  char* ad = abi::__cxa_demangle(tur.name(), nullptr, nullptr, &durum);
  if (ad) {
    QString s = QString::fromUtf8(ad);
    free(ad);
    return s;
  }
#endif
  return QString::fromUtf8(tur.name());
}

// The first n UTF-16 units, without cutting a surrogate pair in two.
QString kes(const QString& s, int n) {
  if (s.size() <= n) return s;
  if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n);
}

Json metinDegeri(const QString& s) { return Json{{"stringValue", utf8(s)}}; }

const char* platform() {
#ifdef Q_OS_MACOS
  return "macos";
#else
  return "linux";
#endif
}

}  // namespace

Izleme::Izleme(Saat& saat, BulutAyari ayar, QString surum, QObject* ebeveyn)
    : QObject(ebeveyn), saat_(saat), ayar_(std::move(ayar)), surum_(std::move(surum)) {}

Izleme::~Izleme() {
  if (!kancali_) return;
  // Put back what was there, unless something else was installed over these hooks.
  QtMessageHandler simdiki = qInstallMessageHandler(oncekiMesaj.load());
  if (simdiki != &Izleme::mesajYakala) qInstallMessageHandler(simdiki);
  std::terminate_handler simdikiSon = std::set_terminate(oncekiSonlanma.load());
  if (simdikiSon != &Izleme::sonlanmaYakala) std::set_terminate(simdikiSon);
  etkin.store(nullptr);
}

void Izleme::baslat(bool surumSor) {
  if (basladi_) return;
  basladi_ = true;
  Izleme* bos = nullptr;
  if (etkin.compare_exchange_strong(bos, this)) {
    kancali_ = true;
    // A hook of an earlier instance may still sit in someone else's chain: keep the
    // handler it passes on to rather than calling ourselves.
    QtMessageHandler onceki = qInstallMessageHandler(&Izleme::mesajYakala);
    if (onceki != &Izleme::mesajYakala) oncekiMesaj.store(onceki);
    std::terminate_handler oncekiSon = std::set_terminate(&Izleme::sonlanmaYakala);
    if (oncekiSon != &Izleme::sonlanmaYakala) oncekiSonlanma.store(oncekiSon);
  }
  if (surumSor) denetle();
}

void Izleme::mesajYakala(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin) {
  if (QtMessageHandler onceki = oncekiMesaj.load()) onceki(tur, baglam, metin);
  if (tur != QtCriticalMsg && tur != QtFatalMsg) return;
  Izleme* izleme = etkin.load();
  if (!izleme || raporda) return;
  const bool ag = baglam.category && QByteArrayView(baglam.category).startsWith("qt.network");
  QString yigin;
  if (baglam.file)
    yigin = QStringLiteral("%1:%2 %3\n")
                .arg(QString::fromUtf8(baglam.file))
                .arg(baglam.line)
                .arg(QString::fromUtf8(baglam.function ? baglam.function : ""));
  yigin += yiginMetni();
  if (tur == QtFatalMsg) {
    if (!ag) izleme->olumculHata(metin, yigin);  // the process ends right after this
  } else {
    izleme->hata(metin, yigin, ag);
  }
}

void Izleme::sonlanmaYakala() {
  Izleme* izleme = etkin.load();
  if (izleme && !raporda) {
    // The exception has not been unwound yet, so the stack still shows where it came from.
    try {
      auto e = std::current_exception();
      if (!e)
        izleme->olumculHata(QStringLiteral("std::terminate"), yiginMetni());
      else if (!agIstisnasiMi(e))
        izleme->olumculHata(istisnaMetni(e), yiginMetni());
    } catch (...) {
    }
  }
  if (std::terminate_handler onceki = oncekiSonlanma.load()) onceki();
  std::abort();
}

void Izleme::hata(const QString& metin, const QString& yigin, bool agHatasi) noexcept {
  if (agHatasi || raporda) return;
  try {
    if (QThread::currentThread() != thread()) {
      QMetaObject::invokeMethod(
          this, [this, metin, yigin] { hata(metin, yigin); }, Qt::QueuedConnection);
      return;
    }
    raporda = true;
    struct Birak {
      ~Birak() { raporda = false; }
    } birak;
    const QByteArray belge = raporHazirla(metin, yigin);
    if (!belge.isEmpty()) gonder(belge);
  } catch (...) {
    // Reporting must never add a failure of its own.
  }
}

void Izleme::olumculHata(const QString& metin, const QString& yigin) noexcept {
  if (raporda) return;
  try {
    raporda = true;
    struct Birak {
      ~Birak() { raporda = false; }
    } birak;
    // Another thread leaves the list of reported messages alone: the process is
    // ending, what counts is that the report reaches the disk.
    const QByteArray belge = QThread::currentThread() == thread()
                                 ? raporHazirla(metin, yigin)
                                 : QByteArray::fromStdString(jsonYaz(raporBelgesi(
                                       surum_, temizle(metin), temizle(yigin), saat_.simdi())));
    if (!belge.isEmpty()) diskeYaz(belge);
  } catch (...) {
  }
}

QByteArray Izleme::raporHazirla(const QString& metin, const QString& yigin) {
  const QString m = temizle(metin);
  if (gorulen_.size() >= kEnFazlaRapor) return {};
  const QByteArray ozet = QCryptographicHash::hash(m.toUtf8(), QCryptographicHash::Sha256);
  if (gorulen_.contains(ozet)) return {};
  gorulen_.insert(ozet);
  return QByteArray::fromStdString(jsonYaz(raporBelgesi(surum_, m, temizle(yigin), saat_.simdi())));
}

void Izleme::diskeYaz(const QByteArray& belge) const noexcept {
  try {
    if (bekleyenKlasoru_.isEmpty() || !QDir().mkpath(bekleyenKlasoru_)) return;
    // Never through a link to a folder elsewhere.
    if (!guvenliDosya::gercekKlasor(bekleyenKlasoru_)) return;
    const QDir klasor(bekleyenKlasoru_);
    if (klasor.entryList({QStringLiteral("*.json")}, QDir::Files).size() >= kEnFazlaBekleyen)
      return;
    // Named by time and a random part; written whole or not at all.
    guvenliDosya::atomikYaz(
        klasor.filePath(QStringLiteral("%1-%2.json")
                            .arg(QDateTime::currentMSecsSinceEpoch())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))),
        belge);
  } catch (...) {
  }
}

void Izleme::bekleyenleriGonder() {
  if (bekleyenKlasoru_.isEmpty() || !guvenliDosya::gercekKlasor(bekleyenKlasoru_)) return;
  const QDir klasor(bekleyenKlasoru_);
  for (const QString& ad :
       klasor.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name)) {
    const QString yol = klasor.filePath(ad);
    // A link, FIFO or device is no report of ours: left as it is, never read.
    const auto okunan = guvenliDosya::oku(yol, 64 * 1024 + 1);
    if (!okunan) continue;
    const QByteArray& icerik = *okunan;
    const auto belge = icerik.size() <= 64 * 1024
                           ? jsonCoz(std::string_view(icerik.constData(), icerik.size()))
                           : std::nullopt;
    if (!belge || !belge->is_object() || !belge->contains("fields")) {
      QFile::remove(yol);  // damaged: it will never be sent
      continue;
    }
    BulutIstekTanimi tanim;
    tanim.yontem = "POST";
    tanim.adres = ayar_.belgeAdresi(QStringLiteral("hataKayitlari"));
    tanim.govde = QByteArray::fromStdString(jsonYaz(*belge));
    tanim.icerikTuru = "application/json; charset=utf-8";
    // Kept for a later start while the store cannot be reached; gone once it answered.
    BulutIstegi::gonder(this, saat_, ayar_, std::move(tanim), [yol](const BulutYaniti& y) {
      if (!y.agHatasi) QFile::remove(yol);
    });
  }
}

void Izleme::istisna(std::exception_ptr e, const QString& yigin) noexcept {
  if (!e || agIstisnasiMi(e)) return;
  try {
    hata(istisnaMetni(e), yigin);
  } catch (...) {
  }
}

bool Izleme::agIstisnasiMi(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const AgHatasi&) {
    return true;
  } catch (const std::system_error& s) {
    for (std::errc k :
         {std::errc::connection_refused, std::errc::connection_reset, std::errc::connection_aborted,
          std::errc::timed_out, std::errc::host_unreachable, std::errc::network_unreachable,
          std::errc::network_down, std::errc::network_reset, std::errc::not_connected,
          std::errc::broken_pipe, std::errc::address_not_available})
      if (s.code() == k) return true;
    return false;
  } catch (...) {
    return false;
  }
}

QString Izleme::istisnaMetni(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return turAdi(typeid(x)) + QStringLiteral(": ") + QString::fromUtf8(x.what());
  } catch (...) {
    return QStringLiteral("bilinmeyen istisna");
  }
}

QString Izleme::temizle(const QString& metin) {
  // \w and \d of the patterns are ASCII only; \s is every white space a script
  // engine knows, written out because PCRE's \s would be ASCII here. Home folders are
  // those of macOS and Windows ("Users") and of Linux ("home").
  static const QRegularExpression eposta(
      QStringLiteral(R"([A-Za-z0-9_.+-]+@[A-Za-z0-9_-]+\.[A-Za-z0-9_.-]+)"));
  static const QRegularExpression rakamlar(QStringLiteral("[0-9]{7,}"));
  static const QRegularExpression evKlasoru(QStringLiteral(
      R"((/Users/|\\Users\\|/home/)[^/\\\t\n\x0B\f\r \x{A0}\x{1680}\x{2000}-\x{200A})"
      R"(\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF}]+)"));
  QString s = metin;
  s.replace(eposta, QStringLiteral("[eposta]"));
  s.replace(rakamlar, QStringLiteral("[sayi]"));
  s.replace(evKlasoru, QStringLiteral("[kullanici]"));
  return s;
}

std::optional<QString> Izleme::dahaYeni(const QString& son, const QString& surum) {
  static const QRegularExpression tamSayi(QStringLiteral("^[+-]?[0-9]+$"));
  auto parca = [](const QStringList& p, int i) -> qint64 {
    if (i >= p.size() || !tamSayi.match(p[i]).hasMatch()) return 0;
    bool tamam = false;
    const qint64 d = p[i].toLongLong(&tamam);
    return tamam ? d : 0;
  };
  const QStringList a = son.split(u'.'), b = surum.split(u'.');
  for (int i = 0; i < 3; ++i) {
    const qint64 x = parca(a, i), y = parca(b, i);
    if (x != y) return x > y ? std::optional<QString>(son) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<QString> Izleme::sonSurumCoz(std::string_view govde) {
  const auto belge = belge::coz(govde);
  if (!belge) return std::nullopt;
  try {
    const Json* alanlar = belge::nesne(*belge, "fields");
    const Json* istemci = alanlar ? belge::nesne(*alanlar, "ISTEMCI") : nullptr;
    const Json* harita = istemci ? belge::nesne(*istemci, "mapValue") : nullptr;
    const Json* f = harita ? belge::nesne(*harita, "fields") : nullptr;
    auto son = f ? belge::metin(*f, "son") : std::nullopt;
    if (!son || son->isEmpty()) return std::nullopt;
    return son;
  } catch (const belge::BozukBelge&) {
    return std::nullopt;
  }
}

Json Izleme::raporBelgesi(const QString& surum, const QString& mesaj, const QString& yigin,
                          const QDateTime& an) {
  // The clock has millisecond precision, so the microseconds are always zero.
  const QString zaman =
      an.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("Z");
  Json alanlar = Json::object();
  alanlar["urun"] = metinDegeri(QStringLiteral("ISTEMCI"));
  alanlar["surum"] = metinDegeri(surum);
  alanlar["platform"] = metinDegeri(QString::fromLatin1(platform()));
  alanlar["mesaj"] = metinDegeri(kes(mesaj, kMesajSiniri));
  alanlar["yigin"] = metinDegeri(kes(yigin, kYiginSiniri));
  alanlar["zaman"] = Json{{"timestampValue", utf8(zaman)}};
  return Json{{"fields", std::move(alanlar)}};
}

void Izleme::gonder(const QByteArray& belge) {
  BulutIstekTanimi tanim;
  tanim.yontem = "POST";
  tanim.adres = ayar_.belgeAdresi(QStringLiteral("hataKayitlari"));
  tanim.govde = belge;
  tanim.icerikTuru = "application/json; charset=utf-8";
  // No retry and no queue: a report that cannot be sent is lost.
  BulutIstegi::gonder(this, saat_, ayar_, std::move(tanim), {});
}

void Izleme::denetle() {
  BulutIstekTanimi tanim;
  tanim.adres = ayar_.belgeAdresi(QStringLiteral("ayar/surumler"));
  BulutIstegi::gonder(this, saat_, ayar_, std::move(tanim), [this](const BulutYaniti& y) {
    std::optional<QString> yeni;
    if (!y.agHatasi && y.durum == 200)
      if (auto son = sonSurumCoz(std::string_view(y.govde.constData(), y.govde.size())))
        yeni = dahaYeni(*son, surum_);
    if (yeni == yeniSurum_) return;
    yeniSurum_ = std::move(yeni);
    emit yeniSurumDegisti();
  });
}

}  // namespace vek
