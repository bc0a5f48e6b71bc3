#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace vek {

// A QR code of a text (error correction level L, the smallest version that holds it),
// in black square modules on white: the symbol fills tema::kQrBoyu with a white
// border of tema::kQrKenar around it and no quiet zone of its own.
class QrKod : public QWidget {
  Q_OBJECT
 public:
  explicit QrKod(QWidget* ebeveyn = nullptr);

  void metinAyarla(const QString& metin);
  const QString& metin() const { return metin_; }
  int modulSayisi() const { return kenar_; }  // modules per side; 0 when nothing is encoded

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  QString metin_;
  int kenar_ = 0;
  std::vector<bool> koyu_;  // row by row
};

}  // namespace vek
