#pragma once

#include "oturum.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>
#include <QWebSocketServer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWebSocket;

namespace kasa {

// The demo cashier: announces itself on loopback, serves the seats on
// ws://127.0.0.1:<port>/kesu and keeps one session per seat. Driven by seat messages,
// its own timers and console commands.
class KasaSunucu : public QObject {
  Q_OBJECT

 public:
  struct Ayarlar {
    quint16 port = 47800;
    quint16 ilanPortu = 47801;  // discovery datagrams; 0 = none
    int ilanAraligi = 3000;     // ms
    QString salon = QStringLiteral("Demo Salon");
    QString kod = QStringLiteral("123456");
    QString pin = QStringLiteral("1234");
    int onayGecikme = 2000;      // ms; < 0 = staff approve by command only
    int kapanisGecikme = 30000;  // ms after the time is used up; < 0 = never
    int uyariDk = 5;
    qint64 tarife = 6000;  // kuruş per hour
    QString cihaz = QStringLiteral("pc");
    QString masa;
    bool sessiz = false;
    QString ekranKlasoru;  // screen frames are saved here as JPEG files; "" = not saved
  };

  explicit KasaSunucu(Ayarlar ayar, QObject* ust = nullptr);
  ~KasaSunucu() override;

  // Listens and starts announcing; false with a reason when the port cannot be had.
  bool baslat(QString* hata);
  quint16 port() const;
  // One console line.
  void komut(const QString& satir);
  // Closes every link, for a clean end.
  void kapat();

  static QString komutYardimi();

 signals:
  void cikisIstendi();

 private:
  struct Masa;
  struct Baglanti {
    QWebSocket* soket = nullptr;
    QString adres;
    std::string tuz;       // the salt sent on this link; staff digests are checked against it
    Masa* masa = nullptr;  // set once a hello was accepted
  };

  qint64 simdi() const { return saat_.elapsed(); }
  KayitAyari kayitAyari() const;

  void yeniBaglanti();
  void alindi(QWebSocket* soket, const QString& metin);
  void koptu(QWebSocket* soket);
  void gonder(QWebSocket* soket, const Json& mesaj);
  void hamGonder(QWebSocket* soket, const QString& metin);
  void ilanEt();  // one discovery datagram

  void merhaba(Baglanti& baglanti, const Json& mesaj);
  Masa* masaEdin(const std::string& kimlik);
  void talep(Masa& masa, const Json& mesaj);
  void siparis(Masa& masa, const Json& mesaj);
  void uyeGiris(Masa& masa, const Json& mesaj);
  void yetkili(Masa& masa, const Baglanti& baglanti, const Json& mesaj);
  void mesajEkle(Masa& masa, const std::string& metin, bool kasadan);

  // Re-arms the seat's timers after a change and sends the record.
  void degisti(Masa& masa);
  void durumGonder(Masa& masa);
  Json kurallar() const;
  void ekranKaresi(const QString& kim, const Json& mesaj);

  std::vector<Masa*> hedefler(std::optional<int> no);
  void komutUygula(const QString& ad, QStringList argumanlar, const QString& metin,
                   std::optional<int> no);
  QString masaAdi(const Masa& masa) const;

  Ayarlar ayar_;
  QString kod_;  // the accepted pairing code; "kod" can change it
  std::string duyuru_;
  Json oyunlar_;  // the games list of the rules
  int kareSayisi_ = 0;
  QElapsedTimer saat_;
  QWebSocketServer sunucu_;
  QUdpSocket ilanSoketi_;
  QTimer ilanZamanlayici_;
  std::map<QWebSocket*, Baglanti> baglantilar_;
  std::vector<std::unique_ptr<Masa>> masalar_;
  int sonrakiNo_ = 1;
};

}  // namespace kasa
