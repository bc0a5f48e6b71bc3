#pragma once

namespace vek {

// The window's content that rebuilds for the view the controller asked for now, instead
// of on the next pass of the event loop: the window control asks it right before the
// window takes the new view's size.
class GorunumHazirlayici {
 public:
  virtual ~GorunumHazirlayici() = default;
  virtual void gorunumuHazirla() = 0;
};

}  // namespace vek
