#pragma once

#include "saat.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace vek {

// One copy per machine: the port on 127.0.0.1 is held for the life of the process, and
// every connection to it is greeted with one line naming the program and its user. A
// second start reads that line to tell a copy of the client from another program that
// merely listens on the port. Anyone can greet, so where the platform tells who owns the
// listening socket, only a socket of this process's own account counts as a copy.
class TekilKopya : public QObject {
  Q_OBJECT
 public:
  enum class Sahip {
    kopya,    // a copy of the client answered
    baskasi,  // something listens but did not greet as the client does
    taklit,   // it greeted, but the socket is not (or not known to be) this account's
    bos,      // nothing listens any more
  };
  // The accounts (uids) owning the sockets that listen where a connection to
  // 127.0.0.1:port lands; none when they cannot be read.
  using DinleyenSahipleri = std::function<std::optional<QList<uint>>(quint16 port)>;
  struct Ayarlari {
    quint16 port = 47809;
    std::int64_t selamSiniriMs = 1500;    // how long a second start waits for the greeting
    std::int64_t yenidenMs = 2000;        // retry while another program holds the port
    QString kullanici;                    // named in the greeting; empty: this process's user
    DinleyenSahipleri dinleyenSahipleri;  // empty: the platform's (greeting only without)
  };

  TekilKopya(Ayarlari a, Saat& saat, QObject* ebeveyn = nullptr);
  ~TekilKopya() override;

  bool al();  // binds now; true when this process holds the port
  bool tutuluyor() const;
  quint16 port() const { return a_.port; }

  // Asks whoever holds the port; `sonuc` is called once, from the event loop.
  void sor(std::function<void(Sahip)> sonuc);
  // Tries to take the port every `yenidenMs` until it holds it, then calls `alindi`.
  // When the bind fails the holder is asked (one question at a time): a copy of this
  // account there stops the retries and calls `kopyaVar`, since only one copy may run.
  void israrEt(std::function<void()> alindi, std::function<void()> kopyaVar);

  static QByteArray selamSatiri(const QString& kullanici);
  static bool selamMi(const QByteArray& satir);

  // Linux: from /proc/net/tcp and /proc/net/tcp6; elsewhere none (empty function).
  static DinleyenSahipleri platformDinleyenSahipleri();
  // The uid column of the LISTEN lines of a /proc/net/tcp or tcp6 text whose local
  // address takes connections to 127.0.0.1:port (127.0.0.1, 0.0.0.0, ::, ::ffff:127.0.0.1).
  static QList<uint> dinleyenler(const QByteArray& procNetTcp, quint16 port);

 private:
  void selamla();
  Sahip selamVerenKim() const;
  void yenidenDene();

  Ayarlari a_;
  std::unique_ptr<QTcpServer> sunucu_;
  Zamanlayici israr_;
  Zamanlayici soruSiniri_;  // one question at a time
  bool soruluyor_ = false;  // a retry's question is open
  std::function<void()> alindi_;
  std::function<void()> kopyaVar_;
};

}  // namespace vek
