#pragma once

#include "app/controller/ekran_girdileri.h"

#include <QWidget>

class QLabel;

namespace vek {

class AkanEtiket;
class QrKod;

// The ownership box of the setup screen: how a rental-simulator firm registers this
// machine (QR code of the pairing page and the code), whose machine it is, or that
// another firm's registration keeps it from being used.
class FirmaKutusu : public QWidget {
  Q_OBJECT
 public:
  enum class Gorunum { Engelli, Sahipli, Serbest };

  explicit FirmaKutusu(FirmaKutusuGirdileri girdiler, QWidget* ebeveyn = nullptr);
  void girdileriAyarla(FirmaKutusuGirdileri girdiler);

  static Gorunum gorunumIcin(const FirmaKutusuGirdileri& g);
  static bool qrGosterilir(const FirmaKutusuGirdileri& g);
  static QString govdeMetni(const FirmaKutusuGirdileri& g);
  // The pairing page with the code: the build's address + "?k=" + the code.
  static QString eslestirmeAdresi(const QString& kod);

  Gorunum gorunum() const { return gorunumIcin(girdiler_); }

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  void guncelle();

  FirmaKutusuGirdileri girdiler_;
  QrKod* qr_ = nullptr;
  AkanEtiket* baslik_ = nullptr;
  AkanEtiket* govde_ = nullptr;
  QLabel* kod_ = nullptr;
};

}  // namespace vek
