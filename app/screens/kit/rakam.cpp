#include "rakam.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vek::rakam {

QFont esitRakamli(QFont f) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  f.setFeature(QFont::Tag("tnum"), 1);
#endif
  return f;
}

std::vector<qreal> konumlar(const QString& metin, const std::function<qreal(QChar)>& ilerleme) {
  qreal hucre = 0;
  for (char16_t r = u'0'; r <= u'9'; ++r) hucre = std::max(hucre, ilerleme(QChar(r)));
  std::vector<qreal> x;
  x.reserve(metin.size() + 1);
  qreal simdiki = 0;
  for (const QChar c : metin) {
    if (c.isDigit() && c.unicode() < 128) {
      x.push_back(simdiki + (hucre - ilerleme(c)) / 2);
      simdiki += hucre;
    } else {
      x.push_back(simdiki);
      simdiki += ilerleme(c);
    }
  }
  x.push_back(simdiki);
  return x;
}

namespace {
std::function<qreal(QChar)> olcucu(const QFont& f) {
  return [fm = QFontMetricsF(f)](QChar c) { return fm.horizontalAdvance(QString(c)); };
}
}  // namespace

qreal genislik(const QFont& f, const QString& metin) { return konumlar(metin, olcucu(f)).back(); }

void ciz(QPainter& p, const QFont& f, QPointF taban, const QString& metin) {
  const std::vector<qreal> x = konumlar(metin, olcucu(f));
  p.setFont(f);
  for (qsizetype i = 0; i < metin.size(); ++i)
    p.drawText(QPointF(taban.x() + x[static_cast<std::size_t>(i)], taban.y()), QString(metin[i]));
}

}  // namespace vek::rakam
