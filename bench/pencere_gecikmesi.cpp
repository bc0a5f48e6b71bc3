// Time from a "durum" frame leaving a cashier peer to the window arranged for the new
// view, with the client's real window, window control and main screen in this
// process on a real display (Xvfb; never the offscreen platform). The clock stops
// when the window system has reported the new view's geometry back to the window
// and the new view's screen is in place. The controller's view decision is timed in
// the same run. Changes alternate kilit -> panel -> kilit and, every other round,
// kilit -> panel -> mini (the customer collapses the panel; not timed) -> kilit.
//   bench_pencere_gecikmesi [CHANGES]
#include "app/controller/ana_ekran_state.h"
#include "app/controller/pencere_hazirla.h"
#include "app/core/ayar.h"
#include "app/core/saat.h"
#include "app/screens/ana_ekran.h"
#include "app/screens/kilit.h"
#include "app/screens/mini_sayac.h"
#include "app/screens/panel.h"
#include "app/screens/vek_app.h"
#include "runner/ana_pencere.h"
#include "runner/qt_pencere_kontrol.h"
#include "tests/destek/sahte_kasa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace vek;

namespace {

struct Hedef {
  Gorunum gorunum;
  QRect dikdortgen;
};

bool ekranda(const AnaEkran& ana, Gorunum g) {
  QWidget* w = ana.icerik();
  switch (g) {
    case Gorunum::kilit:
      return qobject_cast<Kilit*>(w) != nullptr;
    case Gorunum::panel:
      return qobject_cast<Panel*>(w) != nullptr;
    case Gorunum::mini:
      return qobject_cast<MiniSayac*>(w) != nullptr;
    default:
      return false;
  }
}

double yuzdelik(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  const QString platform = QGuiApplication::platformName();
  if (platform == u"offscreen" || platform == u"minimal") {
    std::fprintf(stderr, "gerçek bir ekran gerekli (DISPLAY ile xcb), platform: %s\n",
                 qPrintable(platform));
    return 2;
  }
  const int tekrar = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;

  VekApp::temaUygula(uygulama);
  QTemporaryDir tmp;
  QtSaat saat;
  Ayar ayar = Ayar::oku(AyarOrtami{tmp.path(), QStringLiteral("bench"), &saat});
  test::SahteKasa kasa;
  ayar.kod = QStringLiteral("123456");
  ayar.kasaAdres = kasa.adres();

  auto* pencere = new AnaPencere;
  auto* kontrol = new QtPencereKontrol(pencere);
  QtEkranBilgisi ekranlar;
  VekBaglami baglam{
      ayar,    saat,    *kontrol, ekranlar, true, QStringLiteral("bench"), QStringLiteral("0"),
      nullptr, nullptr, {},       {}};
  pencereyiHazirla(*kontrol, [] {});
  auto* ana = static_cast<AnaEkran*>(VekApp::anaEkranYap(baglam, pencere));
  pencere->icerikKoy(ana);
  AnaEkranState& s = ana->durum();

  // The geometry the window system last reported for the window. QWindow::geometry()
  // already answers the requested one; the change signals come from the reports.
  QRect bildirilen;
  std::function<void()> denetle;
  auto izle = [&] {
    QWindow* w = pencere->windowHandle();
    bildirilen = w->geometry();  // settled: requested and reported agree
    QObject::connect(w, &QWindow::xChanged, [&](int x) {
      bildirilen.moveLeft(x);
      denetle();
    });
    QObject::connect(w, &QWindow::yChanged, [&](int y) {
      bildirilen.moveTop(y);
      denetle();
    });
    QObject::connect(w, &QWindow::widthChanged, [&](int g) {
      bildirilen.setWidth(g);
      denetle();
    });
    QObject::connect(w, &QWindow::heightChanged, [&](int y) {
      bildirilen.setHeight(y);
      denetle();
    });
  };

  const QRect alan = QGuiApplication::primaryScreen()->geometry();
  const QRect gorunur = QGuiApplication::primaryScreen()->availableGeometry();
  const Hedef kilit{Gorunum::kilit, alan};
  const Hedef panel{Gorunum::panel, PencereKorumasi::yanPanel(alan)};
  const Hedef mini{Gorunum::mini, QRect(gorunur.right() + 1 - 320, gorunur.top(), 320, 92)};

  // Waits until the view is decided and the window arranged; both times in ms from
  // `t`, or none after five seconds.
  QElapsedTimer t;
  std::optional<double> kararMs, pencereMs;
  Hedef beklenen = kilit;
  QEventLoop dongu;
  denetle = [&] {
    if (!kararMs && s.gorunum() == beklenen.gorunum) kararMs = t.nsecsElapsed() / 1e6;
    if (kararMs && !pencereMs && bildirilen == beklenen.dikdortgen &&
        ekranda(*ana, beklenen.gorunum)) {
      pencereMs = t.nsecsElapsed() / 1e6;
      dongu.quit();
    }
  };
  // The decision is taken right after the change is announced; look once the
  // announcing call has returned.
  QObject::connect(&s, &AnaEkranState::degisti, &s,
                   [&] { QTimer::singleShot(0, &s, [&] { denetle(); }); });
  auto bekle = [&](const Hedef& h) {
    beklenen = h;
    kararMs.reset();
    pencereMs.reset();
    denetle();
    if (!pencereMs) {
      QTimer sinir;
      sinir.setSingleShot(true);
      QObject::connect(&sinir, &QTimer::timeout, &dongu, &QEventLoop::quit);
      sinir.start(5000);
      dongu.exec();
    }
    return pencereMs.has_value();
  };
  auto dinlen = [](int ms) {  // lets the arrangement's last steps and repaints finish
    QEventLoop d;
    QTimer::singleShot(ms, &d, &QEventLoop::quit);
    d.exec();
  };

  if (!test::bekle([&] { return !kasa.tipi("merhaba").empty() && pencere->isVisible(); }, 10000)) {
    std::fprintf(stderr, "kasaya bağlanılamadı ya da pencere açılmadı\n");
    return 1;
  }
  dinlen(1000);
  izle();
  t.start();
  if (!bekle(kilit)) {
    std::fprintf(stderr, "kilit ekranı yerleşmedi: %d,%d %dx%d\n", bildirilen.x(), bildirilen.y(),
                 bildirilen.width(), bildirilen.height());
    return 1;
  }

  std::map<std::string, std::vector<double>> kararlar, pencereler;
  std::vector<double> tumKarar, tumPencere;
  auto gonder = [&](const char* durum, const Hedef& h, const std::string& ad) {
    dinlen(150);
    t.start();
    kasa.gonder(Json{{"tip", "durum"}, {"durum", durum}, {"cihaz", "pc"}});
    if (!bekle(h)) {
      std::fprintf(stderr, "%s: pencere 5 s içinde yerleşmedi (%d,%d %dx%d)\n", ad.c_str(),
                   bildirilen.x(), bildirilen.y(), bildirilen.width(), bildirilen.height());
      return false;
    }
    kararlar[ad].push_back(*kararMs);
    pencereler[ad].push_back(*pencereMs);
    tumKarar.push_back(*kararMs);
    tumPencere.push_back(*pencereMs);
    return true;
  };

  for (int tur = 0; static_cast<int>(tumPencere.size()) < tekrar; ++tur) {
    if (!gonder("acik", panel, "kilit->panel")) return 1;
    if (static_cast<int>(tumPencere.size()) >= tekrar) break;
    if (tur % 2 == 0) {
      if (!gonder("kilitli", kilit, "panel->kilit")) return 1;
      continue;
    }
    dinlen(150);
    s.panelKapat();
    if (!bekle(mini)) {
      std::fprintf(stderr, "mini sayaç yerleşmedi\n");
      return 1;
    }
    if (!gonder("kilitli", kilit, "mini->kilit")) return 1;
  }

  for (const auto& [ad, v] : pencereler) {
    std::printf("  %-13s %3zu değişim: pencere medyan %.2f ms, p99 %.2f ms; karar medyan %.3f ms\n",
                ad.c_str(), v.size(), yuzdelik(v, 0.5), yuzdelik(v, 0.99),
                yuzdelik(kararlar[ad], 0.5));
  }
  std::printf("durum -> görünüm kararı, %zu değişim: medyan %.3f ms, p99 %.3f ms\n",
              tumKarar.size(), yuzdelik(tumKarar, 0.5), yuzdelik(tumKarar, 0.99));
  std::printf(
      "durum -> pencere yerleşti, %zu değişim: medyan %.2f ms, p99 %.2f ms, en çok %.2f ms\n",
      tumPencere.size(), yuzdelik(tumPencere, 0.5), yuzdelik(tumPencere, 0.99),
      *std::max_element(tumPencere.begin(), tumPencere.end()));
  // The controller stops first: the window control it talks to goes with the window.
  s.bitir();
  delete pencere;
  return 0;
}
