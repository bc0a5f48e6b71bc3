// Time from a "durum" frame leaving a cashier peer to the window arranged for the new
// view, with the client's real window, window control and main screen in this
// process on a real display (Xvfb; never the offscreen platform). The clock stops
// when the window system has reported the new view's geometry back to the window
// and the new view's screen is in place. Changes: kilit -> panel -> kilit, kilit ->
// panel -> mini (the customer collapses the panel, timed from the press) -> kilit,
// kilit -> bakim -> kilit.
// Then the first complete frame, seen from outside as a screen recorder would: a
// connection of its own, in a thread, captures bands across the window's rectangle the
// moment the window is seen at the new geometry and every millisecond after; the first
// capture that matches the settled view (tests/destek/ekran_karesi.h) is the first
// complete frame, timed when that capture was asked for.
//   bench_pencere_gecikmesi [CHANGES] [FIRST-FRAME CHANGES]
#include "app/controller/ana_ekran_state.h"
#include "app/controller/gorunum_olculeri.h"
#include "app/controller/pencere_hazirla.h"
#include "app/core/ayar.h"
#include "app/core/saat.h"
#include "app/screens/ana_ekran.h"
#include "app/screens/bakim_cubugu.h"
#include "app/screens/kilit.h"
#include "app/screens/mini_sayac.h"
#include "app/screens/panel.h"
#include "app/screens/vek_app.h"
#include "runner/ana_pencere.h"
#include "runner/qt_pencere_kontrol.h"
#include "runner/platform/x11/x11_pencere_sistemi.h"
#include "runner/platform/x11/x11_yerel_kilit.h"
#include "runner/platform/x11/x11_yuzen_pencere.h"
#include "tests/destek/ekran_karesi.h"
#include "tests/destek/sahte_kasa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
    case Gorunum::bakim:
      return qobject_cast<BakimCubugu*>(w) != nullptr;
    default:
      return false;
  }
}

namespace ek = ekran_karesi;
using Zaman = std::chrono::steady_clock;

