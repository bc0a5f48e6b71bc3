#pragma once

#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QColor;
class QFont;
class QPainter;
class QRectF;

// Build-ups the list screens share: the title bar (order, games, messages), the
// chosen category behind the chips and the grid of cards (order, games), and the
// reuse of a list's widgets across redraws.
namespace vek {

class BaslikCubugu;

// The title bar of a list screen. Its title and close button are named after the
// screen, ad + "Baslik" and ad + "Kapat", for finding them in tests.
inline BaslikCubugu* baslikCubugu(QWidget* ekran, const QString& ad, const tema::YaziGorunumu& yazi,
                                  const QString& kapatIpucu) {
  auto* b = new BaslikCubugu(yazi, kapatIpucu, ekran);
  b->baslik()->setObjectName(ad + QStringLiteral("Baslik"));
  b->kapat()->setObjectName(ad + QStringLiteral("Kapat"));
  return b;
}

// The chosen category of a list: the one last chosen while the list still has it,
// otherwise the first; none while the list is empty.
class KategoriSecimi {
 public:
  void kategorilerAyarla(QStringList kategoriler) { kategoriler_ = std::move(kategoriler); }
  const QStringList& kategoriler() const { return kategoriler_; }
  std::optional<QString> secili() const;
  // False when it is the chosen one already: nothing changes.
  bool sec(const QString& kategori);

 private:
  QStringList kategoriler_;
  std::optional<QString> kategori_;
};

// The widgets of a list, kept across redraws so that the scroll position, the focus
// and the widget under the pointer stay: the first n are filled (doldur(w, i)) and
// shown, the others hidden and emptied (bosalt(w)); yeni() makes a missing one.
template <typename T, typename Yeni, typename Doldur, typename Bosalt>
void yenidenKullan(std::vector<T*>& havuz, std::size_t n, const Yeni& yeni, const Doldur& doldur,
                   const Bosalt& bosalt) {
  while (havuz.size() < n) havuz.push_back(yeni());
  for (std::size_t i = 0; i < havuz.size(); ++i) {
    T* w = havuz[i];
    if (i >= n) {
      w->hide();
      bosalt(w);
      continue;
    }
    doldur(w, i);
    w->show();
  }
}

// One line of a card or a list row, cut with an ellipsis, vertically centred in alan.
void satirCiz(QPainter& p, const QFont& f, const QColor& renk, const QRectF& alan,
              const QString& metin, Qt::Alignment hiza = Qt::AlignLeft);

// A scrolling grid of cards, a fixed number to a row, each cell a fixed number of
// times as wide as high. A card has the name at the top and at the bottom a subtitle
// and one button at the right.
class KartIzgarasi : public KaydirmaAlani {
  Q_OBJECT
 public:
  struct Bicim {
    std::size_t sutun = 2;
    qreal hucreOrani = 2;  // cell width : height
    int ust = 16;          // space above the first row
    QString kartAdi;       // a card's objectName is kartAdi + its id,
    QString dugmeAdi;      // its button's dugmeAdi + the id
    QString dugmeYazisi;
    int dugmeYuksekligi = 44;
    int dugmeEnAz = 80;  // least width of the button
    tema::YaziGorunumu altYazi = tema::yazilar::kUrunAltYazisi;  // the subtitle's look
    bool kartBasilir = false;  // a click anywhere on the card runs its action too
  };
  struct Kart {
    QString id;
    QString ad;
    QString altYazi;
    std::function<void()> eylem;
    bool etkin = true;  // false: drawn faded, its button disabled, the card inert
  };

  KartIzgarasi(Bicim bicim, QWidget* ebeveyn);

  // The cards in this order; laid out at the next yenile().
  void kartlarAyarla(const std::vector<Kart>& kartlar);
  void ustAyarla(int ust) { bicim_.ust = ust; }

 private:
  class KartGorunumu;

  int kartlariYerlestir(int genislik);

  Bicim bicim_;
  std::vector<KartGorunumu*> kartlar_;
};

}  // namespace vek
