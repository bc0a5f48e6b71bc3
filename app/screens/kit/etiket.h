#pragma once

#include "boya_onbellegi.h"
#include "tema.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace vek {

// A painted text in canvas units: wraps up to a number of lines and cuts the last
// one with an ellipsis; optional rounded fill behind it (badges, strips). Cheap to
// repaint, which matters because the shell's logo passes under it every frame.
class Etiket : public QWidget {
  Q_OBJECT
 public:
  struct Bicim {
    qreal boyut = 15;  // font size, canvas units
    int kalinlik = 400;
    QColor renk = Qt::white;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    int enFazlaSatir = 1;
    qreal harfAraligi = 0;
    QColor zemin = Qt::transparent;
    QColor cizgi = Qt::transparent;  // 1-unit border
    qreal kose = 0;                  // corner radius of the fill
    qreal icX = 0;                   // space left and right of the text
    qreal icY = 0;                   // space above and below
    bool esitRakam = false;          // clocks and counters: tabular figures, one line
    bool operator==(const Bicim&) const = default;
    // A text look; its colour when it has one.
    static Bicim yazidan(const tema::YaziGorunumu& y) {
      Bicim b;
      b.boyut = y.boyut;
      b.kalinlik = y.kalinlik;
      b.harfAraligi = y.harfAraligi;
      if (y.renk.isValid()) b.renk = y.renk;
      return b;
    }
  };

  explicit Etiket(Bicim bicim, QString metin = {}, QWidget* ebeveyn = nullptr);

  void metinAyarla(const QString& metin);
  void renkAyarla(const QColor& renk);
  void kalinlikAyarla(int kalinlik);
  void zeminAyarla(const QColor& zemin, const QColor& renk);
  void olcekAyarla(qreal olcek);
  void esitRakamAyarla(bool esit);
  void enFazlaSatirAyarla(int satir);  // a box that gives way in a short column
  const QString& metin() const { return metin_; }
  const Bicim& bicim() const { return bicim_; }

  // Canvas-unit measures for laying out: one-line width with the inner space, and
  // the height needed at a given width.
  qreal dogalGenislik() const;
  qreal yukseklikIcin(qreal genislik) const;

  struct Satir {
    QString yazi;
    qreal x;
    qreal taban;  // baseline, pixels from the top of the text block
  };
  // Wraps metin into at most enFazlaSatir lines of genislikPx, the last one cut with
  // an ellipsis when text is left over.
  static std::vector<Satir> diz(const QFont& f, const QString& metin, qreal genislikPx,
                                int enFazlaSatir, Qt::Alignment hiza);
  // Tests: whether repaints copy stored pictures, and how many layers they copy.
  bool resimli() const { return onbellek_.resimli(); }
  int resimliKatman() const { return onbellek_.resimliKatman(); }

  // Lays out and draws in one go (for text painted into cached pictures).
  static void metniCiz(QPainter& p, const QRectF& alan, const QFont& f, const QString& metin,
                       int enFazlaSatir, Qt::Alignment hiza);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void changeEvent(QEvent* olay) override;

 private:
  QFont yaziTipi() const;
  std::vector<Satir> diz(qreal genislikPx) const;
  void gecersizKil();
  bool ciz(QPainter& p, int katman);  // 0 fill, 1 outline, 2 text

  // Everything the painting depends on besides size and pixel ratio.
  struct Anahtar {
    Bicim bicim;
    QString metin;
    qreal olcek;
    QFont yazi;
    bool operator==(const Anahtar&) const = default;
  };

  Bicim bicim_;
  QString metin_;
  qreal olcek_ = 1;
  mutable bool dizildi_ = false;
  mutable std::vector<Satir> satirlar_;
  mutable qreal blokYuksekligi_ = 0;
  BoyaOnbellegi<Anahtar> onbellek_;
};

}  // namespace vek
