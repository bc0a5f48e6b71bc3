#pragma once

#include "simge.h"
#include "dugme.h"

namespace vek {

// The filled button with an icon before its caption ("Bağlan"). For screens drawn at
// scale 1; the canvas screens use Dugme.
class SimgeliDugme : public Dugme {
  Q_OBJECT
 public:
  SimgeliDugme(QString yazi, Simge::Tur simge, std::function<void()> onBas,
               qreal yukseklik = 48, qreal yaziBoyu = 15, QWidget* ebeveyn = nullptr);

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  Simge::Tur simge_;
  qreal yaziBoyu_;
};

}  // namespace vek
