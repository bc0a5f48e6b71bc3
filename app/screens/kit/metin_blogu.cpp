#include "metin_blogu.h"

#include "tuval.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vek {

MetinBlogu::MetinBlogu(Bicim bicim, QString metin, QWidget* ebeveyn)
    : QWidget(ebeveyn), bicim_(std::move(bicim)), metin_(std::move(metin)) {}

void MetinBlogu::metinAyarla(const QString& metin) {
  if (metin == metin_) return;
  metin_ = metin;
  dizilenGenislik_ = -1;
  update();
}

void MetinBlogu::renklerAyarla(const QColor& zemin, const QColor& yazi) {
  if (zemin == bicim_.zemin && yazi == bicim_.renk) return;
  bicim_.zemin = zemin;
  bicim_.renk = yazi;
  update();
}

QFont MetinBlogu::yaziTipi() const { return tuval::yazi(font(), bicim_.boyut, bicim_.kalinlik, 1); }

const std::vector<MetinBlogu::Satir>& MetinBlogu::diz(qreal icGenislik) const {
  icGenislik = std::max<qreal>(1, icGenislik);
  if (icGenislik == dizilenGenislik_) return satirlar_;
  dizilenGenislik_ = icGenislik;
  satirlar_.clear();
  QString metin = metin_;
  metin.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout dizgi(metin, yaziTipi());
  QTextOption secenek;
  secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  dizgi.setTextOption(secenek);
  dizgi.beginLayout();
  for (QTextLine satir = dizgi.createLine(); satir.isValid(); satir = dizgi.createLine()) {
    satir.setLineWidth(icGenislik);
    QString parca = metin.mid(satir.textStart(), satir.textLength());
    qreal genislik = satir.naturalTextWidth();
    const bool son = static_cast<int>(satirlar_.size()) + 1 == bicim_.enFazlaSatir;
    if (son && satir.textStart() + satir.textLength() < metin.size()) {
      // More text follows: cut the rest into this last line.
      const QFontMetricsF fm(yaziTipi());
      parca = fm.elidedText(metin.mid(satir.textStart()).simplified(), Qt::ElideRight, icGenislik);
      genislik = fm.horizontalAdvance(parca);
    }
    while (parca.endsWith(QChar::LineSeparator) || parca.endsWith(QLatin1Char(' '))) parca.chop(1);
    satirlar_.push_back({parca, std::min(icGenislik, genislik)});
    if (son) break;
  }
  dizgi.endLayout();
  return satirlar_;
}

qreal MetinBlogu::dogalGenislik(qreal enFazla) const {
  qreal en = 0;
  for (const Satir& s : diz(enFazla - 2 * bicim_.icX)) en = std::max(en, s.genislik);
  // One pixel of slack against rounding when placed.
  return std::ceil(en) + 1 + 2 * bicim_.icX;
}

qreal MetinBlogu::yukseklikIcin(qreal genislik) const {
  const std::size_t n = std::max<std::size_t>(1, diz(genislik - 2 * bicim_.icX).size());
  return std::ceil(n * satirAdimi()) + 2 * bicim_.icY;
}

void MetinBlogu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (bicim_.zemin.alpha() > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(bicim_.zemin);
    p.drawRoundedRect(QRectF(rect()), bicim_.kose, bicim_.kose);
  }
  if (metin_.isEmpty()) return;
  const qreal icGenislik = width() - 2 * bicim_.icX;
  const QFont f = yaziTipi();
  const QFontMetricsF fm(f);
  // Each line's glyphs sit in the middle of its line box, as with a CSS line height.
  const qreal adim = satirAdimi();
  const qreal taban = (adim - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
  p.setFont(f);
  p.setPen(bicim_.renk);
  qreal y = bicim_.icY;
  for (const Satir& s : diz(icGenislik)) {
    qreal x = bicim_.icX;
    if (bicim_.hiza & Qt::AlignHCenter) x += (icGenislik - s.genislik) / 2;
    if (bicim_.hiza & Qt::AlignRight) x += icGenislik - s.genislik;
    p.drawText(QPointF(x, y + taban), s.yazi);
    y += adim;
  }
}

void MetinBlogu::changeEvent(QEvent* olay) {
  if (olay->type() == QEvent::FontChange) {
    dizilenGenislik_ = -1;
    update();
  }
  QWidget::changeEvent(olay);
}

}  // namespace vek
