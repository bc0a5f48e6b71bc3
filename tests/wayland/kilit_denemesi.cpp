// The Wayland back end's lock and overlay on their own, for the real-compositor test:
// every screen gets a lock window with a field (what is typed is printed), a counter in
// the overlay layer shows at the top-right corner of OUTPUT (Qt's first screen without).
//   kilit_denemesi kilit SECONDS [OUTPUT]   locks for SECONDS, then unlocks and shows the counter
//   kilit_denemesi sayac SECONDS [OUTPUT]   only the counter, for SECONDS
// Prints "sayac OUTPUT", "kilitlendi", "bitti", "acildi", "yazi TEXT"; exit 3 when the compositor has no lock.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <vector>

#include "runner/platform/wayland/oturum_kilidi.h"
#include "runner/platform/wayland/ust_katman.h"

namespace {
void yaz(const QString& s) {
  std::printf("%s\n", s.toUtf8().constData());
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  const bool kilitle = argc > 1 && std::strcmp(argv[1], "kilit") == 0;
  const int saniye = argc > 2 ? std::atoi(argv[2]) : 5;
  vek::wayland::OturumKilidi kilit;
  QObject::connect(&kilit, &vek::wayland::OturumKilidi::kilitlendi, [] { yaz("kilitlendi"); });
  QObject::connect(&kilit, &vek::wayland::OturumKilidi::bitti, [] { yaz("bitti"); });

  auto* sayac = new QLabel(QStringLiteral("  00:59  "));
  sayac->setStyleSheet(QStringLiteral("background:#b03030;color:white;font-size:28px"));
  sayac->resize(180, 56);
  sayac->winId();
  // The output the counter shows on: named, or Qt's first.
  QScreen* yer = QGuiApplication::screens().constFirst();
  for (QScreen* e : QGuiApplication::screens())
    if (argc > 3 && e->name() == QString::fromUtf8(argv[3])) yer = e;
  sayac->windowHandle()->setScreen(yer);
  yaz(QStringLiteral("sayac ") + yer->name());
  vek::wayland::ustKatmanaKoy(sayac->windowHandle(), Qt::TopEdge | Qt::RightEdge,
                              QMargins(0, 0, 0, 0));

  std::vector<QWidget*> pencereler;
  if (kilitle) {
    if (!kilit.var()) {
      yaz("kilit-yok");
      return 3;
    }
    for (QScreen* ekran : QGuiApplication::screens()) {
      auto* w = new QWidget;
      w->setStyleSheet(QStringLiteral("background:#1e2a3c;color:white;font-size:30px"));
      auto* dizilim = new QVBoxLayout(w);
      dizilim->addWidget(new QLabel(QStringLiteral("Kilit %1").arg(ekran->name())));
      auto* alan = new QLineEdit;
      dizilim->addWidget(alan);
      QObject::connect(alan, &QLineEdit::textChanged,
                       [](const QString& t) { yaz(QStringLiteral("yazi ") + t); });
      w->winId();
      w->windowHandle()->setScreen(ekran);
      kilit.yuzeyVer(w->windowHandle());
      w->show();
      pencereler.push_back(w);
    }
  } else {
    sayac->show();
  }
  QTimer::singleShot(saniye * 1000, [&] {
    if (kilitle) {
      kilit.ac();
      for (QWidget* w : pencereler) w->hide();
      yaz("acildi");
      sayac->show();
      QTimer::singleShot(3000, &uygulama, &QApplication::quit);
    } else {
      uygulama.quit();
    }
  });
  return uygulama.exec();
}
