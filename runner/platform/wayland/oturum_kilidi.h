#pragma once

#include <QObject>

#include <memory>

class QWindow;

namespace vek::wayland {

class KilitEntegrasyonu;

// The compositor's session lock (ext-session-lock-v1). While it holds, only the lock's
// surfaces are shown and receive input, no binding of the compositor fires, and if the
// client dies the outputs stay covered until a client locks again.
class OturumKilidi final : public QObject {
  Q_OBJECT
 public:
  explicit OturumKilidi(QObject* ebeveyn = nullptr);
  ~OturumKilidi() override;

  // Whether the running compositor offers the lock (false off Wayland).
  bool var() const;
  // Gives WINDOW (not yet shown) a lock surface on its screen's output; the first such
  // window asks the compositor for the lock. False when there is no lock to be had.
  bool yuzeyVer(QWindow* pencere);
  bool kilitli() const;
  // Ends the lock (or the request for it); hide the lock's windows after.
  void ac();

 signals:
  void kilitlendi();
  // The compositor refused the lock (another client holds it) or ended it.
  void bitti();

 private:
  std::unique_ptr<KilitEntegrasyonu> entegrasyon_;
};

}  // namespace vek::wayland
