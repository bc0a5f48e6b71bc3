#pragma once

#include <QObject>

#include <functional>

class QColor;
class QFont;
class QPainter;
class QWidget;

namespace vek {

// The frame of the small dark bars (mini counter, maintenance bar): the bar colour
// inside a border of 2, one control at the right edge, centred vertically, and left
// of it the text part, which is the window's drag area. The bar paints its texts
// itself, after ciz(). A child of the bar, watching its events: a resize places the
// control, a new base font rebuilds the bar's fonts, a left press runs the drag.
class CubukCercevesi : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSol = 14;  // where the texts start

  struct Olcu {
    int sag;           // right of the control
    int kontrolArasi;  // from the text part to the control
    int kontrolEnAz;   // the control is as wide as it asks, at least this
  };

  CubukCercevesi(QWidget* cubuk, QWidget* kontrol, Olcu olcu,
                 std::function<void()> yaziTipleriniKur, std::function<void()> onSurukle);

  // Fills the bar and draws its border; covers every pixel.
  void ciz(QPainter& p, const QColor& kenar) const;
  // The right end of the text part.
  int metinSagi() const;
  // The top of two lines of text with ara between them, centred in the bar.
  int satirUstu(const QFont& birinci, int ara, const QFont& ikinci) const;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QWidget* cubuk_;
  QWidget* kontrol_;
  Olcu olcu_;
  std::function<void()> yaziTipleriniKur_;
  std::function<void()> onSurukle_;
};

}  // namespace vek
