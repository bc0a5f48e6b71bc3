#pragma once

#include "app/controller/ekran_girdileri.h"

#include <QWidget>

#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace vek {

class AcKapa;
class AcikGirdi;
class AkanEtiket;
class Dugme;
class Etiket;
class FirmaKutusu;
class Marka;
class YetkiliSimgesi;

// The setup screen: staff pair the seat with the salon's cashier (address and the
// six-digit code). A machine of a rental-simulator firm, or one registered to another
// firm, gets the rental-simulator form instead: the ownership box and no pairing
// fields. The screen keeps what is typed (address, code, loose switch) from its first
// build on; the controller's redraws only change what it shows. It never writes the
// settings: saving goes out through onKaydet.
class Kurulum : public QWidget {
  Q_OBJECT
 public:
  explicit Kurulum(KurulumGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Kurulum() override;

  void girdileriAyarla(KurulumGirdileri girdiler);

  // "Bağlan" is enabled for exactly six ASCII digits once blanks around are removed.
  static bool kodGecerli(const QString& kod);
  // A heard cashier's chip: the salon name (or "Kasa") and the address.
  static QString cipYazisi(const QString& adres, const QString& salon);

  bool gevsek() const { return gevsek_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void kur();
  void guncelle();
  void ciplariKur();
  void ekranCipleriniKur();
  void kaydet();
  void surukle();

  KurulumGirdileri girdiler_;
  BulunanKasalar cipKasalari_;  // the list the chips were made for
  EkranSecenekleri cipEkranlari_;  // the outputs the output chips were made for

  // Screen state beside the two fields.
  bool gevsek_ = false;

  QWidget* alan_ = nullptr;  // at most 640 x 780, centred
  Marka* marka_ = nullptr;
  YetkiliSimgesi* yetkiliSimgesi_ = nullptr;
  QScrollArea* kaydirma_ = nullptr;
  QVBoxLayout* sutun_ = nullptr;

  AkanEtiket* baslik_ = nullptr;
  AkanEtiket* aciklama_ = nullptr;
  FirmaKutusu* firmaKutusu_ = nullptr;
  QWidget* adim1_ = nullptr;
  AkanEtiket* araniyor_ = nullptr;
  QWidget* cipler_ = nullptr;
  std::vector<Dugme*> cipDugmeleri_;
  QWidget* adresBlok_ = nullptr;
  AcikGirdi* adres_ = nullptr;
  QWidget* adim2_ = nullptr;
  QWidget* kodBlok_ = nullptr;
  AcikGirdi* kod_ = nullptr;
  Etiket* sayac_ = nullptr;
  QWidget* gevsekSatir_ = nullptr;
  AcKapa* gevsekAnahtari_ = nullptr;
  QWidget* ekranSatir_ = nullptr;  // staff settings, two or more outputs
  QWidget* ekranCipleri_ = nullptr;
  std::vector<Dugme*> ekranDugmeleri_;  // "Otomatik", then one per output
  AkanEtiket* ipucu_ = nullptr;
  AkanEtiket* uyari_ = nullptr;
  QWidget* ayak_ = nullptr;  // below the scrolled column: "Bağlan" and "Vazgeç"
  Dugme* baglan_ = nullptr;
  Dugme* vazgec_ = nullptr;
};

}  // namespace vek
