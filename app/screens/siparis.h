#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/liste_iskeleti.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vek {

class BaslikCubugu;
class CipSirasi;
class Dugme;
class Etiket;
class KaydirmaAlani;
class MetinBlogu;

// A basket line as shown and sent: an entry whose item is on the menu.
struct SepetSatiri {
  QString id;
  QString ad;
  std::int64_t adet = 0;
  std::int64_t fiyat = 0;  // unit price, kuruş
  friend bool operator==(const SepetSatiri&, const SepetSatiri&) = default;
};

// The basket: item ids (text form, so 5 and "5" are one entry) in the order first
// added, each with a quantity of at least 1. Entries whose item left the menu stay
// here but are neither shown nor sent.
class Sepet {
 public:
  void ekle(const QString& id);
  void azalt(const QString& id);  // quantity 1 removes the entry
  const std::vector<std::pair<QString, std::int64_t>>& kalemler() const { return kalemler_; }
  std::vector<SepetSatiri> satirlar(const std::vector<Json>& urunler) const;

 private:
  std::vector<std::pair<QString, std::int64_t>> kalemler_;
};

// The order screen: the menu by category in a 2-column grid, the basket beside it.
// It keeps the basket and the chosen category; sending and closing go out through
// the actions.
class Siparis : public QWidget {
  Q_OBJECT
 public:
  static QString kimlikIcin(const Json& urun);                           // "id" in text form
  static QString kategoriIcin(const Json& urun);                         // "Diğer" when absent
  static QStringList kategorilerIcin(const std::vector<Json>& urunler);  // first-seen order
  // Prices come from the cashier: amounts stay at the end of int64 instead of wrapping.
  static std::int64_t satirTutari(const SepetSatiri& satir);
  static std::int64_t toplamIcin(const std::vector<SepetSatiri>& satirlar);

  explicit Siparis(SiparisGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Siparis() override;

  // New inputs from a redraw (a new menu too): basket, category and scroll stay.
  void girdileriAyarla(SiparisGirdileri girdiler);

  const QStringList& kategoriler() const { return kategori_.kategoriler(); }
  std::optional<QString> seciliKategori() const { return kategori_.secili(); }
  std::vector<Json> gosterilenUrunler() const;
  std::vector<SepetSatiri> sepetSatirlari() const;
  const Sepet& sepet() const { return sepet_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void kur();
  void guncelle();
  void yerlestir();
  int sepetYerlestir(int genislik);
  void gonder();

  SiparisGirdileri girdiler_;

  // Screen state.
  Sepet sepet_;
  KategoriSecimi kategori_;
  std::optional<QString> gosterilenKategori_;  // to start a new category's grid at the top

  BaslikCubugu* baslik_ = nullptr;
  Etiket* bekleniyor_ = nullptr;
  CipSirasi* cipler_ = nullptr;
  KartIzgarasi* izgara_ = nullptr;
  Etiket* sepetBaslik_ = nullptr;
  KaydirmaAlani* satirAlani_ = nullptr;
  std::vector<QWidget*> satirlar_;
  Etiket* sepetBos_ = nullptr;
  Etiket* toplamYazi_ = nullptr;
  Etiket* toplamTutar_ = nullptr;
  Dugme* gonderDugmesi_ = nullptr;
  MetinBlogu* not_ = nullptr;
};

}  // namespace vek
