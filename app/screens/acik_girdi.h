#pragma once

#include <QWidget>

class QLineEdit;

namespace vek {

// A text field on light surfaces (the staff dialog, the setup card): painted rounded
// white box, primary border while focused, error border while an error is shown,
// around a frameless line edit that keeps the typed text across redraws.
class AcikGirdi : public QWidget {
  Q_OBJECT
 public:
  struct Bicim {
    qreal yaziBoyu = 15;
    int kalinlik = 400;
    qreal harfAraligi = 0;
    bool gizli = false;  // masked with "•"
  };

  AcikGirdi(const QString& ipucu, Bicim bicim, QWidget* ebeveyn = nullptr);

  QLineEdit* alan() const { return alan_; }
  void hataAyarla(bool hata);
  bool hata() const { return hata_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QLineEdit* alan_;
  bool hata_ = false;
};

}  // namespace vek
