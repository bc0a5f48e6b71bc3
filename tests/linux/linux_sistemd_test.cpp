// What the client's system unit hears: readiness once, then the watchdog's beats, on the
// datagram socket systemd names in NOTIFY_SOCKET.
#include "runner/platform/linux/linux_sistemd.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>

namespace vek {
namespace {

TEST(Sistemd, HazirVeCanliBildirimleri) {
  QTemporaryDir tmp;
  const QByteArray yol = QFile::encodeName(tmp.path() + QStringLiteral("/bildirim"));
  const int soket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  ASSERT_GE(soket, 0);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  ASSERT_LT(size_t(yol.size()), sizeof adres.sun_path);
  std::memcpy(adres.sun_path, yol.constData(), size_t(yol.size()));
  ASSERT_EQ(::bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
  const auto al = [&] {
    char tampon[256];
    const ssize_t n = ::recv(soket, tampon, sizeof tampon, 0);
    return n < 0 ? QByteArray() : QByteArray(tampon, n);
  };

  ::setenv("NOTIFY_SOCKET", yol.constData(), 1);
  sistemd::hazir();
  sistemd::canli();
  sistemd::canli();
  EXPECT_EQ(al(), "READY=1");
  EXPECT_EQ(al(), "WATCHDOG=1");
  EXPECT_EQ(al(), "WATCHDOG=1") << "the socket's name stays for the later beats";
  EXPECT_EQ(al(), QByteArray());

  // Started by hand, outside systemd: nothing is sent anywhere.
  ::unsetenv("NOTIFY_SOCKET");
  sistemd::canli();
  EXPECT_EQ(al(), QByteArray());
  ::close(soket);
}

}  // namespace
}  // namespace vek
