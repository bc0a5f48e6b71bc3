#pragma once

#include "app/core/json_yardim.h"
#include "app/core/saat.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vek {

class Ayar;
class KesuSahiplik;
class MakineKimligi;

// The ownership service's poll: every 15 s while setup shows, else every five minutes,
// and what its answers do to the settings. What they do to the link and the screen the
// controller does when told (uygulandi).
class SahiplikYoklamasi {
 public:
  static constexpr std::int64_t kSahiplikAraligiMs = 15'000;  // the poll's period

  struct Olaylar {
    std::function<bool()> kurulumda;  // the setup view shows: ask at the poll's pace
    // An answer was taken; yenidenBaglan: the pairing it held was released or replaced.
    std::function<void(bool yenidenBaglan)> uygulandi;
  };

  // Without a service or a machine identity nothing is asked.
  SahiplikYoklamasi(Ayar& ayar, Saat& saat, KesuSahiplik* sahiplik, MakineKimligi* kimlik,
                    Olaylar olaylar);

  void sahiplikBaslat();
  void durdur();
  void sahiplikDenetle();  // asks now, unless a question is under way
  void sahiplikUygula(const Json& cevap);

  std::optional<QString> sahiplikDurumu() const { return sahiplikDurumu_; }
  const QString& eslesmeKodu() const { return eslesmeKodu_; }
  const QString& firmaMakineAdi() const { return firmaMakineAdi_; }  // its name at its firm
  bool sahiplikSoruluyor() const { return sahiplikSoruluyor_; }
  // When the last question started; none before the first.
  std::optional<std::int64_t> sonSahiplikSorusuMs() const { return sonSahiplikSorusuMs_; }

 private:
  // What an answer did: the settings changed; the pairing was released or replaced.
  struct Degisim {
    bool degisti = false;
    bool yenidenBaglan = false;
  };
  void gunluk(const QString& s) const;
  void bosalt(Degisim& d);  // the pairing goes: code, rental and address
  void calintiUygula(const QString& firma, Degisim& d);
  void sahipsizUygula(Degisim& d);
  void baskasininUygula(const QString& firma, Degisim& d);
  void sahipliUygula(const Json& cevap, const QString& firma, Degisim& d);

  Ayar& ayar_;
  Saat& saat_;
  KesuSahiplik* sahiplik_;
  MakineKimligi* kimlik_;
  Olaylar olaylar_;
  Zamanlayici zamanlayici_;
  bool sahiplikSoruluyor_ = false;
  std::optional<std::int64_t> sonSahiplikMs_;  // none: no answer yet
  std::optional<std::int64_t> sonSahiplikSorusuMs_;
  std::optional<QString> sahiplikDurumu_;
  QString eslesmeKodu_;
  QString firmaMakineAdi_;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // for continuations
};

}  // namespace vek
