#pragma once

#include <QAbstractButton>

namespace vek {

// An on/off switch: a rounded track with a knob, primary colour when on.
class AcKapa : public QAbstractButton {
  Q_OBJECT
 public:
  explicit AcKapa(bool acik, QWidget* ebeveyn = nullptr);
  QSize sizeHint() const override { return {46, 26}; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
};

}  // namespace vek
