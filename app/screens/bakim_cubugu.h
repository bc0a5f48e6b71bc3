#pragma once

#include "app/controller/ekran_girdileri.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace vek {

class CubukCercevesi;
class Dugme;

// The maintenance bar (tema::kBakimBoyut): shown while staff use the seat's desktop; counts
// down to the moment the seat locks again and offers "Kilitle" to lock at once.
// Painted in one go; a new countdown text repaints only its own line.
class BakimCubugu : public QWidget {
  Q_OBJECT
 public:
  explicit BakimCubugu(BakimGirdileri girdiler, QWidget* ebeveyn = nullptr);

  void girdileriAyarla(BakimGirdileri girdiler);
  const QString& geriSayim() const { return geriSayim_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  void yaziTipleriniKur();
  QRect ikinciSatir() const;
  int satirUstu() const;

  BakimGirdileri girdiler_;
  QString geriSayim_;
  Dugme* kilitle_;
  CubukCercevesi* cerceve_;
  QFont baslikYazi_, sayimYazi_;
};

}  // namespace vek
