#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

class QWidget;

namespace vek {

// What the display server does for the client's windows beyond the toolkit: it tells
// whether a window still exists, paints a window's first frame itself, and takes what
// the client asked at once. The window control without one is the toolkit's alone.
class PencereSistemi {
 public:
  virtual ~PencereSistemi() = default;
  // False when another program of the session destroyed the window (by its native id)
  // behind the toolkit's back; true when unsure.
  virtual bool pencereVar(std::uintptr_t kimlik) const = 0;
  // Until ilkKareyiKaldir the window shows the picture `ciz` draws (boyut in device
  // pixels) wherever it is exposed and not painted yet; a resize discards the old one.
  virtual void ilkKareyiKoy(QWidget* pencere, QSize boyut,
                            const std::function<void(QImage&)>& ciz) = 0;
  // The same with one colour (a first show, before the toolkit's first paint).
  virtual void ilkRengiKoy(QWidget* pencere, QRgb renk) = 0;
  virtual void ilkKareyiKaldir(QWidget* pencere) = 0;
  // Sends what is queued for the server now.
  virtual void gonder() = 0;
};

}  // namespace vek
