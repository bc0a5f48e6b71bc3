#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vek {

// A wrapped text with a line height of its own (a factor of the font size), for
// running explanations; otherwise like Etiket (word wrap, last line cut with an
// ellipsis). Sizes are pixels.
class Paragraf : public QWidget {
  Q_OBJECT
 public:
  struct Bicim {
    qreal boyut = 15;
    int kalinlik = 400;
    QColor renk = Qt::black;
    qreal satirYuksekligi = 1.45;  // times boyut
    int enFazlaSatir = 6;
  };

  explicit Paragraf(Bicim bicim, QString metin = {}, QWidget* ebeveyn = nullptr);

  void metinAyarla(const QString& metin);
  const QString& metin() const { return metin_; }
  qreal yukseklikIcin(qreal genislik) const;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  QFont yaziTipi() const;

  Bicim bicim_;
  QString metin_;
};

}  // namespace vek
