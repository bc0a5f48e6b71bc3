#pragma once

#include <QAbstractButton>

#include <functional>

namespace vek {

// A selectable chip: a pill with the category name; the chosen one is tinted in the
// primary colour (tema::kCipSecili). Its width follows the text.
class Cip : public QAbstractButton {
  Q_OBJECT
 public:
  explicit Cip(QWidget* ebeveyn = nullptr);

  void ayarla(const QString& yazi, bool secili, std::function<void()> onBas);
  bool secili() const { return secili_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  QFont yaziTipi() const;

  bool secili_ = false;
  std::function<void()> onBas_;
};

}  // namespace vek
