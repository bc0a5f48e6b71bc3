#pragma once

#include "boya_onbellegi.h"

#include <QWidget>

class QLineEdit;

namespace vek {

// A text field on the dark card: painted rounded box (primary border while focused)
// around a frameless line edit. The line edit keeps the typed text across redraws.
class Girdi : public QWidget {
  Q_OBJECT
 public:
  Girdi(const QString& ipucu, bool gizli, QWidget* ebeveyn = nullptr);

  QLineEdit* alan() const { return alan_; }
  void olcekAyarla(qreal olcek);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  bool ciz(QPainter& p, bool odak, int katman);  // 0 fill, 1 border

  QLineEdit* alan_;
  qreal olcek_ = 1;
  struct Anahtar {
    bool odak;
    qreal olcek;
    bool operator==(const Anahtar&) const = default;
  };
  BoyaOnbellegi<Anahtar> onbellek_;
};

}  // namespace vek
