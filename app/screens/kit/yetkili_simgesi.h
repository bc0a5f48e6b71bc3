#pragma once

#include "dugme_tabani.h"

#include <functional>

namespace vek {

// The square staff-entry icon: outlined 50 x 50 with a gear of 22.
class YetkiliSimgesi : public DugmeTabani {
  Q_OBJECT
 public:
  explicit YetkiliSimgesi(std::function<void()> onBas, QWidget* ebeveyn = nullptr);

  void ayarla(std::function<void()> onBas);
  void olcekAyarla(qreal olcek);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  qreal olcek_ = 1;
};

}  // namespace vek
