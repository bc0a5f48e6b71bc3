#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace vek {

// An endless busy indicator: a spinning arc or a sliding bar. It animates only
// while visible and repaints only itself.
class BeklemeGostergesi : public QWidget {
  Q_OBJECT
 public:
  enum class Tur { Daire, Cubuk };

  BeklemeGostergesi(Tur tur, QColor renk, QWidget* ebeveyn = nullptr);
  void olcekAyarla(qreal olcek);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void hideEvent(QHideEvent* olay) override;

 private:
  Tur tur_;
  QColor renk_;
  qreal olcek_ = 1;
  QTimer kare_;
  QElapsedTimer gecen_;
};

}  // namespace vek
