#include "boya_onbellegi.h"

#include "tema.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace vek::boya_onbellegi {

namespace {

constexpr int kParcaKenari = 32;  // device pixels

// Two opaque grounds the copy is checked on: the dark screens' and a light one.
const QColor kKoyuZemin = tema::kKabukArka;
const QColor kAcikZemin{0xF4, 0xF6, 0xF8};

// Layer i of w into an image, drawn the way a painter on w starts.
QImage katmanCiz(const QWidget& w, int i, const Ciz& ciz, const QColor& zemin,
                 QPainter::CompositionMode kip, bool* dolu = nullptr) {
  const qreal oran = w.devicePixelRatioF();
  QImage resim(w.size() * oran,
               zemin.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  resim.setDevicePixelRatio(oran);
  resim.fill(zemin);
  QPainter p(&resim);
  p.setFont(w.font());
  p.setPen(w.palette().color(w.foregroundRole()));
  p.setLayoutDirection(w.layoutDirection());
  p.setCompositionMode(kip);
  const bool cizdi = ciz(p, i);
  if (dolu) *dolu = cizdi;
  return resim;
}

QImage uzerine(const QImage& katman, const QColor& zemin) {
  QImage sonuc(katman.size(), QImage::Format_RGB32);
  sonuc.setDevicePixelRatio(katman.devicePixelRatio());
  sonuc.fill(zemin);
  QPainter p(&sonuc);
  p.drawImage(QPointF(0, 0), katman);
  return sonuc;
}

// Every pixel drawn once: adding the shapes up gives what laying them over one
// another gives only where no two of them meet.
bool tekKat(const QWidget& w, int i, const Ciz& ciz, const QImage& resim) {
  if (katmanCiz(w, i, ciz, Qt::transparent, QPainter::CompositionMode_Plus) != resim) return false;
  for (const QColor& z : {kKoyuZemin, kAcikZemin}) {
    if (katmanCiz(w, i, ciz, z, QPainter::CompositionMode_SourceOver) != uzerine(resim, z))
      return false;
  }
  return true;
}

// The one value every pixel of r has, if they all have the same.
std::optional<QRgb> tekRenk(const QImage& resim, const QRect& r) {
  const QRgb ilk = reinterpret_cast<const QRgb*>(resim.constScanLine(r.top()))[r.left()];
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      if (satir[x] != ilk) return std::nullopt;
    }
  }
  return ilk;
}

}  // namespace

int& disCizimler() {
  static int n = 0;
  return n;
}

void dogrudan(QPainter& p, int katmanSayisi, const Ciz& ciz) {
  for (int i = 0; i < katmanSayisi; ++i) {
    p.save();
    ciz(p, i);
    p.restore();
  }
}

QRect doluAlan(const QImage& resim, const QRect& r, int adim) {
  int sol = r.right() + 1, sag = r.left() - 1, ust = r.bottom() + 1, alt = r.top() - 1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      if (satir[x] == 0) continue;
      sol = std::min(sol, x);
      sag = std::max(sag, x);
      ust = std::min(ust, y);
      alt = std::max(alt, y);
    }
  }
  if (sag < sol) return {};
  const auto asagi = [adim](int v, int baslangic) {
    return baslangic + (v - baslangic) / adim * adim;
  };
  const auto yukari = [adim](int v, int baslangic) {
    return baslangic + ((v - baslangic + adim) / adim) * adim - 1;
  };
  return QRect(QPoint(asagi(sol, r.left()), asagi(ust, r.top())),
               QPoint(std::min(yukari(sag, r.left()), r.right()),
                      std::min(yukari(alt, r.top()), r.bottom())));
}

