#pragma once

#include "runner/qt_pencere_kontrol.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

struct xcb_connection_t;

namespace vek {

// Keeps a window that the window manager leaves alone above every other window on an
// X11 seat, a focused full-screen one included (which the window manager stacks above
// any window it keeps "above"). The root window's restacking and map events are
// followed; when another program's window ends up above it, it is raised again. A
// program that keeps raising itself the same way is answered a bounded number of
// times a second; the guard's step covers the rest.
class X11YuzenPencere final : public QObject,
                              public QAbstractNativeEventFilter,
                              public YuzenPencereDestegi {
 public:
  X11YuzenPencere();
  ~X11YuzenPencere() override;

  void izle(QWidget* pencere) override;
  void yokla() override;
  void birakilmasiniBekle(QWidget* pencere) override;
  std::uintptr_t etkinPencere() const override;
  void odakVer(std::uintptr_t pencere) override;

  // Raises so far (for tests and the log).
  int yukseltmeSayisi() const { return yukseltme_; }

 protected:
  bool nativeEventFilter(const QByteArray& tur, void* mesaj, qintptr* sonuc) override;

 private:
  std::uint32_t pencereNo() const;
  bool bizim(std::uint32_t no) const;
  void olayaBak();
  void bak();
  std::uint32_t atom(const char* ad) const;

  xcb_connection_t* baglanti_ = nullptr;
  std::uint32_t kok_ = 0;
  QPointer<QWidget> pencere_;
  bool bakilacak_ = false;
  // A restack or map on the root since the last look; the guard's step looks only
  // then (or after kTamBakisMs), so a quiet desktop costs it no round trip.
  bool degisti_ = true;
  QElapsedTimer sonBakis_;
  int yukseltme_ = 0;
  int buSaniye_ = 0;  // raises in the current second
  QElapsedTimer saniye_;
};

}  // namespace vek
