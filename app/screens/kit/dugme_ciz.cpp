/*
 * Draws the parts the buttons share: body, caption and focus ring. The body takes its tint from
 * the button's live state, while the ring depends on a mark that odakNedeni() leaves on the button
 * as a dynamic property and odakHalkasi() reads back together with the actual focus.
 */
#include "dugme_ciz.h"

#include "tema.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPainter>

namespace vek::dugme_ciz {

namespace {
constexpr char kKlavyeOdagi[] = "vekKlavyeOdagi";
}

void odakNedeni(QAbstractButton& d, Qt::FocusReason neden) {
  d.setProperty(kKlavyeOdagi, neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason);
}

bool govde(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, QColor zemin,
           QColor cizgi, qreal cizgiKalinligi, Parca parca) {
  // Pressed wins over hovered, and a disabled button gets neither. A fully transparent fill cannot
  // be shaded, so it becomes a faint white, which also makes an otherwise empty fill layer draw.
  if (d.isEnabled() && d.isDown()) {
    zemin = zemin.alpha() ? zemin.darker(115) : QColor(255, 255, 255, 28);
  } else if (d.isEnabled() && d.underMouse()) {
    zemin = zemin.alpha() ? zemin.lighter(112) : QColor(255, 255, 255, 14);
  }
  // A pen strokes half to each side of its path. With a border of 2 on 100 by 40 the path is 98 by
  // 38, and the stroke ends at the edge of alan.
  const qreal yarim = cizgiKalinligi / 2;
  const QRectF govde = alan.adjusted(yarim, yarim, -yarim, -yarim);
  const bool kenarli = cizgiKalinligi > 0 && cizgi.alpha() && parca != Parca::dolgu;
  const bool dolgulu = zemin.alpha() && parca != Parca::kenar;
  if (!kenarli && !dolgulu) return false;
  p.setPen(kenarli ? QPen(cizgi, cizgiKalinligi) : QPen(Qt::NoPen));
  p.setBrush(dolgulu ? QBrush(zemin) : QBrush(Qt::NoBrush));
  p.drawRoundedRect(govde, yaricap, yaricap);
  return true;
}

void yazi(QPainter& p, const QFont& f, QRectF alan, const QString& metin, const QColor& renk) {
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(renk);
  p.drawText(alan, Qt::AlignCenter | Qt::TextSingleLine,
             fm.elidedText(metin, Qt::ElideRight, alan.width()));
}

bool odakHalkasi(const QAbstractButton& d) {
  return d.hasFocus() && d.property(kKlavyeOdagi).toBool();
}

void odak(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, qreal olcek) {
  if (!odakHalkasi(d)) return;
  const qreal k = 2 * olcek;
  p.setPen(QPen(tema::kLogo, k));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(alan.adjusted(k / 2, k / 2, -k / 2, -k / 2), yaricap, yaricap);
}

}  // namespace vek::dugme_ciz
