#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/kilit_cercevesi.h"
#include "app/screens/masa_basligi.h"

#include <QWidget>

namespace vek {

class Dugme;
class Etiket;
class TamEkran;

// The time-up screen: the seat is locked, the customer's programs stay open. Shows
// what is owed and lets the customer ask for extra time, say once that they will
// pay at the cashier, and call staff. The only screen state is whether "pay at the
// cashier" was pressed; it lives as long as this widget.
class SureDoldu : public QWidget {
  Q_OBJECT
 public:
  explicit SureDoldu(SureDolduGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~SureDoldu() override;

  void girdileriAyarla(SureDolduGirdileri girdiler);

  TamEkran* kabuk() const { return cerceve_->kabuk(); }
  bool bildirildi() const { return bildirildi_; }

 private:
  void kur();
  void guncelle();
  void yerlestir(qreal olcek);
  void kasadaOde();

  SureDolduGirdileri girdiler_;
  bool bildirildi_ = false;

  KilitCercevesi* cerceve_ = nullptr;

  MasaBasligi masaBasligi_;
  Dugme* cagir_ = nullptr;

  Etiket* kart_ = nullptr;
  Etiket* baslik_ = nullptr;
  Etiket* sureBaslik_ = nullptr;
  Etiket* sure_ = nullptr;
  Etiket* ucretBaslik_ = nullptr;
  Etiket* ucret_ = nullptr;
  Etiket* siparisBaslik_ = nullptr;
  Etiket* siparis_ = nullptr;
  Etiket* ayrac_ = nullptr;
  Etiket* toplamBaslik_ = nullptr;
  Etiket* toplam_ = nullptr;
  Dugme* ekSure_ = nullptr;
  Dugme* ekSureGeriAl_ = nullptr;
  Etiket* ekSureRed_ = nullptr;
  Dugme* kasadaOde_ = nullptr;
};

}  // namespace vek
