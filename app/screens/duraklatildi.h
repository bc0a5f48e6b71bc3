#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/kilit_cercevesi.h"
#include "app/screens/masa_basligi.h"

#include <QWidget>

namespace vek {

class Dugme;
class Etiket;
class TamEkran;

// The paused screen: the remaining time is kept while the cashier has the session
// paused; the customer may ask to resume. Keeps no state of its own.
class Duraklatildi : public QWidget {
  Q_OBJECT
 public:
  explicit Duraklatildi(DuraklatildiGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Duraklatildi() override;

  void girdileriAyarla(DuraklatildiGirdileri girdiler);
  TamEkran* kabuk() const { return cerceve_->kabuk(); }

 private:
  void kur();
  void guncelle();
  void yerlestir(qreal olcek);

  DuraklatildiGirdileri girdiler_;

  KilitCercevesi* cerceve_ = nullptr;

  MasaBasligi masaBasligi_;    // badge and seat name, no description
  Etiket* kalanOn_ = nullptr;  // "Kalan süreniz korunuyor: "
  Etiket* kalan_ = nullptr;    // the kept time, bold white
  Etiket* talepYazi_ = nullptr;
  Dugme* geriAl_ = nullptr;
  Dugme* devam_ = nullptr;
  Etiket* red_ = nullptr;
};

}  // namespace vek
