#pragma once

#include <QAbstractButton>

#include <functional>

namespace vek {

// What every clickable piece of the kit shares: an action run on click, focus by Tab
// only (a click leaves the focus in the field being typed in), a focus ring only for
// keyboard focus (dugme_ciz::odak) and hover repaints. The variants paint themselves.
class DugmeTabani : public QAbstractButton {
  Q_OBJECT
 public:
  explicit DugmeTabani(QWidget* ebeveyn = nullptr);

 protected:
  // The action run on the next click; without one the button is disabled when
  // `eylemsizKapali` (a chip stays enabled and simply does nothing).
  void eylemKoy(std::function<void()> onBas, bool eylemsizKapali = true);
  void focusInEvent(QFocusEvent* olay) override;

 private:
  std::function<void()> onBas_;
};

}  // namespace vek
