// The window roles of the Wayland back end, driven line by line from stdin for the
// real-compositor test: one main window (a field; what is typed is printed) that moves
// between the session lock and the overlay layer, and a cover for every other output
// while it is locked.
//   rol_denemesi OUTPUT [kilitsiz]   the main window's output; kilitsiz: as on a
//                                    compositor without the session lock
// Commands: kilit | panel | mini | orta (takes the keyboard) | cik.
// Prints "tamam COMMAND" once applied, "kilitlendi", "bitti", "yazi TEXT".
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "runner/platform/wayland/pencere_rolleri.h"

namespace {

void yaz(const QString& s) {
  std::printf("%s\n", s.toUtf8().constData());
  std::fflush(stdout);
}

QWidget* pencereYap(const char* renk) {
  auto* w = new QWidget;
  w->setStyleSheet(QStringLiteral("background:%1;color:white;font-size:24px").arg(QLatin1String(renk)));
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  using vek::wayland::Rol;
  const bool kilitsiz = argc > 2 && QByteArray(argv[2]) == "kilitsiz";
  vek::wayland::PencereRolleri roller(nullptr, !kilitsiz);
  QObject::connect(&roller, &vek::wayland::PencereRolleri::kilitlendi, [] { yaz("kilitlendi"); });
  QObject::connect(&roller, &vek::wayland::PencereRolleri::kilitBitti, [] { yaz("bitti"); });

  QScreen* ana = QGuiApplication::primaryScreen();
  for (QScreen* e : QGuiApplication::screens())
    if (argc > 1 && e->name() == QString::fromUtf8(argv[1])) ana = e;
  const QRect g = ana->geometry();

  QWidget* pencere = pencereYap("#1e2a3c");
  auto* alan = new QLineEdit;
  (new QVBoxLayout(pencere))->addWidget(alan);
  QObject::connect(alan, &QLineEdit::textChanged,
                   [](const QString& t) { yaz(QStringLiteral("yazi ") + t); });
  QList<QWidget*> ortuler;

  const auto ustte = [&](const QRect& yer, bool klavye, const char* renk) {
    roller.ver(pencere, Rol::ustKatman, yer, klavye);
    pencere->setStyleSheet(
        QStringLiteral("background:%1;color:white;font-size:24px").arg(QLatin1String(renk)));
    pencere->show();
    for (QWidget* o : std::as_const(ortuler)) {
      roller.birak(o);
      o->close();
      o->deleteLater();
    }
    ortuler.clear();
  };
  const auto komut = [&](const QString& k) {
    if (k == QLatin1String("kilit")) {
      roller.ver(pencere, Rol::kilit, g, true);
      pencere->setStyleSheet(QStringLiteral("background:#1e2a3c;color:white;font-size:24px"));
      pencere->show();
      pencere->activateWindow();
      alan->setFocus();
      if (ortuler.isEmpty()) {
        for (QScreen* e : QGuiApplication::screens()) {
          if (e == ana) continue;
          QWidget* o = pencereYap("#1e2a3c");
          roller.ver(o, Rol::kilit, e->geometry());
          o->show();
          ortuler.append(o);
        }
      }
    } else if (k == QLatin1String("panel")) {
      ustte(QRect(g.right() + 1 - 364, g.top() + 16, 348, g.height() - 32), false, "#b03030");
    } else if (k == QLatin1String("mini")) {
      ustte(QRect(g.right() + 1 - 320, g.top(), 320, 92), false, "#b03030");
    } else if (k == QLatin1String("orta")) {
      QRect r(0, 0, 400, 300);
      r.moveCenter(g.center());
      ustte(r, true, "#30b030");
      alan->setFocus();
    } else if (k == QLatin1String("cik")) {
      uygulama.quit();
      return;
    } else {
      yaz(QStringLiteral("bilinmeyen ") + k);
      return;
    }
    yaz(QStringLiteral("tamam ") + k);
  };

  QSocketNotifier girdi(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray tampon;
  QObject::connect(&girdi, &QSocketNotifier::activated, [&] {
    char parca[256];
    const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
    if (n <= 0) {
      uygulama.quit();
      return;
    }
    tampon.append(parca, n);
    for (qsizetype i; (i = tampon.indexOf('\n')) >= 0;) {
      komut(QString::fromUtf8(tampon.left(i)).trimmed());
      tampon.remove(0, i + 1);
    }
  });
  yaz(QStringLiteral("ekran ") + ana->name());
  komut(QStringLiteral("kilit"));
  const int kod = uygulama.exec();
  for (QWidget* o : std::as_const(ortuler)) roller.birak(o);
  roller.birak(pencere);
  return kod;
}
