#pragma once

#include <QColor>
#include <QWidget>

namespace vek {

// A thin progress bar: a rounded track and a fill from the left. Repaints only when
// the fill's edge moves by at least a device pixel or a colour changes.
class IlerlemeCubugu : public QWidget {
  Q_OBJECT
 public:
  IlerlemeCubugu(QColor iz, QWidget* ebeveyn = nullptr);

  void ayarla(qreal oran, const QColor& dolgu);  // oran is clamped to 0..1
  qreal oran() const { return oran_; }
  const QColor& dolgu() const { return dolgu_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  qreal kenarPx(qreal oran) const;

  QColor iz_;
  QColor dolgu_;
  qreal oran_ = 1;
};

}  // namespace vek
