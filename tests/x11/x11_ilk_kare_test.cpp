// First frames drawn by a real X server (Xvfb with shared memory): the picture the
// window shows before the toolkit paints, through one shared segment kept for the
// process. A side panel's frame comes first, then the lock's full screen.
#include "runner/platform/x11/x11_ilk_kare.h"
#include "runner/platform/x11/x11_baglanti.h"

#include "tests/destek/denetleyici_duzenegi.h"
#include "tests/destek/ekran_karesi.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

namespace vek {
namespace {

namespace ek = ekran_karesi;
using test::bekle;

struct Bolum {
  long kimlik;
  long boyut;
};

// The shared memory segments this process made (marked for removal, still attached).
std::vector<Bolum> bolumlerim() {
  QFile f(QStringLiteral("/proc/sysvipc/shm"));
  std::vector<Bolum> v;
  if (!f.open(QIODevice::ReadOnly)) return v;
  f.readLine();  // header
  while (!f.atEnd()) {
    const QList<QByteArray> s = f.readLine().simplified().split(' ');
    // key shmid perms size cpid ...
    if (s.size() > 4 && s[4].toLong() == getpid()) v.push_back({s[1].toLong(), s[3].toLong()});
  }
  return v;
}

// The window's background as the server paints it where nothing else has drawn.
std::optional<ek::Resim> zemin(QWidget& w) {
  xcb_connection_t* c = x11::x11Baglantisi();
  const auto no = static_cast<xcb_window_t>(w.winId());
  xcb_clear_area(c, 0, no, 0, 0, 0, 0);
  const xcb_window_t kok = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const QRect g = w.geometry();
  return ek::yakala(c, kok, {g.x(), g.y(), g.width(), g.height()});
}

// Share of the picture's pixels of colour `renk` in rectangle r (x, y, width, height).
double pay(const ek::Resim& r, QRect alan, QRgb renk) {
  int n = 0;
  for (int y = alan.top(); y <= alan.bottom(); ++y) {
    for (int x = alan.left(); x <= alan.right(); ++x)
      n += r.p[std::size_t(y) * r.g + x] == (renk & 0xffffff);
  }
  return double(n) / (alan.width() * alan.height());
}

class Bos : public QWidget {
 public:
  Bos() { setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint); }
};

TEST(IlkKare, PanelinKaresindenSonraTamEkranAyniBolumdeVeDogru) {
  if (!x11::x11Baglantisi()) GTEST_SKIP() << "X11 gerekli";
  const QRect ekran = QGuiApplication::primaryScreen()->geometry();
  const long tamEkran = long(ekran.width()) * ekran.height() * 4;
  Bos w;
  w.setGeometry(ekran.right() + 1 - 400, 0, 400, ekran.height());
  w.show();
  ASSERT_TRUE(bekle([&] { return w.windowHandle() && w.windowHandle()->isExposed(); }, 5000));

  x11::ilkKareyiKoy(&w, w.size(), [](QImage& k) { k.fill(Qt::red); });
  // One segment from the first frame on, already large enough for a full screen.
  const std::vector<Bolum> ilk = bolumlerim();
  ASSERT_EQ(ilk.size(), 1u);
  EXPECT_GE(ilk[0].boyut, tamEkran);
  // Once the change is over, the rest of the segment is faulted in on both sides;
  // the panel's picture stays what it was.
  QTest::qWait(500);
  auto panel = zemin(w);
  ASSERT_TRUE(panel);
  EXPECT_EQ(pay(*panel, QRect(0, 0, panel->g, panel->h), QColor(Qt::red).rgb()), 1.0);

  // The lock's full screen: the same segment, the whole picture shown.
  w.setGeometry(ekran);
  ASSERT_TRUE(bekle([&] { return w.windowHandle()->geometry() == ekran; }, 5000));
  x11::ilkKareyiKoy(&w, ekran.size(), [](QImage& k) {
    k.fill(Qt::blue);
    QPainter(&k).fillRect(QRect(k.width() - 100, k.height() - 100, 100, 100), Qt::white);
  });
  const std::vector<Bolum> sonra = bolumlerim();
  ASSERT_EQ(sonra.size(), 1u);
  EXPECT_EQ(sonra[0].kimlik, ilk[0].kimlik);
  auto kilit = zemin(w);
  ASSERT_TRUE(kilit);
  ASSERT_EQ(kilit->g, ekran.width());
  EXPECT_EQ(pay(*kilit, QRect(0, 0, kilit->g, kilit->h - 100), QColor(Qt::blue).rgb()), 1.0);
  EXPECT_EQ(pay(*kilit, QRect(kilit->g - 100, kilit->h - 100, 100, 100), QColor(Qt::white).rgb()),
            1.0);
  x11::ilkKareyiKaldir(&w);
}

}  // namespace
}  // namespace vek
