#pragma once

#include <QScrollArea>

#include <functional>

class QScrollBar;

namespace vek {

// A vertically scrolling area of a light screen: no frame, no fill of its own (the
// parent's shows through), content laid out by the screen at the width it gets.
// The scroll bar is shown exactly when the content is taller than the area, decided
// before laying out, so the layout never swings between the two widths.
class KaydirmaAlani : public QScrollArea {
  Q_OBJECT
 public:
  // Lays the content's children out for a width and the visible height, and returns
  // the content's height.
  using Yerlesim = std::function<int(int genislik, int gorunurYukseklik)>;

  explicit KaydirmaAlani(QWidget* ebeveyn = nullptr);

  QWidget* icerik() const { return icerik_; }
  void yerlesimAyarla(Yerlesim yerlesim);
  void yenile();  // lays out again (after the content changed)

  // The light screens' scroll bar: thin, grey, without arrows.
  static void inceCubuk(QScrollBar* cubuk);

  bool kaydirmaCubuguVar() const { return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

 protected:
  void resizeEvent(QResizeEvent* olay) override;

 private:
  QWidget* icerik_;
  Yerlesim yerlesim_;
};

}  // namespace vek
