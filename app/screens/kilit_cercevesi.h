#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vek {

class Dugme;
class TamEkran;

// The frame of the lock-type screens (lock, time up, paused): a content canvas of
// 1366 x 768 units inside the full-screen shell, and the shell kept at the screen's
// size. Whenever the canvas changes size, and whenever the screen asks, the texts and
// buttons standing directly on the canvas get its scale and the screen lays its
// widgets out in canvas units. A child of the screen, watching its resizes.
class KilitCercevesi : public QObject {
  Q_OBJECT
 public:
  // yerlestir places the screen's widgets at the shell's scale; it is not run while
  // the shell has no area.
  KilitCercevesi(QWidget* ekran, const QString& tuvalAdi,
                 std::function<void(qreal olcek)> yerlestir);

  TamEkran* kabuk() const { return kabuk_; }
  QWidget* tuval() const { return tuval_; }

  void yerlestir();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QWidget* ekran_;
  QWidget* tuval_;
  TamEkran* kabuk_;
  std::function<void(qreal)> yerlestir_;
};

// The canvas grid of the two-column screens (lock, time up), in units: the heading
// on the left (MasaBasligi), a card centred in the right column.
namespace iki_sutun {
inline constexpr qreal kKenar = 56;  // left and right margin
inline constexpr qreal kSutunArasi = 40;
inline constexpr qreal kSutunEn = (1366 - 2 * kKenar - kSutunArasi) / 2;
inline constexpr qreal kAciklamaEn = 460;  // the description under the seat name
inline constexpr qreal kKartEn = 460;
inline constexpr qreal kKartIc = 28;  // space inside the card
inline constexpr qreal kKartX = kKenar + kSutunEn + kSutunArasi + (kSutunEn - kKartEn) / 2;
inline constexpr qreal kIcX = kKartX + kKartIc;  // the card's contents
inline constexpr qreal kIcEn = kKartEn - 2 * kKartIc;
inline constexpr qreal kCagirEn = 240;  // the call-staff button
inline constexpr qreal kCagirYukseklik = 50;

// Places the card for contents icerikYuk high, centred in the band from ust to alt
// (never above it); returns the top of its contents.
qreal kartKoy(QWidget* kart, qreal icerikYuk, qreal ust, qreal alt, qreal olcek);

// The call-staff button: "Yetkili çağır" at rest, "Yetkili geliyor · iptal" in the
// requested look while a call is pending.
Dugme* cagriDugmesi(QWidget* tuval);
void cagriAyarla(Dugme* dugme, bool cagri, std::function<void()> onBas);
}  // namespace iki_sutun

}  // namespace vek
