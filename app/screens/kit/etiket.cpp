#include "etiket.h"

#include "rakam.h"
#include "tuval.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vek {

Etiket::Etiket(Bicim bicim, QString metin, QWidget* ebeveyn)
    : QWidget(ebeveyn), bicim_(std::move(bicim)), metin_(std::move(metin)) {}

void Etiket::metinAyarla(const QString& metin) {
  if (metin == metin_) return;
  metin_ = metin;
  gecersizKil();
}

void Etiket::renkAyarla(const QColor& renk) {
  if (renk == bicim_.renk) return;
  bicim_.renk = renk;
  update();
}

void Etiket::kalinlikAyarla(int kalinlik) {
  if (kalinlik == bicim_.kalinlik) return;
  bicim_.kalinlik = kalinlik;
  gecersizKil();
}

void Etiket::zeminAyarla(const QColor& zemin, const QColor& renk) {
  if (zemin == bicim_.zemin && renk == bicim_.renk) return;
  bicim_.zemin = zemin;
  bicim_.renk = renk;
  update();
}

void Etiket::olcekAyarla(qreal olcek) {
  if (olcek == olcek_ || olcek <= 0) return;
  olcek_ = olcek;
  gecersizKil();
}

void Etiket::esitRakamAyarla(bool esit) {
  if (esit == bicim_.esitRakam) return;
  bicim_.esitRakam = esit;
  gecersizKil();
}

void Etiket::enFazlaSatirAyarla(int satir) {
  if (satir == bicim_.enFazlaSatir) return;
  bicim_.enFazlaSatir = satir;
  gecersizKil();
}

void Etiket::gecersizKil() {
  dizildi_ = false;
  update();
}

QFont Etiket::yaziTipi() const {
  const QFont f = tuval::yazi(font(), bicim_.boyut, bicim_.kalinlik, olcek_, bicim_.harfAraligi);
  return bicim_.esitRakam ? rakam::esitRakamli(f) : f;
}

qreal Etiket::dogalGenislik() const {
  const QFont f = yaziTipi();
  const qreal en =
      bicim_.esitRakam ? rakam::genislik(f, metin_) : QFontMetricsF(f).horizontalAdvance(metin_);
  // Two pixels of slack: edges are rounded to whole pixels when placed.
  return (en + 2) / olcek_ + 2 * bicim_.icX;
}

qreal Etiket::yukseklikIcin(qreal genislik) const {
  const qreal ic = std::max<qreal>(1, (genislik - 2 * bicim_.icX) * olcek_);
  const auto satirlar = diz(ic);
  const QFontMetricsF fm(yaziTipi());
  const qreal yuk = std::max<std::size_t>(1, satirlar.size()) * fm.lineSpacing();
  return yuk / olcek_ + 2 * bicim_.icY;
}

std::vector<Etiket::Satir> Etiket::diz(qreal genislikPx) const {
  return diz(yaziTipi(), metin_, genislikPx, bicim_.enFazlaSatir, bicim_.hiza);
}

std::vector<Etiket::Satir> Etiket::diz(const QFont& f, const QString& metinGirdisi,
                                       qreal genislikPx, int enFazlaSatir, Qt::Alignment hiza) {
  std::vector<Satir> sonuc;
  if (metinGirdisi.isEmpty()) return sonuc;
  const QFontMetricsF fm(f);
  QString metin = metinGirdisi;
  metin.replace(QLatin1Char('\n'), QChar::LineSeparator);

  auto hizala = [&](const QString& s, qreal taban) {
    const qreal gen = fm.horizontalAdvance(s);
    qreal x = 0;
    if (hiza & Qt::AlignHCenter) x = (genislikPx - gen) / 2;
    if (hiza & Qt::AlignRight) x = genislikPx - gen;
    sonuc.push_back({s, x, taban});
  };

  if (enFazlaSatir <= 1) {
    hizala(fm.elidedText(metin, Qt::ElideRight, genislikPx), fm.ascent());
    return sonuc;
  }
  QTextLayout dizgi(metin, f);
  QTextOption secenek;
  secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  dizgi.setTextOption(secenek);
  dizgi.beginLayout();
  qreal y = 0;
  for (int i = 0; i < enFazlaSatir; ++i) {
    QTextLine satir = dizgi.createLine();
    if (!satir.isValid()) break;
    satir.setLineWidth(genislikPx);
    QString parca = metin.mid(satir.textStart(), satir.textLength());
    const bool son = i == enFazlaSatir - 1;
    if (son && satir.textStart() + satir.textLength() < metin.size()) {
      // More text follows: cut the rest into this last line.
      parca = fm.elidedText(metin.mid(satir.textStart()).simplified(), Qt::ElideRight, genislikPx);
    }
    while (parca.endsWith(QChar::LineSeparator) || parca.endsWith(QLatin1Char(' '))) parca.chop(1);
    hizala(parca, y + fm.ascent());
    y += fm.lineSpacing();
  }
  dizgi.endLayout();
  return sonuc;
}

