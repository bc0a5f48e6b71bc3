#pragma once

#include "tema.h"

#include <QColor>
#include <QWidget>

class QLineEdit;

namespace vek {

// A text field on light surfaces (the staff dialog, the setup card, the list screens):
// painted rounded white box, primary border while focused, error border while an
// error is shown, around a frameless line edit that keeps the typed text across
// redraws; optionally a magnifier at its start (search fields).
class AcikGirdi : public QWidget {
  Q_OBJECT
 public:
  struct Bicim {
    qreal yaziBoyu = tema::yazilar::kAcikGirdi.boyut;
    int kalinlik = tema::yazilar::kAcikGirdi.kalinlik;
    qreal harfAraligi = 0;
    bool gizli = false;    // masked with "•"
    bool buyutec = false;  // a magnifier before the text
    QColor cizgi;          // resting border; invalid: the theme's field border
    QColor ipucuRengi;     // placeholder; invalid: the theme's hint colour
    // The typed text in a text look (its colour is the field's own).
    static Bicim yazidan(const tema::YaziGorunumu& y) {
      Bicim b;
      b.yaziBoyu = y.boyut;
      b.kalinlik = y.kalinlik;
      b.harfAraligi = y.harfAraligi;
      return b;
    }
  };

  AcikGirdi(const QString& ipucu, Bicim bicim, QWidget* ebeveyn = nullptr);
  // The list screens' field: their border and hint colours.
  AcikGirdi(const QString& ipucu, const tema::YaziGorunumu& yazi, bool buyutec,
            QWidget* ebeveyn = nullptr);

  QLineEdit* alan() const { return alan_; }
  void hataAyarla(bool hata);
  bool hata() const { return hata_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QLineEdit* alan_;
  Bicim bicim_;
  bool hata_ = false;
};

}  // namespace vek
