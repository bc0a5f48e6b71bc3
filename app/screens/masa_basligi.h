#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QWidget;

namespace vek {

class Etiket;

// The heading of the lock-type screens: the status badge, under it the seat name in
// very large type on one line and, on the two-column screens, the description.
struct MasaBasligi {
  Etiket* rozet = nullptr;
  Etiket* masaYazi = nullptr;
  Etiket* aciklama = nullptr;  // none on the paused screen

  // The labels on the canvas, under the object names given; a description only when
  // it is given a name.
  static MasaBasligi kur(QWidget* tuval, const char* rozetAdi, const char* masaAdi,
                         const char* aciklamaAdi = nullptr,
                         Qt::Alignment masaHizasi = Qt::AlignLeft | Qt::AlignVCenter);

  // "Bilgisayar" or "Simülatör": the seat-kind word, which also stands for the seat
  // name when the cashier sends none.
  static QString kelime(bool bilgisayarMi);

  void rozetAyarla(const QString& metin, const QColor& yazi, const QColor& zemin) const;
  void masaAdiAyarla(const QString& masaAdi, bool bilgisayarMi) const;

  // The left column of the two-column screens (iki_sutun), in canvas units: the
  // badge, the seat name and the description one under the other at the margin,
  // and what follows them kAltBosluk lower.
  static constexpr qreal kAltBosluk = 28;
  qreal yukseklik() const;  // without kAltBosluk
  // Places the three from y down; returns where the next item goes.
  qreal koy(qreal olcek, qreal y) const;
};

}  // namespace vek
