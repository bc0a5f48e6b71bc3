#include "guvenli_dosya.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace vek::guvenliDosya {

namespace {

void nedenYaz(QString* neden, const QString& metin) {
  if (neden) *neden = metin;
}

bool tumunuYaz(int fd, const QByteArray& veri) {
  const char* p = veri.constData();
  qsizetype kalan = veri.size();
  while (kalan > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(kalan));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    kalan -= n;
  }
  return true;
}

}  // namespace

bool ac(QFile& f, const QString& yol, Kip kip, QString* neden) {
  // O_NONBLOCK only for the open itself: a FIFO would otherwise wait for its other end.
  int bayrak = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
  QIODevice::OpenMode qKip = QIODevice::ReadOnly;
  switch (kip) {
    case Kip::oku:
      bayrak |= O_RDONLY;
      break;
    case Kip::ekle:
      bayrak |= O_WRONLY | O_APPEND | O_CREAT;
      qKip = QIODevice::WriteOnly | QIODevice::Append;
      break;
  }
  const QByteArray ad = QFile::encodeName(yol);
  int fd = -1;
  do {
    fd = ::open(ad.constData(), bayrak, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    nedenYaz(neden, errno == ELOOP ? QStringLiteral("bir bağlantı (symlink)")
                                   : QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    nedenYaz(neden, QStringLiteral("sıradan bir dosya değil"));
    ::close(fd);
    return false;
  }
  const int durum = ::fcntl(fd, F_GETFL);
  if (durum < 0 || ::fcntl(fd, F_SETFL, durum & ~O_NONBLOCK) != 0) {
    nedenYaz(neden, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return false;
  }
  if (!f.open(fd, qKip, QFileDevice::AutoCloseHandle)) {
    nedenYaz(neden, f.errorString());
    ::close(fd);
    return false;
  }
  return true;
}

std::optional<QByteArray> oku(const QString& yol, qint64 sinir, QString* neden) {
  QFile f;
  if (!ac(f, yol, Kip::oku, neden)) return std::nullopt;
  QByteArray icerik = f.read(sinir);
  if (f.error() != QFileDevice::NoError) {
    nedenYaz(neden, f.errorString());
    return std::nullopt;
  }
  return icerik;
}

bool atomikYaz(const QString& yol, const QByteArray& veri) {
  const QByteArray hedef = QFile::encodeName(yol);
  const QByteArray klasor = QFile::encodeName(QFileInfo(yol).absolutePath());
  QByteArray gecici = klasor + "/." + QFile::encodeName(QFileInfo(yol).fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(gecici.data());  // created 0600, never an existing file
  if (fd < 0) return false;
  bool tamam = tumunuYaz(fd, veri) && ::fsync(fd) == 0;
  tamam = (::close(fd) == 0) && tamam;
  if (!tamam || ::rename(gecici.constData(), hedef.constData()) != 0) {
    ::unlink(gecici.constData());
    return false;
  }
  const int dfd = ::open(klasor.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool gercekKlasor(const QString& yol) {
  struct stat st {};
  return ::lstat(QFile::encodeName(yol).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

Kilit kilitle(const QString& yol, int* fd) {
  *fd = -1;
  const QByteArray ad = QFile::encodeName(yol);
  const int d = ::open(ad.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (d < 0) return Kilit::alinamadi;
  struct stat st {};
  if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(d);
    return Kilit::alinamadi;
  }
  int r;
  do {
    r = ::flock(d, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool tutuluyor = errno == EWOULDBLOCK;
    ::close(d);
    return tutuluyor ? Kilit::baskasinda : Kilit::alinamadi;
  }
  *fd = d;
  return Kilit::alindi;
}

}  // namespace vek::guvenliDosya
