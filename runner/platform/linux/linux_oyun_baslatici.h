#pragma once

#include "app/controller/platform/oyun_baslatici.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace vek {

// Games on a Linux seat. A game is installed when its source can start it here:
// "steam": the game's manifest is in one of the seat user's Steam libraries, and
// Steam is asked to run it; "yerel": its target is an executable file, started
// directly. Every other source is not installed. Nothing goes through a shell and
// nothing from the cashier becomes an argument; a target a shell would read
// differently (metacharacters) is never started at all.
//
// Under its system unit the client runs under an account of its own; a game must run as
// the seat user, so it is asked of the system side: a request file in the client's run
// folder and `systemctl start tarvento-vek-oyun@N.service`, which runs it as that user.
class LinuxOyunBaslatici final : public OyunBaslatici {
 public:
  struct Ortam {
    QString ev;                // the seat user's home
    QStringList aramaYollari;  // where "steam" and "xdg-open" are looked for; empty: $PATH
    // Both set: games are asked of the system side for this seat user, the requests left
    // in `istekKlasoru`. Otherwise they start directly, as the client's own user.
    QString masa;
    QString istekKlasoru;
    QString systemctl = QStringLiteral("systemctl");
    int sinirMs = 20000;  // a start systemctl has not answered by then did not happen
  };
  // Under the system unit (VEK_MASA and RUNTIME_DIRECTORY set): the seat user's home from
  // the user database, requests in $RUNTIME_DIRECTORY/oyun. Otherwise this user's home.
  static Ortam varsayilan();

  explicit LinuxOyunBaslatici(Ortam ortam = varsayilan());
  ~LinuxOyunBaslatici() override;

  void kuruluOlanlar(const std::vector<Json>& oyunlar,
                     std::function<void(QSet<QString>)> sonuc) override;
  void baslat(const Json& oyun, std::function<void(std::optional<QString>)> sonuc) override;

  // The seat user's Steam library folders ("steamapps"), each once.
  QStringList steamKutuphaneleri() const;

  // How a game would be started, or why not.
  struct Karar {
    enum class Tur { kurulu, eksik, hatali, yok } tur = Tur::yok;
    QString neden;  // for the debug line
    QString program;
    QStringList argumanlar;
    QString klasor;
  };
  Karar incele(const Json& oyun) const { return incele(oyun, steamKutuphaneleri()); }
  Karar incele(const Json& oyun, const QStringList& kutuphaneler) const;

 private:
  bool sistemdenIster() const { return !ortam_.masa.isEmpty() && !ortam_.istekKlasoru.isEmpty(); }
  bool evOkunur() const;
  void iste(const Karar& k, const QString& ne, std::function<void(std::optional<QString>)> sonuc);

  Ortam ortam_;
  int sonNumara_ = 0;                // of the last request, 1..999
  mutable bool evUyarildi_ = false;  // the debug line about an unreadable home, once
  std::unique_ptr<QObject> surecler_ = std::make_unique<QObject>();  // systemctl runs
};

}  // namespace vek
