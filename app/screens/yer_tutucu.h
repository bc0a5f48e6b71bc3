#pragma once

#include <QWidget>

namespace vek {

// Shown for a view whose screen does not exist yet: the view's name on the shell
// background.
class YerTutucu : public QWidget {
  Q_OBJECT
 public:
  explicit YerTutucu(QString ad, QWidget* ebeveyn = nullptr);
  void adAyarla(const QString& ad);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  QString ad_;
};

}  // namespace vek
