#pragma once

#include <QWidget>

class QPainter;

namespace vek {

// The product badge "VEK": white bold text on the badge colour.
class KesuRozet : public QWidget {
  Q_OBJECT
 public:
  explicit KesuRozet(QWidget* ebeveyn = nullptr);

  void olcekAyarla(qreal olcek);
  QSize sizeHint() const override;

  // Size in pixels and painting at a point, for painters that draw the badge inline.
  static QSizeF boyut(const QFont& taban, qreal olcek);
  static void ciz(QPainter& p, const QFont& taban, QPointF solUst, qreal olcek);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  qreal olcek_ = 1;
};

}  // namespace vek
