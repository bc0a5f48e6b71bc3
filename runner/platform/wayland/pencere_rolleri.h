#pragma once

#include "oturum_kilidi.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace vek::wayland {

// What a top-level window is to a Wayland compositor. A client cannot place or raise
// an ordinary window there, so the seat's windows take roles instead: the lock's
// windows are the session lock's surfaces (one per output), the session views sit in
// the overlay layer above full-screen games.
enum class Rol {
  siradan,    // an ordinary window, placed by the compositor
  ustKatman,  // overlay layer, at its rectangle; the keyboard only when asked for
  kilit,      // a surface of the session lock on the output under its rectangle
};

// Gives top-level widgets their roles. A surface's role cannot change, so the native
// window is made anew for a new one; a window that was shown is shown again.
class PencereRolleri final : public QObject {
  Q_OBJECT
 public:
  // kilitKullan false: the session lock is not asked for even where it exists (to try
  // what a compositor without it gets).
  explicit PencereRolleri(QObject* ebeveyn = nullptr, bool kilitKullan = true);
  ~PencereRolleri() override;

  // Whether the compositor offers the session lock. Without it the lock's windows are
  // overlay windows over each whole output holding the keyboard: the compositor drops
  // them when the client dies, and its own bindings still act.
  bool kilitVar() const;
  // Whether it offers the overlay layer. Without it the session views are ordinary
  // windows, which a full-screen game can hide, and without either the lock is an
  // ordinary full-screen window.
  bool ustKatmanVar() const;
  bool kilitli() const;
  // One line for the seat's log: what the compositor offers and what the seat lacks.
  QString durum() const;

  // WINDOW takes ROLE at PLACE (logical, on the whole desktop). With KEYBOARD an overlay
  // window takes the keyboard while it is shown (a view the customer types in); without
  // it the game keeps the keyboard; of the lock's windows, it marks the one that takes
  // the keyboard where the compositor has no lock. Given again with the same role, only
  // the place and the keyboard change.
  void ver(QWidget* pencere, Rol rol, const QRect& yer, bool klavye = false);
  Rol rolu(const QWidget* pencere) const;
  // WINDOW is about to close for good: forgotten, and the lock ends with its last window.
  void birak(QWidget* pencere);

 signals:
  void kilitlendi();
  // The compositor ended the lock or refused it (another program holds it).
  void kilitBitti();

 private:
  struct Kayit {
    QPointer<QWidget> pencere;
    Rol rol = Rol::siradan;
  };
  Kayit* kayit(const QWidget* pencere);
  const Kayit* kayit(const QWidget* pencere) const;
  void yeniden(QWidget* pencere, Rol rol, const QRect& yer, bool klavye);
  void katmanAyarla(QWidget* pencere, const QRect& yer, bool klavye);
  void kilitGerekmiyorsaAc();

  OturumKilidi kilit_;
  bool kilitKullan_;
  bool ustKatmanVar_;
  QList<Kayit> kayitlar_;
};

}  // namespace vek::wayland
