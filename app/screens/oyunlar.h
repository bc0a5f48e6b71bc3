#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/liste_iskeleti.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;

namespace vek {

class AcikGirdi;
class BaslikCubugu;
class CipSirasi;
class Etiket;

// The games screen: the cashier's list by category, searchable by name, installed
// games first; a card or its "Aç" starts the game through onAc. It keeps only the
// chosen category and the search text.
class Oyunlar : public QWidget {
  Q_OBJECT
 public:
  static QString kimlikIcin(const Json& oyun);                           // "id" in text form
  static QString kategoriIcin(const Json& oyun);                         // "Oyun" when absent
  static QStringList kategorilerIcin(const std::vector<Json>& oyunlar);  // first-seen order
  static QString kaynakAdi(const Json& oyun);
  // Lower case by the Unicode mapping of no language: I gives i (never ı), İ gives i.
  static QString kucukHarf(const QString& metin);
  // No set yet (the check has not ended) counts every game as installed.
  static bool kuruluMu(const Json& oyun, const std::optional<QSet<QString>>& kurulu);
  // The games of a category whose names hold the trimmed, lower-cased search text;
  // installed ones first, each group by lower-cased name.
  static std::vector<Json> gosterilecekler(const std::vector<Json>& oyunlar,
                                           const std::optional<QString>& kategori,
                                           const QString& arama,
                                           const std::optional<QSet<QString>>& kurulu);

  explicit Oyunlar(OyunlarGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Oyunlar() override;

  // New inputs from a redraw (a new list or installed set too): the chosen category,
  // the search text, the focus and the scroll position stay.
  void girdileriAyarla(OyunlarGirdileri girdiler);

  const QStringList& kategoriler() const { return kategori_.kategoriler(); }
  std::optional<QString> seciliKategori() const { return kategori_.secili(); }
  std::vector<Json> gosterilenOyunlar() const;
  QLineEdit* arama() const;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void kur();
  void guncelle();
  void yerlestir();

  OyunlarGirdileri girdiler_;

  // Screen state.
  KategoriSecimi kategori_;
  QString arama_;
  std::optional<std::pair<QString, QString>> gosterilenSecim_;  // a new choice starts at the top

  BaslikCubugu* baslik_ = nullptr;
  CipSirasi* cipler_ = nullptr;
  AcikGirdi* aramaKutusu_ = nullptr;
  KartIzgarasi* izgara_ = nullptr;
  Etiket* bos_ = nullptr;
};

}  // namespace vek