void Etiket::metniCiz(QPainter& p, const QRectF& alan, const QFont& f, const QString& metin,
                      int enFazlaSatir, Qt::Alignment hiza) {
  const auto satirlar = diz(f, metin, alan.width(), enFazlaSatir, hiza);
  const qreal blok = satirlar.size() * QFontMetricsF(f).lineSpacing();
  qreal ust = alan.top();
  if (hiza & Qt::AlignVCenter) ust += (alan.height() - blok) / 2;
  if (hiza & Qt::AlignBottom) ust += alan.height() - blok;
  p.setFont(f);
  for (const Satir& s : satirlar) p.drawText(QPointF(alan.left() + s.x, ust + s.taban), s.yazi);
}

void Etiket::paintEvent(QPaintEvent* olay) {
  QPainter p(this);
  onbellek_.boya(*this, p, olay->region(), {bicim_, metin_, olcek_, font()}, 3,
                 [this](QPainter& q, int katman) { return ciz(q, katman); });
}

bool Etiket::ciz(QPainter& p, int katman) {
  const bool kutulu = bicim_.zemin.alpha() > 0 || bicim_.cizgi.alpha() > 0;
  if (kutulu) p.setRenderHint(QPainter::Antialiasing);
  if (katman < 2) {
    // The fill, then its outline: the two halves of one rounded rectangle.
    const qreal k = bicim_.cizgi.alpha() > 0 ? std::max<qreal>(1, olcek_) : 0;
    const bool dolgu = katman == 0;
    if (dolgu ? bicim_.zemin.alpha() == 0 : k == 0) return false;
    p.setPen(dolgu ? QPen(Qt::NoPen) : QPen(bicim_.cizgi, k));
    p.setBrush(dolgu ? QBrush(bicim_.zemin) : QBrush(Qt::NoBrush));
    const QRectF govde = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
    const qreal r = std::min<qreal>(bicim_.kose * olcek_, govde.height() / 2.0);
    p.drawRoundedRect(govde, r, r);
    return true;
  }
  if (metin_.isEmpty()) return false;
  const qreal icX = bicim_.icX * olcek_;
  const qreal genislik = width() - 2 * icX;
  if (!dizildi_) {
    satirlar_ = diz(genislik);
    blokYuksekligi_ = satirlar_.size() * QFontMetricsF(yaziTipi()).lineSpacing();
    dizildi_ = true;
  }
  qreal ust = bicim_.icY * olcek_;
  const qreal ic = height() - 2 * ust;
  if (bicim_.hiza & Qt::AlignVCenter) ust += (ic - blokYuksekligi_) / 2;
  if (bicim_.hiza & Qt::AlignBottom) ust += ic - blokYuksekligi_;
  p.setPen(bicim_.renk);
  if (bicim_.esitRakam && !satirlar_.empty()) {
    // One line, never cut: whoever places a clock scales it to fit.
    const QFont f = yaziTipi();
    const qreal en = rakam::genislik(f, metin_);
    qreal x = 0;
    if (bicim_.hiza & Qt::AlignHCenter) x = (genislik - en) / 2;
    if (bicim_.hiza & Qt::AlignRight) x = genislik - en;
    rakam::ciz(p, f, QPointF(icX + x, ust + satirlar_.front().taban), metin_);
    return true;
  }
  p.setFont(yaziTipi());
  for (const Satir& s : satirlar_) p.drawText(QPointF(icX + s.x, ust + s.taban), s.yazi);
  return !satirlar_.empty();
}

void Etiket::resizeEvent(QResizeEvent*) { dizildi_ = false; }

void Etiket::changeEvent(QEvent* olay) {
  if (olay->type() == QEvent::FontChange) gecersizKil();
  QWidget::changeEvent(olay);
}

}  // namespace vek
