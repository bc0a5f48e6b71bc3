#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace vek {

namespace boya_onbellegi {
// Draws layer i of a widget over its whole area; false when it drew nothing.
using Ciz = std::function<bool(QPainter& p, int katman)>;
// A layer kept as pieces of picture (fully transparent pieces left out), or drawn
// straight every time when a picture would not give the same pixels.
struct Katman {
  int sira = 0;
  bool dogrudan = false;
  std::vector<std::pair<QRect, QPixmap>> parcalar;  // in widget pixels
};
// The layers drawn straight onto the widget's painter, each in its own painter state.
void dogrudan(QPainter& p, int katmanSayisi, const Ciz& ciz);
// While one lives, paints are drawings of the widgets elsewhere (a picture of a whole
// screen made once): they neither count as a repaint nor make pictures.
int& disCizimler();
struct DisCizim {
  DisCizim() { ++disCizimler(); }
  ~DisCizim() { --disCizimler(); }
  DisCizim(const DisCizim&) = delete;
  DisCizim& operator=(const DisCizim&) = delete;
};
// The smallest rectangle of r holding every drawn (not fully transparent) pixel of a
// premultiplied picture, its edges on multiples of `adim` device pixels from r's
// corner (whole widget pixels); empty when nothing is drawn.
QRect doluAlan(const QImage& resim, const QRect& r, int adim);
// Each layer of w at its size and pixel ratio, checked for being copied exactly.
std::vector<Katman> resimle(const QWidget& w, int katmanSayisi, const Ciz& ciz);
// The layers in order: bolge copied from the pieces, or the layer drawn straight.
void kopyala(QPainter& p, const QRegion& bolge, const std::vector<Katman>& katmanlar,
             const Ciz& ciz);
}  // namespace boya_onbellegi

// A widget's own painting kept as pictures once it is painted again unchanged (the
// shell's logo passing under a widget repaints it 20 times a second): from then on a
// repaint copies the dirty rectangles instead of laying out text and filling
// antialiased shapes anew. The first paint with a key draws directly, so a widget
// painted only once holds no picture. The key holds everything the painting depends
// on; the size and the device pixel ratio are checked here.
//
// The look must not change by a single pixel. A shape copied from a picture blends
// with what lies below exactly as when drawn straight, if every pixel of the picture
// was drawn once; so the widget draws one shape per layer (a fill, an outline, a
// text), and a layer where pieces overlap (glyphs touching, a thin outline's joins),
// or whose text the platform blends differently on an opaque surface, is found when
// the pictures are made and stays drawn straight.
template <class Anahtar>
class BoyaOnbellegi {
 public:
  // Paints bolge of w; ciz(painter, i) draws layer i.
  void boya(const QWidget& w, QPainter& p, const QRegion& bolge, const Anahtar& anahtar,
            int katmanSayisi, const boya_onbellegi::Ciz& ciz) {
    const qreal oran = w.devicePixelRatioF();
    const bool ayni = anahtar_ && *anahtar_ == anahtar && boyut_ == w.size() && oran_ == oran;
    if (boya_onbellegi::disCizimler() > 0) {
      if (ayni && resimli_) {
        boya_onbellegi::kopyala(p, bolge, katmanlar_, ciz);
      } else {
        boya_onbellegi::dogrudan(p, katmanSayisi, ciz);
      }
      return;
    }
    if (!ayni) {
      birak();
      anahtar_ = anahtar;
      boyut_ = w.size();
      oran_ = oran;
      boya_onbellegi::dogrudan(p, katmanSayisi, ciz);
      return;
    }
    if (!resimli_) {
      katmanlar_ = boya_onbellegi::resimle(w, katmanSayisi, ciz);
      resimli_ = true;
    }
    boya_onbellegi::kopyala(p, bolge, katmanlar_, ciz);
  }
  void birak() {
    anahtar_.reset();
    katmanlar_.clear();
    resimli_ = false;
  }
  // Tests: whether the pictures are made, and how many layers are copied from them.
  bool resimli() const { return resimli_; }
  int resimliKatman() const {
    int n = 0;
    for (const auto& k : katmanlar_) n += !k.dogrudan;
    return n;
  }

 private:
  std::optional<Anahtar> anahtar_;
  QSize boyut_;
  qreal oran_ = 0;
  bool resimli_ = false;
  std::vector<boya_onbellegi::Katman> katmanlar_;
};

}  // namespace vek
