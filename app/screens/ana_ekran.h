#pragma once

#include "vek_app.h"

#include <QWidget>

namespace vek {

// The one screen of the client. Until the screens are composed it shows the dark
// lock background.
class AnaEkran : public QWidget {
  Q_OBJECT
 public:
  AnaEkran(VekBaglami baglam, QWidget* ebeveyn = nullptr);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  VekBaglami baglam_;
};

}  // namespace vek
