// Power through a fake login manager (python3-dbusmock's logind template) on a private
// bus of the test's own: the calls it receives are read back from its call log.
#include "runner/platform/linux/linux_pc_islemleri.h"

#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vek {
namespace {

using test::bekle;

// Each test gets its own bus daemon and its own fake, so the call log starts empty and a refusal
// set in one test cannot reach another. bag_ is the test's own connection, used to watch for the
// service name and to steer the fake; the object under test is handed only the address.
class SahteLogind : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // --nofork keeps the daemon as the direct child, so terminate() in TearDown reaches it, and
    // --print-address=1 makes it write its address to standard output, where SetUp reads it.
    veriYolu_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(veriYolu_.waitForStarted(5000)) << "dbus-daemon yok (install-deps.sh)";
    ASSERT_TRUE(bekle([&] { return veriYolu_.canReadLine(); }, 5000));
    adres_ = QString::fromUtf8(veriYolu_.readLine()).trimmed();
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // The address is set for the fake only, so it takes the private bus for the system bus while
    // the test process keeps its own environment.
    ortam.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), adres_);
    sahte_.setProcessEnvironment(ortam);
    sahte_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Debian's own Python: the module is a Debian package (python3-dbusmock).
    sahte_.start(QStringLiteral("/usr/bin/python3"),
                 {"-m", "dbusmock", "--template", "logind", "-l", kayit()});
    ASSERT_TRUE(sahte_.waitForStarted(5000));
    bag_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(adres_, "test-yol"));
    ASSERT_TRUE(bag_->isConnected());
    // A started process says little here: Python still has to load the template and claim the
    // name, and a call made before that would find no service.
    ASSERT_TRUE(bekle(
        [&] { return bag_->interface()->isServiceRegistered("org.freedesktop.login1").value(); },
        10'000))
        << "python3-dbusmock başlamadı (install-deps.sh)";
  }
  void TearDown() override {
    // The wrapper goes before the disconnect, since Qt keeps a named connection open while a
    // QDBusConnection still refers to it. The name has to be free again: connectToBus with a known
    // name returns the existing connection, which would lead the next test to a dead bus.
    bag_.reset();
    QDBusConnection::disconnectFromBus("test-yol");
    // The fake stops before the bus it is connected to. The last wait collects a process that had
    // to be killed; where a test has already ended the fake, these calls return at once.
    for (QProcess* p : {&sahte_, &veriYolu_}) {
      p->terminate();
      if (!p->waitForFinished(3000)) p->kill();
      p->waitForFinished(1000);
    }
  }
  QString kayit() const { return tmp_.path() + "/cagrilar.log"; }
  // The method names and arguments the fake received, in order ("|" between calls);
  // what it raised is left out.
  std::string cagrilar() const {
    QFile f(kayit());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList sonuc;
    for (const QString& s : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
      // section(' ', 1) keeps everything after the first space, so "1700000000.1 PowerOff False"
      // becomes "PowerOff False".
      if (!s.contains(" raised: ")) sonuc << s.section(' ', 1);  // without the time stamp
    }
    return sonuc.join('|').toStdString();
  }
  // Makes the fake refuse a method, as logind does when the policy says no.
  void reddetsin(const QString& yontem) {
    QDBusMessage m =
        QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                       "org.freedesktop.DBus.Mock", "AddMethod");
    // AddMethod takes the interface, the method name, the input signature (one boolean), the
    // output signature (none) and the Python body to run. The raised exception reaches the caller
    // as a D-Bus error reply carrying that name and message.
    m << QStringLiteral("org.freedesktop.login1.Manager") << yontem << QStringLiteral("b")
      << QString()
      << QStringLiteral(
             "raise dbus.exceptions.DBusException('Interactive authentication "
             "required.', name='org.freedesktop.DBus.Error."
             "InteractiveAuthorizationRequired')");
    // call() blocks until the fake has replied, so the refusal is in place before the test sends
    // its command.
    const QDBusMessage cevap = bag_->call(m);
    ASSERT_EQ(cevap.type(), QDBusMessage::ReplyMessage) << cevap.errorMessage().toStdString();
  }
  // Runs one command and returns the answer (empty: taken).
  static std::optional<QString> guc(LinuxPcIslemleri& pc, bool yeniden) {
    // Three outcomes stay apart: no value means no answer within 20 s, an empty string means
    // taken, and other text is the reason for a refusal. The slot is connected before the command
    // so that an immediate answer is not lost, and disconnected afterwards because it writes to
    // this local variable.
    std::optional<QString> cevap;
    auto baglanti =
        QObject::connect(&pc, &LinuxPcIslemleri::cevaplandi, [&](const QString& h) { cevap = h; });
    pc.guc(yeniden);
    bekle([&] { return cevap.has_value(); }, 20'000);
    QObject::disconnect(baglanti);
    return cevap;
  }

  QTemporaryDir tmp_;
  QProcess veriYolu_;
  QProcess sahte_;
  QString adres_;
  std::unique_ptr<QDBusConnection> bag_;
};

