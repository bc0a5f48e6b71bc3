#pragma once

#include "kasa_adresi.h"
#include "kasa_protokolu.h"

#include "app/core/json_yardim.h"
#include "app/core/saat.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocket>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QUdpSocket;


namespace vek {

class Ayar;

// The seat's one link to the cashier: discovery of cashiers on the network, the
// connection attempts with their retries and fallback, the hello, sending, and the
// end of a link. The controller reads its state and changes it through what it learns.
class KasaBaglantisi : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kEnBuyukCerceve = 16 * 1024 * 1024;
  static constexpr std::size_t kKuyrukSiniri = 10000;  // frames waiting to be handled

  struct Ayarlar {
    quint16 kesifPortu = kKesifPortu;
    QString cihaz;    // host name, sent in the hello
    QString surum;    // application version, sent in the hello
    std::function<QString()> makineKimligi;     // "" while unknown
    std::function<QStringList()> arayuzAdresleri;  // the machine's own addresses
  };

  // How the link reaches the controller.
  struct Olaylar {
    std::function<bool()> ekranda;             // the controller is on screen
    std::function<void()> yenidenCiz;
    // A frame of the current link, read into its message.
    std::function<void(const protokol::Gelen&)> mesaj;
    std::function<void()> koptu;               // the current link ended (fields cleared)
    std::function<bool()> durumVar;            // a session-state record exists
    std::function<QString()> durumDegeri;      // its "durum" value for the log, "null" if none
  };

  KasaBaglantisi(Ayar& ayar, Saat& saat, Ayarlar ayarlar, Olaylar olaylar,
                 QObject* ebeveyn = nullptr);
  ~KasaBaglantisi() override;

  void kasaDinle();
  void yerelAdresleriOku();
  bool yerelMi(const QString& adres) const;
  QString hedefAdres() const;

  void baglan();
  void sonraTekrar();
  void merhaba();
  void gonder(const Json& mesaj);
  // The pairing changed: forget the current link (its end is not a loss) and connect anew.
  void yenidenBaslat();
  void baglantiyiBirak();  // first half of the above: cancel the retry, drop the link
  void kapat();  // controller end
  // The seat closes the current link itself; its end is handled as any other and
  // logged with this reason.
  void kanaliKapat(const QString& neden);
  // The cashier rejected the hello on the current link: no hello with the same
  // pairing goes out on it again (a new link, or a new code, greets anew).
  void reddedildi();

  // What the controller learns of the link from the cashier's answers and the settings.
  void adresleriUnut();     // the connected, fallback and rejecting addresses
  void kodRedleriniUnut();  // failed tries and a rejected code, with its pause
  void kodReddedildi(const QString& kod);  // the code's pause starts now
  void kiraReddedildi();                   // the rental key's pause starts now
  void kiraRedUnut();
  void yedegiUnut();  // the fallback became the saved address
  // The fallback cashier rejected the seat: it is not tried again. False without one.
  bool yedekReddetti();
  void uyariAyarla(std::optional<QString> uyari) { baglantiUyarisi_ = std::move(uyari); }

  bool bagli() const { return kanal_ != nullptr; }
  QWebSocket* kanal() const { return kanal_; }
  quint16 kesifPortu() const;  // the bound port, 0 when discovery is off

  // Discovery: the cashiers found on the network and the fallback among them.
  const BulunanKasalar& bulunanKasalar() const { return bulunanKasalar_; }
  const std::optional<QString>& yedekAdres() const { return yedekAdres_; }
  // Fallbacks that rejected the seat: never tried again.
  const std::vector<QString>& reddedenKasalar() const { return reddedenKasalar_; }
  int basarisizDeneme() const { return basarisizDeneme_; }
  // Tries the address as the fallback from the next attempt on (tests, tools).
  void yedekKullan(const QString& adres) { yedekAdres_ = adres; }
  // Frames of the current link waiting to be handled; more drop the link as a flood.
  void kuyrukSiniriAyarla(std::size_t sinir) { kuyrukSiniri_ = sinir; }

  // Connection.
  bool baglaniyor() const { return baglaniyor_; }
  const QString& bagliAdres() const { return bagliAdres_; }
  std::optional<std::int64_t> sonMerhabaMs() const { return sonMerhabaMs_; }
  const std::optional<QString>& baglantiUyarisi() const { return baglantiUyarisi_; }
  const std::optional<QString>& reddedilenKod() const { return reddedilenKod_; }

  // Texts of the warning line.
  static QString araniyorMetni();
  static QString yokMetni();
  static QString koptuMetni();

 private:
  void datagramlariOku();
  void kuyrugaAl(const QString& metin);
  void kuyruguIsle();
  void kuyruguBosalt();
  void acildi(QWebSocket* ws, const QString& hedef);
  void basarisiz(QWebSocket* ws, const QString& hedef, const QString& hata);
  void koptu(QWebSocket* ws);
  void sonuIsle(QWebSocket* ws);
  QString eslesme() const;  // what the hello pairs with
  bool ekranda() const { return olaylar_.ekranda && olaylar_.ekranda(); }
  void ciz() {
    if (olaylar_.yenidenCiz) olaylar_.yenidenCiz();
  }

  Ayar& ayar_;
  Saat& saat_;
  Ayarlar ayarlar_;
  Olaylar olaylar_;
  QPointer<QWebSocket> kanal_;
  QPointer<QWebSocket> deneme_;  // the socket of the attempt under way
  QUdpSocket* dinleyici_ = nullptr;
  Zamanlayici tekrar_;
  Zamanlayici denemeSiniri_;
  std::deque<QString> kuyruk_;  // frames of the current link not yet handled
  qint64 kuyrukBoyu_ = 0;
  bool islemeBekliyor_ = false;
  bool sonBekliyor_ = false;                  // the link ended; its queued frames come first
  std::optional<QString> reddedilenEslesme_;  // rejected on the current link

  BulunanKasalar bulunanKasalar_;
  std::vector<QString> yerelAdresler_{QStringLiteral("127.0.0.1"), QStringLiteral("localhost")};
  std::optional<QString> yedekAdres_;
  std::vector<QString> reddedenKasalar_;
  int basarisizDeneme_ = 0;
  std::size_t kuyrukSiniri_ = kKuyrukSiniri;
  bool baglaniyor_ = false;
  QString bagliAdres_;
  std::optional<std::int64_t> sonMerhabaMs_;
  std::optional<QString> baglantiUyarisi_;
  std::optional<QString> reddedilenKod_;
  std::optional<std::int64_t> redZamaniMs_;
  std::optional<std::int64_t> kiraRedZamaniMs_;
};

}  // namespace vek
