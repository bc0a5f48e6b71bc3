#pragma once

#include "tema.h"

#include <QAbstractButton>

#include <functional>

namespace vek {

// The outlined button: 1-unit border, fill and caption in the colours of a look
// (tema::Gorunum). Without an action it is disabled, does not react and is dimmed.
class CizgiDugme : public QAbstractButton {
  Q_OBJECT
 public:
  CizgiDugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
             tema::Gorunum gorunum, QWidget* ebeveyn = nullptr);

  void ayarla(const QString& yazi, std::function<void()> onBas, const tema::Gorunum& gorunum);
  void olcekAyarla(qreal olcek);

  const tema::Gorunum& gorunum() const { return gorunum_; }
  qreal yukseklik() const { return yukseklik_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void focusInEvent(QFocusEvent* olay) override;

 private:
  std::function<void()> onBas_;
  qreal yukseklik_;
  qreal yaziBoyu_;
  tema::Gorunum gorunum_;
  qreal olcek_ = 1;
};

}  // namespace vek
