#pragma once

#include "app/cloud/reklam.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vek {

struct ReklamAlaniGirdileri {
  QString salon;   // "" for none
  QString duyuru;  // the salon's announcement, "" for none
  bool koyu = true;
  qreal yukseklik = 90;
  std::vector<Reklam> liste;  // the feed's current list
  // The loaded picture of an address: none = no picture (the text shows), a null
  // image = still loading (nothing shows), otherwise the picture.
  std::function<std::optional<QImage>(const QString& gorsel)> gorselBul;
};

// What the area rotates through: the feed's promotions, or when it has none, the
// announcement, the product hints (built-in ones when the feed has none), the salon
// welcome and the reminder. Never empty.
std::vector<Reklam> reklamDongusu(const std::vector<Reklam>& liste, const QString& salon,
                                  const QString& duyuru);

// One short message at a time, the next every 8 seconds with a 500 ms cross-fade.
// Each step is painted once into a cached picture; the fade blends two of them. The
// steps go on only while the area is shown.
class ReklamAlani : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kAdimMs = 8000;
  static constexpr int kGecisMs = 500;

  explicit ReklamAlani(ReklamAlaniGirdileri girdiler, QWidget* ebeveyn = nullptr);

  void girdileriAyarla(ReklamAlaniGirdileri girdiler);
  void olcekAyarla(qreal olcek);

  int adim() const { return adim_; }
  Reklam gosterilen() const;
  bool gecisSuruyor() const { return gecisZamanlayici_.isActive(); }

  void ilerle();                  // one step now (what the timer does)
  void adimSuresiAyarla(int ms);  // tests use short steps
  // From the first step again, as a new area would be (the lock shown anew).
  void bastanAl();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void hideEvent(QHideEvent* olay) override;

 private:
  struct Gorunen {
    Reklam reklam;
    std::optional<QImage> gorsel;
    bool operator==(const Gorunen& o) const;
  };
  // A step painted: only the part where something is drawn (a line of text or a
  // picture in a wide area), and where it goes.
  struct Resim {
    QPixmap resim;
    QPoint yer;
    bool hazir = false;  // false: to be painted
  };
  Gorunen simdiki() const;
  Resim resimle(const Gorunen& g) const;
  static Resim kirp(const QImage& resim);

  ReklamAlaniGirdileri girdiler_;
  std::vector<Reklam> dongu_;
  int adim_ = 0;
  qreal olcek_ = 1;

  Gorunen gorunen_;
  Resim yeni_;  // the shown step
  Resim eski_;  // the step fading out

  QTimer adimZamanlayici_;
  QTimer gecisZamanlayici_;
  QElapsedTimer gecis_;
};

}  // namespace vek
