#pragma once

#include "tema.h"

#include <QPixmap>
#include <QWidget>

namespace vek {

// The brand mark: the logo picture (rounded square of 1.6 b), "tarvento" at size b
// (in a brand text look) and the product badge, in one row as narrow as its content.
class Marka : public QWidget {
  Q_OBJECT
 public:
  explicit Marka(const tema::YaziGorunumu& yazi = tema::yazilar::kMarka,
                 QWidget* ebeveyn = nullptr);
  // The brand look at another size.
  explicit Marka(qreal boyut, QWidget* ebeveyn = nullptr);

  void olcekAyarla(qreal olcek);
  QSize sizeHint() const override;
  QSizeF birimBoyut() const;  // canvas units

  static QString gorselYolu();  // resource path of the logo picture

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  QFont yaziTipi() const;
  const QPixmap& logo(int kenarPx) const;

  tema::YaziGorunumu yazi_;
  qreal boyut_;
  qreal olcek_ = 1;
  mutable QPixmap logo_;  // the picture at the current size, corners already rounded
};

}  // namespace vek
