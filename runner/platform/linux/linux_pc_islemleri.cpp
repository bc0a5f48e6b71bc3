#include "linux_pc_islemleri.h"

#include "app/core/ayikla.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QThread>

#include <atomic>
#include <memory>

namespace vek {

namespace {

constexpr int kCevapMs = 15'000;

// One call on a connection of its own. Connecting and the call itself block, so this
// runs on a thread of its own: a bus that hangs must not hold up the seat's clock.
QString cagir(const QString& adres, const QString& yontem) {
  static std::atomic<int> sayac{0};
  const QString ad = QStringLiteral("vek-guc-%1").arg(++sayac);
  QString hata;
  {
    QDBusConnection bag = adres.isEmpty()
                              ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, ad)
                              : QDBusConnection::connectToBus(adres, ad);
    if (!bag.isConnected()) {
      const QDBusError e = bag.lastError();
      hata = !e.message().isEmpty() ? e.message()
             : !e.name().isEmpty()  ? e.name()
                                    : QStringLiteral("sistem veri yolu yok");
    } else {
      QDBusMessage m = QDBusMessage::createMethodCall(
          QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
          QStringLiteral("org.freedesktop.login1.Manager"), yontem);
      m << false;  // not interactive
      const QDBusMessage cevap = bag.call(m, QDBus::Block, kCevapMs);
      if (cevap.type() == QDBusMessage::ErrorMessage) {
        hata = cevap.errorMessage().isEmpty() ? cevap.errorName() : cevap.errorMessage();
      } else if (cevap.type() != QDBusMessage::ReplyMessage) {
        hata = QStringLiteral("cevap gelmedi");
      }
    }
  }
  QDBusConnection::disconnectFromBus(ad);
  return hata.simplified();  // one line in the connection log
}

}  // namespace

LinuxPcIslemleri::LinuxPcIslemleri(Gunluk gunluk, QString adres, QObject* ebeveyn)
    : QObject(ebeveyn), gunluk_(std::move(gunluk)), adres_(std::move(adres)) {}

void LinuxPcIslemleri::guc(bool yenidenBaslat) {
  const QString islem = yenidenBaslat ? QStringLiteral("yeniden başlat") : QStringLiteral("kapat");
  auto hata = std::make_shared<QString>();
  // The thread owns nothing of this object: if the seat ends first, it ends unnoticed.
  QThread* is = QThread::create(
      [hata, adres = adres_,
       yontem = yenidenBaslat ? QStringLiteral("Reboot") : QStringLiteral("PowerOff")] {
        *hata = cagir(adres, yontem);
      });
  connect(is, &QThread::finished, is, &QObject::deleteLater);
  connect(is, &QThread::finished, this, [this, hata, islem] {
    if (hata->isEmpty()) {
      ayikla(QStringLiteral("[vek] güç komutu oturum yöneticisine verildi: ") + islem);
    } else {
      ayikla(QStringLiteral("[vek] güç komutu yapılamadı: ") + *hata);
      if (gunluk_) gunluk_(QStringLiteral("güç komutu yapılamadı: ") + *hata);
    }
    emit cevaplandi(*hata);
  });
  is->start();
}

}  // namespace vek
