#pragma once

#include "gorunum.h"
#include "pencere_kontrol.h"

#include "app/controller/platform/yerel_kilit.h"
#include "app/core/saat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vek {

// Turns the chosen view into window settings and keeps the lock covering the
// primary monitor and a cover on every other: re-applied every clock step and after
// every move, resize or minimise. Session views sit on the primary monitor.
class PencereKorumasi {
 public:
  static constexpr std::int64_t kIslemSiniriMs = 2000;

  PencereKorumasi(PencereKontrol& pencere, const EkranBilgisi* ekranlar, Saat& saat,
                  YerelKilit& kilit, std::function<bool()> gevsek);
  ~PencereKorumasi();

  // The primary monitor: its whole area and its area without panels and docks.
  QRect ekranAlani() const;
  QRect gorunurAlan() const;
  // Where the covers go: every other monitor that does not overlap the primary (a
  // mirrored one shows the lock already; a cover there would hide it), once each.
  QList<QRect> ortuAlanlari() const;
  static QRect yanPanel(const QRect& ekran);

  // One window operation, given up after two seconds; `sonra` always runs once.
  void pencere(const PencereKomutu& komut, std::function<void(const PencereCevabi&)> sonra = {});

  // Arranges the window for a changed view; `bitti` runs when all steps are done.
  void duzenle(std::optional<Gorunum> onceki, Gorunum yeni, std::function<void()> bitti);
  void korumaUygula(Gorunum gorunum, std::optional<Gorunum> pencereGorunumu);
  void kilidiOneGetir();
  void kilitBoyutunuKoru(std::optional<Gorunum> pencereGorunumu);
  // Monitors changed: the current view is laid out again on the new arrangement.
  void ekranlarDegisti(std::optional<Gorunum> pencereGorunumu, std::function<void()> bitti);
  // Window events that may have moved the lock.
  static bool boyutOlayi(PencereOlayi olay);

  bool oneGetiriliyor() const { return oneGetiriliyor_; }
  bool boyutDenetleniyor() const { return boyutDenetleniyor_; }

 private:
  using Adim = std::function<void(std::function<void()> sonraki)>;
  void sirayla(std::vector<Adim> adimlar, std::function<void()> bitti);
  Adim komut(PencereKomutu k);
  std::vector<Adim> tamEkranYap(const QRect& alan);
  std::optional<Ekran> birincil() const;

  PencereKontrol& pencere_;
  const EkranBilgisi* ekranlar_;
  Saat& saat_;
  YerelKilit& kilit_;
  std::function<bool()> gevsek_;
  bool oneGetiriliyor_ = false;
  bool boyutDenetleniyor_ = false;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // late answers find it false
  // The arrangement under way; an older one stops at its next step.
  std::uint64_t duzenNesli_ = 0;
};

}  // namespace vek
