#pragma once

#include "vek_app.h"

#include <QWidget>

#include <memory>

namespace vek {

class AnaEkranState;

// The one screen of the client: owns the controller, starts it when first shown and
// rebuilds its content whenever the controller reports a change.
class AnaEkran : public QWidget {
  Q_OBJECT
 public:
  explicit AnaEkran(VekBaglami baglam, QWidget* ebeveyn = nullptr);
  ~AnaEkran() override;

  AnaEkranState& durum() { return *durum_; }

 protected:
  void showEvent(QShowEvent* olay) override;
  void paintEvent(QPaintEvent* olay) override;

 private:
  void yenidenKur();

  VekBaglami baglam_;
  std::unique_ptr<AnaEkranState> durum_;
  bool kurulumBekliyor_ = false;
};

}  // namespace vek