std::vector<Katman> resimle(const QWidget& w, int katmanSayisi, const Ciz& ciz) {
  const qreal oran = w.devicePixelRatioF();
  // Pieces only at whole pixel ratios, where their edges fall on widget pixels.
  const bool parcali = oran == std::floor(oran);
  std::vector<Katman> katmanlar;
  for (int i = 0; i < katmanSayisi; ++i) {
    bool dolu = false;
    const QImage resim =
        katmanCiz(w, i, ciz, Qt::transparent, QPainter::CompositionMode_SourceOver, &dolu);
    if (!dolu) continue;
    Katman k{i, !tekKat(w, i, ciz, resim), {}};
    if (!k.dogrudan) {
      // Pieces of one colour (the inside of a fill) share one picture: the same copy,
      // a fraction of the memory.
      std::map<std::pair<QRgb, std::pair<int, int>>, QPixmap> tekRenkli;
      const auto ekle = [&](QRect r, QPixmap parca) {
        parca.setDevicePixelRatio(oran);
        const QRect alan = parcali ? QRect(r.topLeft() / int(oran), r.size() / int(oran))
                                   : QRect(QPoint(0, 0), w.size());
        k.parcalar.emplace_back(alan, std::move(parca));
      };
      // One rectangle: left out where nothing is drawn, shared where it is one colour,
      // else kept with only the rows and columns where something is drawn.
      const auto koy = [&](QRect r) {
        const std::optional<QRgb> renk = tekRenk(resim, r);
        if (renk == QRgb(0)) return;
        if (renk) {
          QPixmap& ortak = tekRenkli[{*renk, {r.width(), r.height()}}];
          if (ortak.isNull()) ortak = QPixmap::fromImage(resim.copy(r));
          return ekle(r, ortak);
        }
        if (parcali) r = doluAlan(resim, r, int(oran));
        ekle(r, QPixmap::fromImage(resim.copy(r)));
      };
      const int kenar =
          parcali ? kParcaKenari * int(oran) : std::max(resim.width(), resim.height());
      for (int y = 0; y < resim.height(); y += kenar) {
        for (int x = 0; x < resim.width(); x += kenar) {
          const QRect r = QRect(x, y, kenar, kenar).intersected(resim.rect());
          // A piece with an edge in it (a fill's rim, an outline, text) goes in as
          // quarters, so the inside of a fill joins the shared pieces.
          const int yarimX = r.width() / 2 / int(oran) * int(oran);
          const int yarimY = r.height() / 2 / int(oran) * int(oran);
          if (!parcali || yarimX == 0 || yarimY == 0 || tekRenk(resim, r)) {
            koy(r);
            continue;
          }
          for (const QRect& c : {QRect(r.left(), r.top(), yarimX, yarimY),
                                 QRect(r.left() + yarimX, r.top(), r.width() - yarimX, yarimY),
                                 QRect(r.left(), r.top() + yarimY, yarimX, r.height() - yarimY),
                                 QRect(r.left() + yarimX, r.top() + yarimY, r.width() - yarimX,
                                       r.height() - yarimY)})
            koy(c);
        }
      }
    }
    katmanlar.push_back(std::move(k));
  }
  return katmanlar;
}

void kopyala(QPainter& p, const QRegion& bolge, const std::vector<Katman>& katmanlar,
             const Ciz& ciz) {
  for (const Katman& k : katmanlar) {
    if (k.dogrudan) {
      p.save();
      ciz(p, k.sira);
      p.restore();
      continue;
    }
    // Rectangle by rectangle, each the only clip: an unscaled copy within one
    // rectangle is a plain blend, where a draw through a many-rectangle clip goes span
    // by span.
    const bool kirpik = bolge.rectCount() > 1;
    p.save();
    for (const auto& [alan, parca] : k.parcalar) {
      const qreal oran = parca.devicePixelRatio();
      for (const QRect& r : bolge) {
        const QRect kesit = r.intersected(alan);
        if (kesit.isEmpty()) continue;
        const QRect kaynak = kesit.translated(-alan.topLeft());
        if (kirpik) p.setClipRect(kesit);
        p.drawPixmap(QRectF(kesit), parca,
                     QRectF(QPointF(kaynak.topLeft()) * oran, QSizeF(kaynak.size()) * oran));
      }
    }
    p.restore();
  }
}

}  // namespace vek::boya_onbellegi
