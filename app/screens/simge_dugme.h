#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

namespace vek {

// A square icon button of the bars (panel header, mini counter): a chevron in one
// colour, no border; hover and press tint the background. Repaints only when its
// state changes, never on new inputs that are the same.
class SimgeDugme : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Yon { Yukari, Asagi };

  SimgeDugme(Yon yon, QString ipucu, std::function<void()> onBas, QColor renk = Qt::white,
             QWidget* ebeveyn = nullptr);

  void ayarla(std::function<void()> onBas);
  Yon yon() const { return yon_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  Yon yon_;
  QColor renk_;
  std::function<void()> onBas_;
};

}  // namespace vek
