#pragma once

#include "etiket.h"

namespace vek {

// An Etiket for Qt layouts on screens drawn at scale 1 (the setup card, the staff
// dialog, the ownership box): it tells the layout how tall its wrapped text is at a
// given width, and asks for a new layout when the text changes.
class AkanEtiket : public Etiket {
  Q_OBJECT
 public:
  explicit AkanEtiket(Bicim bicim, QString metin = {}, QWidget* ebeveyn = nullptr);

  // Hide Etiket's setters of the same name: these also re-run the layout.
  void metinAyarla(const QString& metin);
  void kalinlikAyarla(int kalinlik);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int genislik) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace vek
