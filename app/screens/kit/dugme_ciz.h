#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QAbstractButton;
class QPainter;

// Painting shared by the two buttons.
namespace vek::dugme_ciz {

inline constexpr int kYaziKalinligi = 700;

// Rounded body with optional border; pressed and hovered states tint the fill.
// parca: both, or only the fill or only the border (false when that part is empty).
enum class Parca { ikisi, dolgu, kenar };
bool govde(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, QColor zemin,
           QColor cizgi, qreal cizgiKalinligi, Parca parca = Parca::ikisi);

// One-line caption, cut with an ellipsis, centred in alan.
void yazi(QPainter& p, const QFont& f, QRectF alan, const QString& metin, const QColor& renk);

// Focus ring, drawn only while the focus came from the keyboard: a window that
// activates gives its first button focus, and a ring there would look like a state.
// Whether odak() draws the ring.
bool odakHalkasi(const QAbstractButton& d);
void odak(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, qreal olcek);

// Remembers whether the current focus came from Tab or Backtab (call from focusInEvent).
void odakNedeni(QAbstractButton& d, Qt::FocusReason neden);

}  // namespace vek::dugme_ciz
