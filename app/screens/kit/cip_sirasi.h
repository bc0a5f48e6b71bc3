#pragma once

#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vek {

class Cip;

// One row of category chips that scrolls sideways when it is wider than its place
// (the mouse wheel scrolls it too). The chips are kept and reused across updates,
// so a redraw keeps the scroll position and the focus.
class CipSirasi : public QScrollArea {
  Q_OBJECT
 public:
  explicit CipSirasi(qreal yanBosluk, QWidget* ebeveyn = nullptr);

  // Each chip's objectName is "kategori:" + its name.
  void ayarla(const QStringList& adlar, const std::optional<QString>& secili,
              std::function<void(const QString&)> onSec);

  const QStringList& adlar() const { return adlar_; }
  qreal icerikGenisligi() const { return icerikGenisligi_; }

 protected:
  void resizeEvent(QResizeEvent* olay) override;
  void wheelEvent(QWheelEvent* olay) override;

 private:
  void yerlestir();

  qreal yanBosluk_;
  QStringList adlar_;
  std::vector<Cip*> cipler_;
  QWidget* icerik_;
  qreal icerikGenisligi_ = 0;
};

}  // namespace vek
