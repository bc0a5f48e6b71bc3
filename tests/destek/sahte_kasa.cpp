/*
 * Accepts links on a loopback port, keeps the frames that parse as JSON and lets a test answer or
 * cut the newest link. Frames arrive while the event loop runs, so a test waits with bekle()
 * before it looks at gelenler.
 */
#include "sahte_kasa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

namespace vek::test {

bool bekle(const std::function<bool()>& kosul, int ms) {
  QElapsedTimer t;
  t.start();
  while (!kosul()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

SahteKasa::SahteKasa() : sunucu_(QStringLiteral("sahte-kasa"), QWebSocketServer::NonSecureMode) {
  sunucu_.listen(QHostAddress::LocalHost, 0);
  connect(&sunucu_, &QWebSocketServer::newConnection, this, [this] {
    while (QWebSocket* ws = sunucu_.nextPendingConnection()) {
      ++baglantiSayisi;
      baglantilar_.push_back(ws);
      connect(ws, &QWebSocket::textMessageReceived, this, [this](const QString& metin) {
        auto j = jsonCoz(metin.toStdString());
        if (!j) return;
        gelenler.push_back(*j);
        // The frame is stored first, so the callback already finds it in gelenler.
        if (gelince) gelince(*j);
      });
    }
  });
}

SahteKasa::~SahteKasa() {
  // The sockets are children of sunucu_; deleting them here, while it still lives, takes them off
  // its child list before it deletes its own.
  for (QWebSocket* ws : baglantilar_) ws->abort();
  qDeleteAll(baglantilar_);
}

std::vector<Json> SahteKasa::tipi(const std::string& tip) const {
  std::vector<Json> sonuc;
  for (const auto& g : gelenler) {
    if (g.value("tip", "") == tip) sonuc.push_back(g);
  }
  return sonuc;
}

void SahteKasa::gonder(const Json& mesaj) { hamGonder(qs(jsonYaz(mesaj))); }

void SahteKasa::hamGonder(const QString& metin) {
  if (son()) son()->sendTextMessage(metin);
}

void SahteKasa::kapat(QWebSocketProtocol::CloseCode kod, const QString& neden) {
  if (son()) son()->close(kod, neden);
}

void SahteKasa::kopar() {
  if (son()) son()->abort();
}

}  // namespace vek::test
