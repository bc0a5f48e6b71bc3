#include "vek_app.h"

#include "ana_ekran.h"
#include "app/screens/kit/tema.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace vek {

void VekApp::temaUygula(QApplication& uygulama) {
  QFont yazi(QString::fromLatin1(tema::kYaziTipi));
  yazi.setStyleHint(QFont::SansSerif);  // platform sans-serif where Segoe UI is missing
  uygulama.setFont(yazi);

  QPalette p = uygulama.palette();
  p.setColor(QPalette::Window, tema::kSayfaArka);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::WindowText, tema::kYuzeyMetni);
  p.setColor(QPalette::Text, tema::kYuzeyMetni);
  p.setColor(QPalette::ButtonText, tema::kYuzeyMetni);
  p.setColor(QPalette::Highlight, tema::kAnaRenk);
  p.setColor(QPalette::Button, tema::kAnaRenk);
  uygulama.setPalette(p);
}

QWidget* VekApp::anaEkranYap(VekBaglami baglam, QWidget* ebeveyn) {
  return new AnaEkran(baglam, ebeveyn);
}

}  // namespace vek
