#pragma once

#include "tema.h"

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>

// The 1366 x 768 design canvas of lock-type screens: positions and font sizes are
// given in canvas units and turned into pixels here, so text stays crisp at any size.
namespace vek::tuval {

// Uniform scale of the canvas in a window: the largest that fits, aspect kept.
qreal olcekIcin(QSize pencere);

// Where the scaled canvas sits in a window of that size (centred).
QRectF alanIcin(QSize pencere);

// A canvas-unit rectangle in pixels; edges are rounded one by one so that
// neighbouring rectangles still meet.
QRect piksel(const QRectF& birim, qreal olcek);

// The base font at a canvas-unit size and weight, scaled to pixels.
QFont yazi(QFont taban, qreal boyut, int kalinlik, qreal olcek, qreal harfAraligi = 0);
// The same for a text look (its size, weight and letter spacing).
QFont yazi(QFont taban, const tema::YaziGorunumu& gorunum, qreal olcek = 1);

}  // namespace vek::tuval
