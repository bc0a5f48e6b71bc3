#pragma once

#include "tema.h"

#include <QWidget>

#include <functional>

namespace vek {

class Etiket;
class SimgeDugmesi;

// The title bar of the order, messages and games screens: the title in white on the
// bar colour, one line with an ellipsis, and a close × at the right.
class BaslikCubugu : public QWidget {
  Q_OBJECT
 public:
  BaslikCubugu(const tema::YaziGorunumu& yazi, const QString& kapatIpucu,
               QWidget* ebeveyn = nullptr);

  void ayarla(const QString& baslik, std::function<void()> onKapat);
  Etiket* baslik() const { return baslik_; }
  SimgeDugmesi* kapat() const { return kapat_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  Etiket* baslik_;
  SimgeDugmesi* kapat_;
};

}  // namespace vek
