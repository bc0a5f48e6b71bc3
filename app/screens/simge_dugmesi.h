#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

namespace vek {

// A round icon button of at least 44 x 44 (the close × of the title bars, the
// basket's outlined minus). The tooltip names it for the customer and for
// accessibility.
class SimgeDugmesi : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Tur { Kapat, Azalt };

  SimgeDugmesi(Tur tur, QColor renk, const QString& ipucu, std::function<void()> onBas = {},
               QWidget* ebeveyn = nullptr);

  void eylemAyarla(std::function<void()> onBas);
  Tur tur() const { return tur_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  Tur tur_;
  QColor renk_;
  std::function<void()> onBas_;
};

}  // namespace vek
