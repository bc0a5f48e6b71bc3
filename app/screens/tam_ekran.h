#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vek {

class Etiket;
class YetkiliSimgesi;

struct TamEkranGirdileri {
  std::optional<QString> uyari;     // notice strip across the top; none = no strip
  std::function<void()> onYetkili;  // the staff-entry icon
};

// The dark full-screen shell of lock-type screens. Its content is laid out on the
// 1366 x 768 design canvas, scaled uniformly to the widget and centred; behind it a
// faint logo wanders (60 s cycle) and turns (18 s per turn), and the content sways
// around a small ellipse. On top: the notice strip and the staff-entry icon.
//
// Cost: per frame only the logo's old and new rectangles are repainted, from a
// cached picture of the ring on the background plus one arc stroke. The content is
// moved (never rebuilt) and only when its sway crosses a whole pixel, which happens
// about once a second, since the sway is a few units per minute.
class TamEkran : public QWidget {
  Q_OBJECT
 public:
  // Takes ownership of icerik and sizes it to the scaled canvas.
  TamEkran(QWidget* icerik, TamEkranGirdileri girdiler, QWidget* ebeveyn = nullptr);

  void girdileriAyarla(TamEkranGirdileri girdiler);

  QWidget* icerik() const { return icerik_; }
  qreal olcek() const { return olcek_; }
  QRectF tuvalAlani() const { return tuvalAlani_; }  // the canvas in widget pixels
  QRect logoAlani() const { return logoAlani_; }     // the logo's square in widget pixels
  qreal gezFazi() const;
  qreal donFazi() const;

  // Stops the animation at fixed phases (previews and tests); canlandir() resumes.
  void fazlariSabitle(qreal gez, qreal don);
  void canlandir();
  // Both phases from 0 again, as a new shell would start (the lock shown anew after a
  // session): the logo at its starting point, the content at its first sway. Drawn
  // there at once, even before the shell is shown again. Fixed phases stay fixed.
  void bastanAl();

  // The wander path (top-left of the logo) and the sway offset, in canvas units.
  static QPointF konum(qreal t);
  static QPointF salinim(qreal g);

  // Logo frames: 20 a second; at 1920 x 1080 the logo moves under 2 px a frame.
  static constexpr int kKareMs = 50;

 signals:
  void olcekDegisti(qreal olcek);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void hideEvent(QHideEvent* olay) override;

 private:
  void kare();
  void yerlestir();
  void katmanlariKonumla();
  void halkaHazirla();

  QPointer<QWidget> icerik_;
  Etiket* serit_;
  YetkiliSimgesi* simge_;
  std::optional<QString> uyari_;

  QTimer kareZamanlayici_;
  QElapsedTimer gecen_;
  std::optional<std::pair<qreal, qreal>> sabitFaz_;

  qreal olcek_ = 1;
  QRectF tuvalAlani_;
  QRect logoAlani_;
  // The faint ring at the current size as opaque strips over the background: only the
  // parts of each 16-pixel band that hold the ring (a whole square's picture is about
  // 0.7 MB at 1080 lines, the strips under half of it).
  std::vector<std::pair<QPoint, QPixmap>> halka_;  // device-pixel offset in the logo square
  QSize halkaBoyutu_;
};

}  // namespace vek
