#pragma once

#include <QWidget>

class QLineEdit;

namespace vek {

// A text field on a light screen: painted white rounded box whose #C9D0DE border
// turns to the primary colour while it has the focus, around a frameless line
// edit; optionally a magnifier at its start (search fields). Sizes in pixels.
class AcikGirdi : public QWidget {
  Q_OBJECT
 public:
  AcikGirdi(const QString& ipucu, qreal yaziBoyu, bool buyutec, QWidget* ebeveyn = nullptr);

  QLineEdit* alan() const { return alan_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QLineEdit* alan_;
  bool buyutec_;
};

}  // namespace vek
