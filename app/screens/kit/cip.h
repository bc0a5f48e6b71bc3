#pragma once

#include "dugme_tabani.h"

#include <functional>

namespace vek {

// A selectable chip: a pill with the category name; the chosen one is tinted in the
// primary colour (tema::kCipSecili). Its width follows the text.
class Cip : public DugmeTabani {
  Q_OBJECT
 public:
  explicit Cip(QWidget* ebeveyn = nullptr);

  void ayarla(const QString& yazi, bool secili, std::function<void()> onBas);
  bool secili() const { return secili_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  QFont yaziTipi() const;

  bool secili_ = false;
};

}  // namespace vek
