// kasa-sim: a demo cashier for the seat client. See --help.

#include "kasa_sunucu.h"
#include "tools/ortak/konsol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

int sinyalCifti[2] = {-1, -1};

void sinyalGeldi(int) {
  // Only async-signal-safe work here; the event loop does the rest.
  const char bayt = 1;
  [[maybe_unused]] const auto n = ::write(sinyalCifti[1], &bayt, 1);
}

// SIGTERM and SIGINT end the event loop through a socket pair.
void sinyalleriYakala(QCoreApplication& uygulama, kasa::KasaSunucu& sunucu) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sinyalCifti) != 0) return;
  struct sigaction eylem = {};
  eylem.sa_handler = sinyalGeldi;
  sigemptyset(&eylem.sa_mask);
  eylem.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &eylem, nullptr);
  sigaction(SIGINT, &eylem, nullptr);
  auto* bildirici = new QSocketNotifier(sinyalCifti[0], QSocketNotifier::Read, &uygulama);
  QObject::connect(bildirici, &QSocketNotifier::activated, &uygulama, [&uygulama, &sunucu] {
    char bayt;
    [[maybe_unused]] const auto n = ::read(sinyalCifti[0], &bayt, 1);
    sunucu.kapat();
    uygulama.quit();
  });
}

std::optional<qint64> sayi(const QString& metin, qint64 enAz, qint64 enCok) {
  bool ok = false;
  const qint64 n = metin.toLongLong(&ok);
  if (!ok || n < enAz || n > enCok) return std::nullopt;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kasa-sim"));
  // A reader that went away must not kill the cashier; a background start must not stop it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGTTIN, SIG_IGN);

  QCommandLineParser ayrac;
  ayrac.setApplicationDescription(
      QStringLiteral(
          "A demo cashier (\"kasa\") for the tarvento VEK seat client, for demos and as the\n"
          "peer of integration tests. It serves ws://127.0.0.1:<port>/kesu, announces itself\n"
          "with UDP datagrams {\"tarvento\":1,\"salon\":...} to 127.0.0.1 only (never a\n"
          "broadcast), keeps one session per seat, and takes commands on standard input.\n"
          "Unless --sessiz is given, every frame received is printed as \"<< {json}\" and\n"
          "every frame sent as \">> {json}\". A seat that finds the cashier by its\n"
          "announcement connects to the default port 47800.\n"
          "Demo member: 1001, password 1234. Staff PIN: --pin.\n\n") +
      kasa::KasaSunucu::komutYardimi());
  ayrac.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"),
                                QStringLiteral("WebSocket port on 127.0.0.1; 0 picks a free one "
                                               "(default 47800)."),
                                QStringLiteral("N"), QStringLiteral("47800"));
  const QCommandLineOption ilanPortu(
      QStringLiteral("duyuru-port"),
      QStringLiteral("UDP port on 127.0.0.1 the announcements go to; 0 = none (default 47801)."),
      QStringLiteral("N"), QStringLiteral("47801"));
  const QCommandLineOption ilanAraligi(
      QStringLiteral("duyuru-araligi"),
      QStringLiteral("Milliseconds between announcements, at least 100 (default 3000)."),
      QStringLiteral("MS"), QStringLiteral("3000"));
  const QCommandLineOption salon(QStringLiteral("salon"),
                                 QStringLiteral("Salon name (default \"Demo Salon\")."),
                                 QStringLiteral("NAME"), QStringLiteral("Demo Salon"));
  const QCommandLineOption kod(
      QStringLiteral("kod"), QStringLiteral("The 6-digit pairing code accepted (default 123456)."),
      QStringLiteral("CODE"), QStringLiteral("123456"));
  const QCommandLineOption pin(QStringLiteral("pin"),
                               QStringLiteral("Staff administrator PIN (default 1234)."),
                               QStringLiteral("PIN"), QStringLiteral("1234"));
  const QCommandLineOption onay(
      QStringLiteral("onay-gecikme"),
      QStringLiteral("Milliseconds before a time request is approved; -1 = only by the \"ac\" "
                     "command (default 2000)."),
      QStringLiteral("MS"), QStringLiteral("2000"));
  const QCommandLineOption kapanis(
      QStringLiteral("kapanis-gecikme"),
      QStringLiteral("Milliseconds after a timed session ran out until it is closed (\"bitti\"); "
                     "-1 = never (default 30000)."),
      QStringLiteral("MS"), QStringLiteral("30000"));
  const QCommandLineOption uyari(
      QStringLiteral("uyari-dk"),
      QStringLiteral("Minutes before the end the seat warns (\"uyariDk\", default 5)."),
      QStringLiteral("N"), QStringLiteral("5"));
  const QCommandLineOption tarife(QStringLiteral("tarife"),
                                  QStringLiteral("Price per hour in kuruş (default 6000)."),
                                  QStringLiteral("KURUS"), QStringLiteral("6000"));
  const QCommandLineOption cihaz(
      QStringLiteral("cihaz"),
      QStringLiteral("Seat kind sent in the record: pc or sim (default pc)."),
      QStringLiteral("pc|sim"), QStringLiteral("pc"));
  const QCommandLineOption masa(QStringLiteral("masa"),
                                QStringLiteral("Seat name sent in the record (default none)."),
                                QStringLiteral("NAME"));
  const QCommandLineOption sessiz(QStringLiteral("sessiz"),
                                  QStringLiteral("Do not print the frames."));
  const QCommandLineOption ekranKlasoru(
      QStringLiteral("ekran-klasoru"),
      QStringLiteral("Save every screen frame a seat sends as a JPEG file in this folder."),
      QStringLiteral("DIR"));
  ayrac.addOptions({port, ilanPortu, ilanAraligi, salon, kod, pin, onay, kapanis, uyari, tarife,
                    cihaz, masa, sessiz, ekranKlasoru});
  ayrac.process(uygulama);

  QStringList hatalar;
  const auto oku = [&](const QCommandLineOption& secenek, qint64 enAz, qint64 enCok) -> qint64 {
    const QString deger = ayrac.value(secenek);
    const auto n = sayi(deger, enAz, enCok);
    if (!n) {
      hatalar << QStringLiteral("--%1 %2: expected a whole number from %3 to %4")
                     .arg(secenek.names().first(), deger)
                     .arg(enAz)
                     .arg(enCok);
      return 0;
    }
    return *n;
  };
  constexpr qint64 kEnCokMs = std::numeric_limits<int>::max();
  kasa::KasaSunucu::Ayarlar ayar;
  ayar.port = static_cast<quint16>(oku(port, 0, 65535));
  ayar.ilanPortu = static_cast<quint16>(oku(ilanPortu, 0, 65535));
  ayar.ilanAraligi = static_cast<int>(oku(ilanAraligi, 100, kEnCokMs));
  ayar.onayGecikme = static_cast<int>(oku(onay, -1, kEnCokMs));
  ayar.kapanisGecikme = static_cast<int>(oku(kapanis, -1, kEnCokMs));
  ayar.uyariDk = static_cast<int>(oku(uyari, 0, 24 * 60));
  ayar.tarife = oku(tarife, 0, 100'000'000);
  ayar.salon = ayrac.value(salon);
  ayar.kod = ayrac.value(kod);
  ayar.pin = ayrac.value(pin);
  ayar.cihaz = ayrac.value(cihaz);
  ayar.masa = ayrac.value(masa);
  ayar.sessiz = ayrac.isSet(sessiz);
  ayar.ekranKlasoru = ayrac.value(ekranKlasoru);
  if (!ayar.ekranKlasoru.isEmpty() && !QFileInfo(ayar.ekranKlasoru).isDir())
    hatalar << QStringLiteral("--ekran-klasoru: not a folder: ") + ayar.ekranKlasoru;
  if (ayar.kod.size() != 6) hatalar << QStringLiteral("--kod must have 6 characters");
  if (ayar.cihaz != QLatin1String("pc") && ayar.cihaz != QLatin1String("sim"))
    hatalar << QStringLiteral("--cihaz must be pc or sim");
  if (!ayrac.positionalArguments().isEmpty())
    hatalar << QStringLiteral("unexpected argument: ") + ayrac.positionalArguments().join(' ');
  if (!hatalar.isEmpty()) {
    for (const QString& hata : hatalar) std::fprintf(stderr, "kasa-sim: %s\n", qPrintable(hata));
    std::fprintf(stderr, "kasa-sim: --help lists the options\n");
    return 2;
  }

  kasa::KasaSunucu sunucu(ayar);
  QObject::connect(&sunucu, &kasa::KasaSunucu::cikisIstendi, &uygulama, [&] {
    sunucu.kapat();
    uygulama.quit();
  });
  QString hata;
  if (!sunucu.baslat(&hata)) {
    std::fprintf(stderr, "kasa-sim: cannot listen on 127.0.0.1:%d: %s\n", ayar.port,
                 qPrintable(hata));
    return 1;
  }
  sinyalleriYakala(uygulama, sunucu);
  arac::konsoluOku(&uygulama, [&sunucu](const QString& satir) { sunucu.komut(satir); });
  return uygulama.exec();
}
