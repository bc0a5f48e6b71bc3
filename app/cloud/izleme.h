#pragma once

#include "bulut_istegi.h"

#include "app/core/json_yardim.h"
#include "app/core/saat.h"
#include "vek_config.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vek {

// A network failure thrown by the program's own code; never reported.
class AgHatasi : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Error reports to the cloud and the version check. One instance per process; its
// hooks (Qt's message handler for critical and fatal messages, std::terminate) are
// installed by baslat and taken away when it is destroyed.
class Izleme : public QObject {
  Q_OBJECT
 public:
  static constexpr int kEnFazlaRapor = 20;
  static constexpr int kMesajSiniri = 500;
  static constexpr int kYiginSiniri = 3000;

  Izleme(Saat& saat, BulutAyari ayar, QString surum = QString::fromLatin1(yapi::kSurum),
         QObject* ebeveyn = nullptr);
  ~Izleme() override;

  // Installs the hooks, then (unless told not to) asks for the latest version once. A
  // second call does nothing.
  void baslat(bool surumSor = true);
  // Asks the cloud for the latest version; yeniSurumDegisti when the answer changes it.
  void denetle();

  // Reports one error: network failures, repeats and everything after the 20th are
  // dropped; the rest is scrubbed and sent without waiting. Never throws.
  void hata(const QString& metin, const QString& yigin = {}, bool agHatasi = false) noexcept;
  // The same for an error that ends the process (std::terminate, a fatal message): a
  // request started now would never leave, so the report is written to the folder of
  // waiting reports, from any thread, and sent at the next start.
  void olumculHata(const QString& metin, const QString& yigin = {}) noexcept;

  // Where reports made at a fatal end wait ("" : nowhere, they are lost). At most
  // kEnFazlaBekleyen wait at a time.
  static constexpr int kEnFazlaBekleyen = 5;
  void bekleyenKlasoruAyarla(const QString& klasor) { bekleyenKlasoru_ = klasor; }
  // Sends the waiting reports; each is deleted once the store answered it.
  void bekleyenleriGonder();
  // The same for a caught exception; AgHatasi and network system errors are dropped.
  void istisna(std::exception_ptr e, const QString& yigin = {}) noexcept;

  // For the runner's QApplication::notify: runs one event's handling and reports an
  // exception that would otherwise unwind into Qt (the event then counts as not handled).
  template <class F>
  bool olayiKoru(F&& is) noexcept {
    try {
      return is();
    } catch (...) {
      istisna(std::current_exception());
      return false;
    }
  }

  const QString& surum() const { return surum_; }
  const std::optional<QString>& yeniSurum() const { return yeniSurum_; }
  int raporSayisi() const { return int(gorulen_.size()); }  // distinct messages so far

  // ---- pure parts ----
  // E-mail addresses, runs of 7+ digits and the user's home folder, in that order.
  static QString temizle(const QString& metin);
  // `son` when it is newer than `surum` by the first three dotted numbers.
  static std::optional<QString> dahaYeni(const QString& son, const QString& surum);
  // "son" of the document "ayar/surumler"; none when missing, empty or malformed.
  static std::optional<QString> sonSurumCoz(std::string_view govde);
  // The body {"fields": {...}} of one report in the collection "hataKayitlari".
  static Json raporBelgesi(const QString& surum, const QString& mesaj, const QString& yigin,
                           const QDateTime& an);
  static bool agIstisnasiMi(std::exception_ptr e);
  static QString istisnaMetni(std::exception_ptr e);

 signals:
  void yeniSurumDegisti();

 private:
  void gonder(const QByteArray& belge);
  QByteArray raporHazirla(const QString& metin, const QString& yigin);  // empty: drop it
  void diskeYaz(const QByteArray& belge) const noexcept;
  static void mesajYakala(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin);
  [[noreturn]] static void sonlanmaYakala();

  Saat& saat_;
  BulutAyari ayar_;
  QString surum_;
  std::optional<QString> yeniSurum_;
  QSet<QByteArray> gorulen_;  // SHA-256 of each scrubbed message reported
  QString bekleyenKlasoru_;
  bool basladi_ = false;
  bool kancali_ = false;  // this instance holds the process's hooks
};

}  // namespace vek
