#include "dugme_tabani.h"

#include "dugme_ciz.h"

#include <QFocusEvent>

namespace vek {

DugmeTabani::DugmeTabani(QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // A copy: the action may redraw the screen, which hands this button a new action.
    const auto is = onBas_;
    if (is) is();
  });
}

void DugmeTabani::eylemKoy(std::function<void()> onBas, bool eylemsizKapali) {
  onBas_ = std::move(onBas);
  if (eylemsizKapali) setEnabled(static_cast<bool>(onBas_));  // no repaint when unchanged
}

void DugmeTabani::focusInEvent(QFocusEvent* olay) {
  dugme_ciz::odakNedeni(*this, olay->reason());
  QAbstractButton::focusInEvent(olay);
}

}  // namespace vek