TEST_F(SahteLogind, KapatVeYenidenBaslatBirerKezEtkilesimsiz) {
  test::AyiklamaYakalayici ayiklama;
  QStringList gunluk;
  LinuxPcIslemleri pc([&](const QString& s) { gunluk << s; }, adres_);
  // Comparing with QString() also catches a timeout, as an optional without a value is not equal
  // to an empty string. guc waits for the answer, so the second command starts after the first and
  // the log order is fixed.
  EXPECT_EQ(guc(pc, false), QString());
  EXPECT_EQ(guc(pc, true), QString());
  // False is the method's "interactive" argument: logind is told not to wait for somebody to enter
  // a password.
  EXPECT_EQ(cagrilar(), "PowerOff False|Reboot False");
  EXPECT_TRUE(gunluk.isEmpty());
  EXPECT_EQ(ayiklama.satirlar,
            (QStringList{"[vek] güç komutu oturum yöneticisine verildi: kapat",
                         "[vek] güç komutu oturum yöneticisine verildi: yeniden başlat"}));
}

TEST_F(SahteLogind, RetGunlugeYazilir) {
  reddetsin("PowerOff");
  test::AyiklamaYakalayici ayiklama;
  QStringList gunluk;
  LinuxPcIslemleri pc([&](const QString& s) { gunluk << s; }, adres_);
  EXPECT_EQ(guc(pc, false), QString("Interactive authentication required."));
  EXPECT_EQ(gunluk, QStringList{"güç komutu yapılamadı: Interactive authentication required."});
  EXPECT_EQ(ayiklama.satirlar,
            QStringList{"[vek] güç komutu yapılamadı: Interactive authentication required."});
  // One entry although the call failed: a refused command is not sent again.
  EXPECT_EQ(cagrilar(), "PowerOff False");
}

// No bus at all, and a bus without a login manager: both written down, nothing else.
TEST(LinuxPcIslemleri, VeriYoluYoksaGunlugeYazilir) {
  QTemporaryDir tmp;
  QStringList gunluk;
  // The socket path lies in a fresh, empty directory, so connecting to it fails.
  LinuxPcIslemleri pc([&](const QString& s) { gunluk << s; }, "unix:path=" + tmp.path() + "/yok");
  std::optional<QString> cevap;
  QObject::connect(&pc, &LinuxPcIslemleri::cevaplandi, [&](const QString& h) { cevap = h; });
  pc.guc(true);
  ASSERT_TRUE(bekle([&] { return cevap.has_value(); }, 20'000));
  EXPECT_FALSE(cevap->isEmpty());
  ASSERT_EQ(gunluk.size(), 1);
  EXPECT_TRUE(gunluk[0].startsWith("güç komutu yapılamadı: ")) << gunluk[0].toStdString();
  // The reason's wording comes from the D-Bus side and is not fixed here; a line longer than its
  // prefix shows that some reason was written.
  EXPECT_GT(gunluk[0].size(), QString("güç komutu yapılamadı: ").size());
}

TEST_F(SahteLogind, OturumYoneticisiYoksaGunlugeYazilir) {
  sahte_.terminate();
  sahte_.waitForFinished(3000);
  // The bus drops the name once its owner's connection is gone. Waiting for that keeps the command
  // from reaching a fake that is still shutting down.
  ASSERT_TRUE(bekle(
      [&] { return !bag_->interface()->isServiceRegistered("org.freedesktop.login1").value(); }));
  QStringList gunluk;
  LinuxPcIslemleri pc([&](const QString& s) { gunluk << s; }, adres_);
  const auto cevap = guc(pc, false);
  ASSERT_TRUE(cevap);
  EXPECT_FALSE(cevap->isEmpty());
  ASSERT_EQ(gunluk.size(), 1);
  EXPECT_TRUE(gunluk[0].startsWith("güç komutu yapılamadı: "));
}

}  // namespace
}  // namespace vek
