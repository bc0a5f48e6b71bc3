#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// Clocks and counters with tabular figures: every digit takes the width of the widest
// one, so "11:11" is as wide as "00:00" and a ticking clock neither jitters nor
// outgrows the rectangle repainted for it. Fonts whose digits are proportional (the
// macOS system font) are asked for the OpenType feature where Qt has the switch, and
// the digits are placed in equal cells in any case.
namespace vek::rakam {

// The font asking for tabular figures, where Qt can ask (6.7 and later).
QFont esitRakamli(QFont f);

// Where each character of metin starts, and at the end the total width: digits centred
// in cells as wide as the widest digit, other characters at their own advance.
std::vector<qreal> konumlar(const QString& metin, const std::function<qreal(QChar)>& ilerleme);

qreal genislik(const QFont& f, const QString& metin);

// Draws metin with its baseline starting at taban.
void ciz(QPainter& p, const QFont& f, QPointF taban, const QString& metin);

}  // namespace vek::rakam