// Watches this process's main window from a connection of its own, in a thread.
class Gozcu {
 public:
  Gozcu() : bag_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(bag_)) return;
    kok_ = xcb_setup_roots_iterator(xcb_get_setup(bag_)).data->root;
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(bag_, kok_, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(bag_);
    pidAtom_ = atom("_NET_WM_PID");
    is_ = std::thread([this] { calis(); });
  }
  ~Gozcu() {
    dur_ = true;
    if (is_.joinable()) is_.join();
    xcb_disconnect(bag_);
  }
  // From now on, the first time this process's window is seen at `hedef`, its
  // rectangle is captured at once and every few ms for 120 ms; times from t0.
  void kur(const QRect& hedef, Zaman::time_point t0) {
    std::lock_guard<std::mutex> k(m_);
    hedef_ = {hedef.x(), hedef.y(), hedef.width(), hedef.height()};
    t0_ = t0;
    seri_.clear();
    bekliyor_ = true;
  }
  std::optional<ek::Resim> yakala(const QRect& r) {
    return seritler(bag_, kok_, {r.x(), r.y(), r.width(), r.height()});
  }
  // Eight bands of 4 rows spread over the rectangle, stacked: a capture of a few
  // hundred microseconds instead of one of several milliseconds for a whole screen,
  // so the series samples the screen finely.
  static std::optional<ek::Resim> seritler(xcb_connection_t* bag, xcb_window_t kok,
                                           const ek::Dikdortgen& d) {
    constexpr int kSerit = 8, kSatir = 4;
    ek::Resim sonuc{d.g, 0, {}};
    for (int i = 0; i < kSerit; ++i) {
      const int y = d.y + (d.y2 - kSatir) * i / (kSerit - 1);
      auto r = ek::yakala(bag, kok, {d.x, y, d.g, kSatir});
      if (!r) return std::nullopt;
      sonuc.p.insert(sonuc.p.end(), r->p.begin(), r->p.end());
      sonuc.h += kSatir;
    }
    return sonuc;
  }
  // The first capture of the series that matches the settled view (a 300 ms later,
  // b 1300 ms later); none if the series is empty or never matched.
  std::optional<double> ilkTamKare(const ek::Resim& a, const ek::Resim& b) {
    std::lock_guard<std::mutex> k(m_);
    for (const auto& [ms, resim] : seri_) {
      if (ek::tam(ek::farkYuzde(resim, a, b, 24), ek::siyahYuzde(resim))) return ms;
    }
    return std::nullopt;
  }

 private:
  xcb_atom_t atom(const char* ad) {
    ek::Cevap<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(bag_, xcb_intern_atom(bag_, 0, std::strlen(ad), ad), nullptr));
    return r ? r->atom : 0;
  }
  bool bizimVeYerinde(xcb_window_t w, const ek::Dikdortgen& hedef) {
    ek::Cevap<xcb_get_property_reply_t> p(xcb_get_property_reply(
        bag_, xcb_get_property(bag_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!p || p->format != 32 || xcb_get_property_value_length(p.get()) < 4 ||
        *static_cast<const std::uint32_t*>(xcb_get_property_value(p.get())) !=
            static_cast<std::uint32_t>(getpid()))
      return false;
    ek::Cevap<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(bag_, xcb_get_window_attributes(bag_, w), nullptr));
    ek::Cevap<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(bag_, xcb_get_geometry(bag_, w), nullptr));
    ek::Cevap<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
        bag_, xcb_translate_coordinates(bag_, w, kok_, 0, 0), nullptr));
    return a && g && t && a->map_state == XCB_MAP_STATE_VIEWABLE &&
           ek::Dikdortgen{t->dst_x, t->dst_y, g->width, g->height} == hedef;
  }
  void calis() {
    const int fd = xcb_get_file_descriptor(bag_);
    while (!dur_) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      while (xcb_generic_event_t* o = xcb_poll_for_event(bag_)) {
        const int tur = o->response_type & 0x7f;
        xcb_window_t w = XCB_WINDOW_NONE;
        if (tur == XCB_MAP_NOTIFY) w = reinterpret_cast<xcb_map_notify_event_t*>(o)->window;
        if (tur == XCB_CONFIGURE_NOTIFY)
          w = reinterpret_cast<xcb_configure_notify_event_t*>(o)->window;
        std::free(o);
        ek::Dikdortgen hedef;
        Zaman::time_point t0;
        {
          std::lock_guard<std::mutex> k(m_);
          if (!bekliyor_ || w == XCB_WINDOW_NONE) continue;
          hedef = hedef_;
          t0 = t0_;
        }
        if (!bizimVeYerinde(w, hedef)) continue;
        std::vector<std::pair<double, ek::Resim>> seri;
        const auto bas = Zaman::now();
        while (Zaman::now() - bas < std::chrono::milliseconds(120)) {
          const auto istek = Zaman::now();
          auto r = seritler(bag_, kok_, hedef);
          if (!r) break;
          seri.emplace_back(std::chrono::duration<double, std::milli>(istek - t0).count(),
                            std::move(*r));
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard<std::mutex> k(m_);
        seri_ = std::move(seri);
        bekliyor_ = false;
      }
      if (xcb_connection_has_error(bag_)) return;
    }
  }

  xcb_connection_t* bag_;
  xcb_window_t kok_ = 0;
  xcb_atom_t pidAtom_ = 0;
  std::thread is_;
  std::atomic<bool> dur_{false};
  std::mutex m_;
  bool bekliyor_ = false;
  ek::Dikdortgen hedef_;
  Zaman::time_point t0_;
  std::vector<std::pair<double, ek::Resim>> seri_;
};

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
  const int ilkKareTekrar = argc > 2 ? std::max(0, std::atoi(argv[2])) : 70;

  VekApp::temaUygula(uygulama);
  QTemporaryDir tmp;
  QtSaat saat;
  Ayar ayar = Ayar::oku(AyarOrtami{tmp.path(), QStringLiteral("bench"), &saat});
  test::SahteKasa kasa;
  ayar.kod = QStringLiteral("123456");
  ayar.kasaAdres = kasa.adres();

  auto* pencere = new AnaPencere;
  auto* kontrol = new QtPencereKontrol(pencere);
  // As in the client: the X server's part of the window, the key lock and its guard of
  // the stacking, the floating window's guard.
  X11PencereSistemi sistem;
  kontrol->sistemAyarla(&sistem);
  X11YerelKilit yerelKilit(pencere);
  X11YuzenPencere yuzen;
  kontrol->destekAyarla(&yuzen);
  QtEkranBilgisi ekranlar;
  VekBaglami baglam{
      ayar,    saat,    *kontrol, ekranlar, true, QStringLiteral("bench"), QStringLiteral("0"),
      nullptr, nullptr, {},       {}};
  baglam.yerelKilit = &yerelKilit;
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
  const auto sagUstte = [&gorunur](QSize b) {
    return QRect(QPoint(gorunur.right() + 1 - b.width(), gorunur.top()), b);
  };
  const Hedef mini{Gorunum::mini, sagUstte(olculer::kMiniBoyut)};
  const Hedef bakim{Gorunum::bakim, sagUstte(olculer::kBakimBoyut)};

  // Waits until the view is decided and the window arranged; both times in ms from
  // `t`, or none after five seconds.
  QElapsedTimer t;
  std::optional<double> pencereMs;
  Hedef beklenen = kilit;
  QEventLoop dongu;
  denetle = [&] {
    if (!pencereMs && s.gorunum() == beklenen.gorunum && bildirilen == beklenen.dikdortgen &&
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

  std::map<std::string, std::vector<double>> pencereler, ilkKareler;
  std::vector<double> tumPencere, tumIlkKare;
  int ilkKareYok = 0;
  std::optional<Gozcu> gozcu;
  // BENCH_IZ=1: every change on stderr (its number, seconds since the start, its time),
  // to find a slow one in a trace of the process.
  const bool iz = qEnvironmentVariableIsSet("BENCH_IZ");
  QElapsedTimer baslangic;
  baslangic.start();
  int degisimNo = 0;
  auto yaz = [&](const std::string& ad, const char* ne, std::optional<double> ms) {
    if (!iz) return;
    if (ms) {
      std::fprintf(stderr, "iz %4d %9.3f s %-13s %s %.2f ms\n", degisimNo,
                   baslangic.nsecsElapsed() / 1e9, ad.c_str(), ne, *ms);
    } else {
      std::fprintf(stderr, "iz %4d %9.3f s %-13s %s yok\n", degisimNo,
                   baslangic.nsecsElapsed() / 1e9, ad.c_str(), ne);
    }
  };
  // One change: `yap` starts it (a frame from the cashier, or the customer's press),
  // then the wait for the window; with the watcher also the first complete frame.
  auto degis = [&](const std::function<void()>& yap, const Hedef& h, const std::string& ad) {
    dinlen(150);
    ++degisimNo;
    if (iz)
      std::fprintf(stderr, "iz %4d %9.3f s %-13s başladı\n", degisimNo,
                   baslangic.nsecsElapsed() / 1e9, ad.c_str());
    t.start();
    const auto t0 = Zaman::now();
    if (gozcu) gozcu->kur(h.dikdortgen, t0);
    yap();
    if (!bekle(h)) {
      std::fprintf(stderr, "%s: pencere 5 s içinde yerleşmedi (%d,%d %dx%d)\n", ad.c_str(),
                   bildirilen.x(), bildirilen.y(), bildirilen.width(), bildirilen.height());
      return false;
    }
    yaz(ad, "yerleşti", pencereMs);
    if (!gozcu) {
      pencereler[ad].push_back(*pencereMs);
      tumPencere.push_back(*pencereMs);
      return true;
    }
    dinlen(300);
    const auto a = gozcu->yakala(h.dikdortgen);
    dinlen(1000);
    const auto b = gozcu->yakala(h.dikdortgen);
    const auto ms = a && b ? gozcu->ilkTamKare(*a, *b) : std::nullopt;
    yaz(ad, "ilk tam kare", ms);
    if (!ms) {
      ++ilkKareYok;
    } else {
      ilkKareler[ad].push_back(*ms);
      tumIlkKare.push_back(*ms);
    }
    return true;
  };
  auto durumGonder = [&](const char* durum) {
    return [&kasa, durum] {
      kasa.gonder(Json{{"tip", "durum"}, {"durum", durum}, {"cihaz", "pc"}});
    };
  };
  // A round: kilit -> panel -> kilit; kilit -> panel -> mini -> kilit; kilit -> bakim -> kilit.
  auto tur = [&](int n, const std::function<int()>& sayi) {
    for (int i = 0; sayi() < n; ++i) {
      if (!degis(durumGonder("acik"), panel, "kilit->panel")) return false;
      if (i % 3 == 0) {
        if (!degis(durumGonder("kilitli"), kilit, "panel->kilit")) return false;
      } else if (i % 3 == 1) {
        if (!degis([&] { s.panelKapat(); }, mini, "panel->mini")) return false;
        if (!degis(durumGonder("kilitli"), kilit, "mini->kilit")) return false;
      } else {
        if (!degis(durumGonder("kilitli"), kilit, "panel->kilit")) return false;
        if (!degis([&] { kasa.gonder(Json{{"tip", "bakim"}, {"dakika", 5}}); }, bakim,
                   "kilit->bakim"))
          return false;
        if (!degis([&] { kasa.gonder(Json{{"tip", "bakimBitir"}}); }, kilit, "bakim->kilit"))
          return false;
      }
    }
    return true;
  };
  if (!tur(tekrar, [&] { return static_cast<int>(tumPencere.size()); })) return 1;

  for (const auto& [ad, v] : pencereler) {
    std::printf("  %-13s %3zu değişim: pencere yerleşti medyan %.2f ms, p99 %.2f ms\n",
                ad.c_str(), v.size(), yuzdelik(v, 0.5), yuzdelik(v, 0.99));
  }
  std::printf(
      "durum -> pencere yerleşti, %zu değişim: medyan %.2f ms, p99 %.2f ms, en çok %.2f ms\n",
      tumPencere.size(), yuzdelik(tumPencere, 0.5), yuzdelik(tumPencere, 0.99),
      *std::max_element(tumPencere.begin(), tumPencere.end()));

  if (ilkKareTekrar > 0) {
    gozcu.emplace();
    const auto say = [&] { return static_cast<int>(tumIlkKare.size()) + ilkKareYok; };
    if (!tur(ilkKareTekrar, say)) return 1;
    for (const auto& [ad, v] : ilkKareler) {
      std::printf("  %-13s %3zu değişim: ilk tam kare medyan %.2f ms, p99 %.2f ms\n", ad.c_str(),
                  v.size(), yuzdelik(v, 0.5), yuzdelik(v, 0.99));
    }
    if (tumIlkKare.empty()) {
      std::printf("durum -> ilk tam kare: hiç ölçülemedi (%d değişim)\n", ilkKareYok);
    } else {
      std::printf(
          "durum -> ilk tam kare, %zu değişim: medyan %.2f ms, p99 %.2f ms, en çok %.2f ms; "
          "tam karesi 120 ms içinde yakalanamayan: %d\n",
          tumIlkKare.size(), yuzdelik(tumIlkKare, 0.5), yuzdelik(tumIlkKare, 0.99),
          *std::max_element(tumIlkKare.begin(), tumIlkKare.end()), ilkKareYok);
    }
  }
  // The controller stops first: the window control it talks to goes with the window.
  s.bitir();
  delete pencere;
  return 0;
}
