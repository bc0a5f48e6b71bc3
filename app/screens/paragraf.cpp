#include "paragraf.h"

#include "etiket.h"
#include "tuval.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vek {

Paragraf::Paragraf(Bicim bicim, QString metin, QWidget* ebeveyn)
    : QWidget(ebeveyn), bicim_(bicim), metin_(std::move(metin)) {}

void Paragraf::metinAyarla(const QString& metin) {
  if (metin == metin_) return;
  metin_ = metin;
  update();
}

QFont Paragraf::yaziTipi() const { return tuval::yazi(font(), bicim_.boyut, bicim_.kalinlik, 1); }

qreal Paragraf::yukseklikIcin(qreal genislik) const {
  const auto satirlar =
      Etiket::diz(yaziTipi(), metin_, genislik, bicim_.enFazlaSatir, Qt::AlignLeft);
  return std::ceil(std::max<std::size_t>(1, satirlar.size()) * bicim_.boyut *
                   bicim_.satirYuksekligi);
}

void Paragraf::paintEvent(QPaintEvent*) {
  if (metin_.isEmpty()) return;
  QPainter p(this);
  const QFont f = yaziTipi();
  const QFontMetricsF fm(f);
  const qreal satir = bicim_.boyut * bicim_.satirYuksekligi;
  // Each line's glyphs sit in the middle of its line box, as CSS-style line heights do.
  const qreal pay = (satir - fm.height()) / 2;
  p.setFont(f);
  p.setPen(bicim_.renk);
  const auto satirlar = Etiket::diz(f, metin_, width(), bicim_.enFazlaSatir, Qt::AlignLeft);
  for (std::size_t i = 0; i < satirlar.size(); ++i)
    p.drawText(QPointF(satirlar[i].x, i * satir + pay + fm.ascent()), satirlar[i].yazi);
}

}  // namespace vek
