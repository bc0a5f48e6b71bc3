#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace vek {

// An area of a small window by which the customer moves the window: a left press
// runs the drag action (the controller starts the window system's own move). Its
// children that do not take presses themselves (texts, badges) count as part of it.
class SuruklemeAlani : public QWidget {
  Q_OBJECT
 public:
  explicit SuruklemeAlani(QColor zemin = Qt::transparent, QWidget* ebeveyn = nullptr);

  void ayarla(std::function<void()> onSurukle);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void mousePressEvent(QMouseEvent* olay) override;

 private:
  QColor zemin_;
  std::function<void()> onSurukle_;
};

}  // namespace vek
