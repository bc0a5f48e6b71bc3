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

void govde(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, QColor zemin,
           QColor cizgi, qreal cizgiKalinligi) {
  if (d.isEnabled() && d.isDown()) {
    zemin = zemin.alpha() ? zemin.darker(115) : QColor(255, 255, 255, 28);
  } else if (d.isEnabled() && d.underMouse()) {
    zemin = zemin.alpha() ? zemin.lighter(112) : QColor(255, 255, 255, 14);
  }
  const qreal yarim = cizgiKalinligi / 2;
  const QRectF govde = alan.adjusted(yarim, yarim, -yarim, -yarim);
  p.setPen(cizgiKalinligi > 0 && cizgi.alpha() ? QPen(cizgi, cizgiKalinligi) : QPen(Qt::NoPen));
  p.setBrush(zemin.alpha() ? QBrush(zemin) : QBrush(Qt::NoBrush));
  p.drawRoundedRect(govde, yaricap, yaricap);
}

void yazi(QPainter& p, const QFont& f, QRectF alan, const QString& metin, const QColor& renk) {
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(renk);
  p.drawText(alan, Qt::AlignCenter | Qt::TextSingleLine,
             fm.elidedText(metin, Qt::ElideRight, alan.width()));
}

void odak(QPainter& p, const QAbstractButton& d, QRectF alan, qreal yaricap, qreal olcek) {
  if (!d.hasFocus() || !d.property(kKlavyeOdagi).toBool()) return;
  const qreal k = 2 * olcek;
  p.setPen(QPen(tema::kLogo, k));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(alan.adjusted(k / 2, k / 2, -k / 2, -k / 2), yaricap, yaricap);
}

}  // namespace vek::dugme_ciz
