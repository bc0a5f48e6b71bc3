#pragma once

#include "gorunum.h"
#include "pencere_kontrol.h"
#include "yerel_kilit.h"

#include "app/core/saat.h"

#include <functional>
#include <memory>
#include <optional>

namespace vek {

// Turns the chosen view into window settings and keeps the lock covering the
// display: re-applied every clock step and after every move, resize or minimise.
class PencereKorumasi {
 public:
  static constexpr std::int64_t kIslemSiniriMs = 2000;

  PencereKorumasi(PencereKontrol& pencere, const EkranBilgisi* ekranlar, Saat& saat,
                  YerelKilit& kilit, std::function<bool()> gevsek);
  ~PencereKorumasi();

  QRect ekranAlani() const;
  static QRect yanPanel(const QRect& ekran);

  // One window operation, given up after two seconds; `sonra` always runs once.
  void pencere(const PencereKomutu& komut, std::function<void(const PencereCevabi&)> sonra = {});

  // Arranges the window for a changed view; `bitti` runs when all steps are done.
  void duzenle(std::optional<Gorunum> onceki, Gorunum yeni, std::function<void()> bitti);
  void korumaUygula(Gorunum gorunum, std::optional<Gorunum> pencereGorunumu);
  void kilidiOneGetir();
  void kilitBoyutunuKoru(std::optional<Gorunum> pencereGorunumu);
  // Window events that may have moved the lock.
  static bool boyutOlayi(PencereOlayi olay);

  bool oneGetiriliyor() const { return oneGetiriliyor_; }
  bool boyutDenetleniyor() const { return boyutDenetleniyor_; }

 private:
  using Adim = std::function<void(std::function<void()> sonraki)>;
  void sirayla(std::vector<Adim> adimlar, std::function<void()> bitti);
  Adim komut(PencereKomutu k);
  std::vector<Adim> tamEkranYap(const QRect& alan);

  PencereKontrol& pencere_;
  const EkranBilgisi* ekranlar_;
  Saat& saat_;
  YerelKilit& kilit_;
  std::function<bool()> gevsek_;
  bool oneGetiriliyor_ = false;
  bool boyutDenetleniyor_ = false;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // late answers find it false
};

}  // namespace vek
