#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QWidget;

namespace vek {

// Runs an action on every pointer press anywhere on a widget, its children included
// (also children added later), and lets the press go on to whoever takes it. A press
// that a child passes on to its parent is counted once.
class BasmaDinleyici : public QObject {
  Q_OBJECT
 public:
  BasmaDinleyici(QWidget* kok, std::function<void()> onBasildi);

  void ayarla(std::function<void()> onBasildi);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void izle(QObject* nesne);

  std::function<void()> onBasildi_;
  // The last press seen, to skip its copies passed up to the parents.
  quint64 sonZaman_ = 0;
  QPointF sonYer_;
};

}  // namespace vek
