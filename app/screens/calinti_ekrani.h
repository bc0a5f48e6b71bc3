#pragma once

#include "app/controller/ekran_girdileri.h"

#include <QWidget>

namespace vek {

class AkanEtiket;
class Simge;

// The screen of a machine reported lost or stolen: a notice with no controls and no
// way out; only a later ownership answer takes it away.
class CalintiEkrani : public QWidget {
  Q_OBJECT
 public:
  explicit CalintiEkrani(CalintiGirdileri girdiler, QWidget* ebeveyn = nullptr);
  void girdileriAyarla(CalintiGirdileri girdiler);

  static QString sahipSatiri(const QString& firma);
  static QString iletisimSatiri();

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void yerlestir();

  CalintiGirdileri girdiler_;
  QWidget* sutun_ = nullptr;
  Simge* simge_ = nullptr;
  AkanEtiket* sahip_ = nullptr;
};

}  // namespace vek
