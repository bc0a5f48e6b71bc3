#pragma once

#include "saat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace vek {

// One copy per machine: the port on 127.0.0.1 is held for the life of the process, and
// every connection to it is greeted with one line naming the program and its user. A
// second start reads that line to tell a copy of the client from another program that
// merely listens on the port.
class TekilKopya : public QObject {
  Q_OBJECT
 public:
  enum class Sahip {
    kopya,    // a copy of the client answered
    baskasi,  // something listens but did not greet as the client does
    bos,      // nothing listens any more
  };
  struct Ayarlari {
    quint16 port = 47809;
    std::int64_t selamSiniriMs = 1500;  // how long a second start waits for the greeting
    std::int64_t yenidenMs = 2000;      // retry while another program holds the port
    QString kullanici;                  // named in the greeting; empty: this process's user
  };

  TekilKopya(Ayarlari a, Saat& saat, QObject* ebeveyn = nullptr);
  ~TekilKopya() override;

  bool al();  // binds now; true when this process holds the port
  bool tutuluyor() const;
  quint16 port() const { return a_.port; }

  // Asks whoever holds the port; `sonuc` is called once, from the event loop.
  void sor(std::function<void(Sahip)> sonuc);
  // Tries to take the port every `yenidenMs` until it holds it, then calls `alindi`.
  void israrEt(std::function<void()> alindi);

  static QByteArray selamSatiri(const QString& kullanici);
  static bool selamMi(const QByteArray& satir);

 private:
  void selamla();

  Ayarlari a_;
  std::unique_ptr<QTcpServer> sunucu_;
  Zamanlayici israr_;
  Zamanlayici soruSiniri_;  // one question at a time
};

}  // namespace vek
