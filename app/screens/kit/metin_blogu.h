#pragma once

#include "tema.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace vek {

// Wrapped text with a given line height (a multiple of the font size), optionally
// on a rounded fill and cut after a number of lines with an ellipsis: the message
// bubbles, the notes of the light screens, running explanations. Lays out once per
// text and width. Sizes in pixels.
class MetinBlogu : public QWidget {
  Q_OBJECT
 public:
  struct Bicim {
    qreal boyut = 15;
    int kalinlik = 400;
    QColor renk = Qt::black;
    qreal satirYuksekligi = 1.35;  // times boyut
    Qt::Alignment hiza = Qt::AlignLeft;
    QColor zemin = Qt::transparent;
    qreal kose = 0;
    qreal icX = 0;  // space left and right of the text
    qreal icY = 0;  // space above and below
    int enFazlaSatir = 0;  // 0: as many as the text needs
    // A text look; its colour when it has one (letter spacing is not drawn here).
    static Bicim yazidan(const tema::YaziGorunumu& y) {
      Bicim b;
      b.boyut = y.boyut;
      b.kalinlik = y.kalinlik;
      if (y.renk.isValid()) b.renk = y.renk;
      return b;
    }
  };

  explicit MetinBlogu(Bicim bicim, QString metin = {}, QWidget* ebeveyn = nullptr);

  void metinAyarla(const QString& metin);
  void renklerAyarla(const QColor& zemin, const QColor& yazi);
  const QString& metin() const { return metin_; }
  const Bicim& bicim() const { return bicim_; }

  // Width of the widest line when wrapped at enFazla (inner space included), and
  // the height needed at a width.
  qreal dogalGenislik(qreal enFazla) const;
  qreal yukseklikIcin(qreal genislik) const;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void changeEvent(QEvent* olay) override;

 private:
  struct Satir {
    QString yazi;
    qreal genislik;
  };
  const std::vector<Satir>& diz(qreal icGenislik) const;
  QFont yaziTipi() const;
  qreal satirAdimi() const { return bicim_.boyut * bicim_.satirYuksekligi; }

  Bicim bicim_;
  QString metin_;
  mutable qreal dizilenGenislik_ = -1;
  mutable std::vector<Satir> satirlar_;
};

}  // namespace vek
