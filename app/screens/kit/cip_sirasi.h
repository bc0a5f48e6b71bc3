#pragma once

#include <QColor>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vek {

class Cip;
class SimgeDugmesi;

// One row of category chips that scrolls sideways when it is wider than its place: by
// a drag anywhere on it (mouse, or a finger on a touch seat; a drag never chooses a
// chip), by the mouse wheel, and by the arrow at either end, which shows over a fade
// only while there is more that way. A chip chosen or reached by Tab comes fully into
// view, clear of the arrows. The chips are kept and reused across updates, so a redraw
// keeps the scroll position and the focus.
class CipSirasi : public QScrollArea {
  Q_OBJECT
 public:
  // `zemin`: what the row stands on, the colour its ends fade into.
  explicit CipSirasi(qreal yanBosluk, QWidget* ebeveyn = nullptr, QColor zemin = Qt::white);

  // Each chip's objectName is "kategori:" + its name; the arrows are "kategoriSol"
  // and "kategoriSag".
  void ayarla(const QStringList& adlar, const std::optional<QString>& secili,
              std::function<void(const QString&)> onSec);

  const QStringList& adlar() const { return adlar_; }
  qreal icerikGenisligi() const { return icerikGenisligi_; }

  // Scrolls so that the chip is whole and not under an arrow.
  void goster(QWidget* cip);

  static constexpr int kKenar = 64;  // an end's arrow and fade

 protected:
  void resizeEvent(QResizeEvent* olay) override;
  void wheelEvent(QWheelEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yerlestir();
  void kenarlariGuncelle();
  void kaydir(int yon);  // a page towards the start (-1) or the end (+1)

  qreal yanBosluk_;
  QColor zemin_;
  QStringList adlar_;
  std::vector<Cip*> cipler_;
  QWidget* icerik_;
  qreal icerikGenisligi_ = 0;

  QWidget* solSolgu_ = nullptr;
  QWidget* sagSolgu_ = nullptr;
  SimgeDugmesi* sol_ = nullptr;
  SimgeDugmesi* sag_ = nullptr;

  // A press that may become a drag: where it was and the scroll position then.
  std::optional<QPoint> basilan_;
  int basilanDeger_ = 0;
  bool surukleniyor_ = false;
};

}  // namespace vek
