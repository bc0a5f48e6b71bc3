#pragma once

#include <QAbstractButton>

#include <functional>

namespace vek {

// The square staff-entry icon: outlined 50 x 50 with a gear of 22.
class YetkiliSimgesi : public QAbstractButton {
  Q_OBJECT
 public:
  explicit YetkiliSimgesi(std::function<void()> onBas, QWidget* ebeveyn = nullptr);

  void ayarla(std::function<void()> onBas);
  void olcekAyarla(qreal olcek);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  std::function<void()> onBas_;
  qreal olcek_ = 1;
};

}  // namespace vek
