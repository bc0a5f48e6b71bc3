// Draws the square logo picture (app/screens/kit/assets/vek_logo.png) with the same
// painter the shell uses, so the picture and the wandering logo always match.
//   vek_logo_uret <out.png> [side]
#include "app/screens/kit/logo_boya.h"
#include "app/screens/kit/tema.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication uygulama(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "kullanim: %s <cikti.png> [kenar]\n", argv[0]);
    return 2;
  }
  const int kenar = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 512;
  QImage resim(kenar, kenar, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&resim);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient zemin(0, 0, kenar, kenar);
  zemin.setColorAt(0, vek::tema::kAnaRenk);
  zemin.setColorAt(1, vek::tema::kKabukArka);
  p.fillRect(resim.rect(), zemin);
  // The logo at 70 % of the side, centred, with a white arc for contrast on teal.
  const qreal logo = kenar * 0.7;
  p.translate((kenar - logo) / 2, (kenar - logo) / 2);
  QColor halka = Qt::white;
  halka.setAlpha(70);
  vek::LogoBoya::halkaBoya(p, logo, halka);
  vek::LogoBoya::yayBoya(p, logo, 0, vek::tema::kKoyuUstuMetin);
  p.setPen(Qt::NoPen);
  p.setBrush(vek::tema::kLogo);
  p.drawEllipse(QPointF(logo / 2, logo / 2), logo * 0.1, logo * 0.1);
  p.end();
  return resim.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
