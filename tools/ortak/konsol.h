#pragma once
// Console commands for the demo tools, one per line, read from the event loop. The end
// of input only stops reading: tests and services start the tools without a console.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <functional>

namespace arac {

inline void konsoluOku(QObject* sahip, std::function<void(const QString&)> komut) {
  if (::fcntl(STDIN_FILENO, F_GETFD) == -1) return;
  auto* bildirici = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, sahip);
  auto* tampon = new QByteArray;
  QObject::connect(bildirici, &QObject::destroyed, [tampon] { delete tampon; });
  QObject::connect(
      bildirici, &QSocketNotifier::activated, sahip, [bildirici, tampon, komut = std::move(komut)] {
        char parca[4096];
        const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
          bildirici->setEnabled(false);
          return;
        }
        tampon->append(parca, n);
        for (qsizetype son = tampon->indexOf('\n'); son >= 0; son = tampon->indexOf('\n')) {
          const QByteArray satir = tampon->left(son);
          tampon->remove(0, son + 1);
          komut(QString::fromUtf8(satir));
        }
        if (tampon->size() > 64 * 1024) tampon->clear();  // no line is that long
      });
}

}  // namespace arac
