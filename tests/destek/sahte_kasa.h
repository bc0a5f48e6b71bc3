#pragma once

#include "app/core/json_yardim.h"

#include <QObject>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>
#include <vector>

namespace vek::test {

// Processes events until the condition holds or the time is up.
bool bekle(const std::function<bool()>& kosul, int ms = 3000);

// A cashier peer on an ephemeral loopback port that records what the seat sends.
class SahteKasa : public QObject {
  Q_OBJECT
 public:
  SahteKasa();
  ~SahteKasa() override;

  quint16 port() const { return sunucu_.serverPort(); }
  QString adres() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

  void gonder(const Json& mesaj);           // to the newest link
  void hamGonder(const QString& metin);
  void kapat(QWebSocketProtocol::CloseCode kod, const QString& neden);
  void kopar();                              // drop TCP without a close frame
  void dur() { sunucu_.close(); }

  std::vector<Json> gelenler;                // every frame the seat sent
  std::vector<Json> tipi(const std::string& tip) const;
  int baglantiSayisi = 0;
  QWebSocket* son() const { return baglantilar_.empty() ? nullptr : baglantilar_.back(); }
  std::function<void(const Json&)> gelince;  // answer frames as they come

 private:
  QWebSocketServer sunucu_;
  std::vector<QWebSocket*> baglantilar_;
};

}  // namespace vek::test
