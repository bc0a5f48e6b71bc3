#pragma once

#include <QAbstractButton>

#include <functional>

namespace vek {

// The filled button: primary colour with a white caption; without an action it is
// disabled and shows the disabled colours. The width comes from the layout.
class Dugme : public QAbstractButton {
  Q_OBJECT
 public:
  Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik = 48, qreal yaziBoyu = 15,
        QWidget* ebeveyn = nullptr);

  // New inputs; repaints only when something changed.
  void ayarla(const QString& yazi, std::function<void()> onBas);
  void olcekAyarla(qreal olcek);  // canvas scale (1 outside lock-type screens)

  qreal yukseklik() const { return yukseklik_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  std::function<void()> onBas_;
  qreal yukseklik_;
  qreal yaziBoyu_;
  qreal olcek_ = 1;
};

}  // namespace vek
