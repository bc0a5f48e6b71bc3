#include "x11_yerel_kilit.h"
#include "x11_baglanti.h"

#include "app/core/ayikla.h"
#include "runner/ortu_pencere.h"

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

namespace vek {

namespace {

constexpr std::uint32_t kHerMasaustu = 0xFFFFFFFF;
constexpr std::uint32_t kDurumEkle = 1;       // _NET_WM_STATE_ADD
constexpr std::uint32_t kKaynakUygulama = 1;  // the request comes from an ordinary program
// Raises after root events in a second: a program that raises itself as often cannot
// make the two spin; the guard's step still raises every time.
constexpr int kKilitSaniyedeYukseltme = 10;
constexpr int kKokZinciriSiniri = 8;  // window manager frames nest a few levels at most

using x11::Cevap;
using x11::x11Baglantisi;

std::uint32_t atomAl(xcb_connection_t* c, const char* ad) {
  Cevap<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(ad), ad), nullptr));
  return r ? r->atom : 0;
}

bool atomVar(const xcb_get_property_reply_t* r, std::uint32_t atom) {
  if (!r || r->type != XCB_ATOM_ATOM || r->format != 32) return false;
  const auto* a = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
  const int n = xcb_get_property_value_length(r) / 4;
  for (int i = 0; i < n; ++i) {
    if (a[i] == atom) return true;
  }
  return false;
}

std::optional<std::uint32_t> kartDegeri(const xcb_get_property_reply_t* r) {
  if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32 ||
      xcb_get_property_value_length(r) < 4) {
    return std::nullopt;
  }
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
}

X11YerelKilit::Sonuc tutmaSonucu(bool cevapVar, std::uint8_t durum) {
  using S = X11YerelKilit::Sonuc;
  if (!cevapVar) return S::hata;
  switch (durum) {
    case XCB_GRAB_STATUS_SUCCESS:
      return S::tutuldu;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
      return S::baskasiTutuyor;
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
      return S::gorunmuyor;
    case XCB_GRAB_STATUS_INVALID_TIME:
      return S::zamanGecersiz;
    case XCB_GRAB_STATUS_FROZEN:
      return S::donuk;
    default:
      return S::hata;
  }
}

QString neden(X11YerelKilit::Sonuc s) {
  using S = X11YerelKilit::Sonuc;
  switch (s) {
    case S::baskasiTutuyor:
      return QStringLiteral("klavyeyi başka bir program tutuyor");
    case S::gorunmuyor:
      return QStringLiteral("pencere görünür değil");
    case S::zamanGecersiz:
      return QStringLiteral("zaman geçersiz");
    case S::donuk:
      return QStringLiteral("klavye donmuş");
    case S::hata:
      return QStringLiteral("X sunucusu isteği reddetti");
    case S::yok:
    case S::tutuldu:
      break;
  }
  return {};
}

}  // namespace

X11YerelKilit::X11YerelKilit(QWidget* pencere) : pencere_(pencere), baglanti_(x11Baglantisi()) {
  if (!pencere_ || !baglanti_) return;
  pencere_->installEventFilter(this);
  // Popups and activations of any of the client's windows.
  if (qApp) qApp->installEventFilter(this);
  // A native window made before this point has not been mapped yet.
  if (!pencere_->isVisible()) {
    if (const std::uint32_t no = pencereNo(false)) haritadanOnceIsaretle(no);
  }
  if (xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(baglanti_)).data) {
    ekranKoku_ = ekran->root;
    // Every child's map and restack on the root; added to what the toolkit asked.
    Cevap<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
        baglanti_, xcb_get_window_attributes(baglanti_, ekranKoku_), nullptr));
    const std::uint32_t maske = (a ? a->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(baglanti_, ekranKoku_, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(baglanti_);
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
  savasSuresi_.setSingleShot(true);
  savasSuresi_.setTimerType(Qt::PreciseTimer);
  savasSuresi_.setInterval(kSavasSuresiMs);
  connect(&savasSuresi_, &QTimer::timeout, this, [this] {
    savasSuresiDoldu_ = true;
    // One more try now, not at the next guard step.
    if (tutuluyor()) tut();
  });
}

X11YerelKilit::~X11YerelKilit() {
  if (baglanti_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11YerelKilit::hazirla(QString* hata) {
  if (baglanti_) return true;
  *hata = QStringLiteral("X11 oturumu yok (%1)").arg(QGuiApplication::platformName());
  return false;
}

std::uint32_t X11YerelKilit::pencereNo(bool gorunur) const {
  QWidget* w = pencere_;
  if (!w || (gorunur && !w->isVisible())) return 0;
  return pencereNo(w);
}

std::uint32_t X11YerelKilit::pencereNo(const QWidget* w) {
  // The native window, not a cached id: the toolkit re-creates it when flags change.
  QWindow* h = w ? w->windowHandle() : nullptr;
  return h && h->handle() ? static_cast<std::uint32_t>(h->winId()) : 0;
}

bool X11YerelKilit::atomlariAl() {
  if (atomlarHazir_) return true;
  atom_.masaustu = atomAl(baglanti_, "_NET_WM_DESKTOP");
  atom_.durum = atomAl(baglanti_, "_NET_WM_STATE");
  atom_.yapiskan = atomAl(baglanti_, "_NET_WM_STATE_STICKY");
  atom_.destek = atomAl(baglanti_, "_NET_SUPPORTED");
  atomlarHazir_ = atom_.masaustu && atom_.durum && atom_.yapiskan && atom_.destek;
  return atomlarHazir_;
}

std::uint32_t X11YerelKilit::kok(std::uint32_t pencere) {
  if (pencere != kokIcin_) {
    Cevap<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(baglanti_, xcb_get_geometry(baglanti_, pencere), nullptr));
    kokIcin_ = g ? pencere : 0;
    kok_ = g ? g->root : 0;
  }
  return kok_;
}

void X11YerelKilit::haritadanOnceIsaretle(std::uint32_t no) {
  if (!atomlariAl()) return;
  // The window manager reads both when it takes the window on; the toolkit adds its
  // own states to _NET_WM_STATE at show without dropping this one.
  xcb_change_property(baglanti_, XCB_PROP_MODE_REPLACE, no, atom_.masaustu, XCB_ATOM_CARDINAL, 32,
                      1, &kHerMasaustu);
  Cevap<xcb_get_property_reply_t> d(xcb_get_property_reply(
      baglanti_, xcb_get_property(baglanti_, 0, no, atom_.durum, XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (d && !atomVar(d.get(), atom_.yapiskan) &&
      (d->type == XCB_ATOM_ATOM || d->type == XCB_ATOM_NONE)) {
    xcb_change_property(baglanti_, XCB_PROP_MODE_APPEND, no, atom_.durum, XCB_ATOM_ATOM, 32, 1,
                        &atom_.yapiskan);
  }
  xcb_flush(baglanti_);
}

void X11YerelKilit::masaustleriDenetle() {
  const std::uint32_t no = pencereNo(true);
  if (!no || !atomlariAl()) return;
  const std::uint32_t kokNo = kok(no);
  if (!kokNo) return;
  // Once mapped the window manager owns these: a window manager started later, or one
  // that dropped them, is asked again by message. What it does not support is not asked.
  auto c1 = xcb_get_property(baglanti_, 0, kokNo, atom_.destek, XCB_ATOM_ATOM, 0, 4096);
  auto c2 = xcb_get_property(baglanti_, 0, no, atom_.masaustu, XCB_ATOM_CARDINAL, 0, 1);
  auto c3 = xcb_get_property(baglanti_, 0, no, atom_.durum, XCB_ATOM_ATOM, 0, 1024);
  Cevap<xcb_get_property_reply_t> destek(xcb_get_property_reply(baglanti_, c1, nullptr));
  Cevap<xcb_get_property_reply_t> masaustu(xcb_get_property_reply(baglanti_, c2, nullptr));
  Cevap<xcb_get_property_reply_t> durum(xcb_get_property_reply(baglanti_, c3, nullptr));

  const auto mesaj = [&](std::uint32_t tur, std::initializer_list<std::uint32_t> veri) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = no;
    e.type = tur;
    int i = 0;
    for (std::uint32_t v : veri) e.data.data32[i++] = v;
    xcb_send_event(baglanti_, 0, kokNo,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
  };
  bool gonderildi = false;
  if (atomVar(destek.get(), atom_.masaustu) && kartDegeri(masaustu.get()) != kHerMasaustu) {
    mesaj(atom_.masaustu, {kHerMasaustu, kKaynakUygulama});
    gonderildi = true;
  }
  if (atomVar(destek.get(), atom_.yapiskan) && !atomVar(durum.get(), atom_.yapiskan)) {
    mesaj(atom_.durum, {kDurumEkle, atom_.yapiskan, 0, kKaynakUygulama});
    gonderildi = true;
  }
  if (gonderildi) xcb_flush(baglanti_);
}

void X11YerelKilit::tuslariEngelle(bool engelle) {
  if (baglanti_) masaustleriDenetle();
  YerelKilit::tuslariEngelle(engelle);
  if (!engelle || !tutuluyor()) return;
  // Raised at once after every root event, a window that is above the lock at a guard
  // step again and again belongs to a program that keeps raising itself.
  ustteAdim_ = yiginaBak() ? ustteAdim_ + 1 : 0;
  if (ustteAdim_ > 2)
    savasBildir(ustteSavas, QStringLiteral("başka bir programın penceresi kilidin üstünde"));
}

void X11YerelKilit::tut() {
  if (!gosteriliyor_) {
    gosteriliyor_ = true;
    savasSuresiDoldu_ = false;
    bildirilen_ = 0;
    ustteAdim_ = 0;
    savasSuresi_.start();
  }
  // Asked again at every guard step: the grabs end when the window is unmapped (a
  // window manager restart re-parents it), and the toolkit's own popups release them.
  const std::uint32_t no = pencereNo(true);
  if (!no) {
    sonucYaz(Sonuc::gorunmuyor);
    return isaretciSonucuYaz(Sonuc::gorunmuyor);
  }
  // owner_events: keys and clicks for the client's own windows (the staff dialog, the
  // covers) arrive as usual; with no event mask of its own the grab drops the rest.
  auto klavye = xcb_grab_keyboard(baglanti_, 1, no, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                  XCB_GRAB_MODE_ASYNC);
  auto isaretci = xcb_grab_pointer(baglanti_, 1, no, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                   XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
  xcb_generic_error_t* hata = nullptr;
  Cevap<xcb_grab_keyboard_reply_t> k(xcb_grab_keyboard_reply(baglanti_, klavye, &hata));
  std::free(hata);
  hata = nullptr;
  Cevap<xcb_grab_pointer_reply_t> i(xcb_grab_pointer_reply(baglanti_, isaretci, &hata));
  std::free(hata);
  sonucYaz(tutmaSonucu(k != nullptr, k ? k->status : 0));
  isaretciSonucuYaz(tutmaSonucu(i != nullptr, i ? i->status : 0));
  savasanlariDenetle();
  odagiDenetle();
}

void X11YerelKilit::savasanlariDenetle() {
  // A grab the lock could not break within the first seconds: a program that grabbed
  // before the lock showed (and one that took it back while the lock was away).
  if (!savasSuresiDoldu_) return;
  if (sonuc_ == Sonuc::baskasiTutuyor)
    savasBildir(klavyeSavasi, QStringLiteral("başka bir program klavyeyi tutuyor"));
  if (isaretciSonuc_ == Sonuc::baskasiTutuyor)
    savasBildir(isaretciSavasi, QStringLiteral("başka bir program işaretçiyi tutuyor"));
}

void X11YerelKilit::savasBildir(Savas savas, const QString& neden) {
  if (bildirilen_ & savas) return;
  bildirilen_ |= savas;
  ayikla(QStringLiteral("[kesu] kilitle savaşan program: ") + neden);
  savasanVar(neden);
}

void X11YerelKilit::birak() {
  gosteriliyor_ = false;
  savasSuresi_.stop();
  if (isaretciSonuc_ == Sonuc::tutuldu) xcb_ungrab_pointer(baglanti_, XCB_CURRENT_TIME);
  if (sonuc_ == Sonuc::tutuldu) xcb_ungrab_keyboard(baglanti_, XCB_CURRENT_TIME);
  xcb_flush(baglanti_);
  if (sonuc_ == Sonuc::tutuldu) ayikla(QStringLiteral("[kesu] tuşlar bırakıldı"));
  sonuc_ = Sonuc::yok;
  isaretciSonuc_ = Sonuc::yok;
}

void X11YerelKilit::isaretciSonucuYaz(Sonuc yeni) {
  if (yeni == isaretciSonuc_) return;
  isaretciSonuc_ = yeni;
  if (yeni == Sonuc::tutuldu) {
    ayikla(QStringLiteral("[kesu] işaretçi kilit penceresinde"));
  } else {
    ayikla(QStringLiteral("[kesu] işaretçi tutulamadı: ") +
           (yeni == Sonuc::baskasiTutuyor ? QStringLiteral("işaretçiyi başka bir program tutuyor")
                                          : neden(yeni)));
  }
}

void X11YerelKilit::hemenGeriAl() {
  if (!tutuluyor() || geriAlinacak_) return;
  geriAlinacak_ = true;
  // After the toolkit has finished closing the popup (and released its grabs).
  QTimer::singleShot(0, this, [this] {
    geriAlinacak_ = false;
    if (tutuluyor() && !QApplication::activePopupWidget()) tut();
  });
}

void X11YerelKilit::sonucYaz(Sonuc yeni) {
  // One line per change: a grab that keeps failing is retried silently.
  if (yeni == sonuc_) return;
  sonuc_ = yeni;
  if (yeni == Sonuc::tutuldu) {
    ayikla(QStringLiteral("[kesu] tuşlar kilit penceresinde"));
  } else {
    ayikla(QStringLiteral("[kesu] tuşlar tutulamadı: ") + neden(yeni));
  }
}

bool X11YerelKilit::eventFilter(QObject* nesne, QEvent* olay) {
  // A window of the client shown or closed over the lock: the focus follows it (no
  // window manager gives an unmanaged lock or a dialog over it the focus).
  if (olay->type() == QEvent::Show || olay->type() == QEvent::Hide) yonetimsizYap(nesne, olay);
  if (tutuluyor()) {
    const auto* w = qobject_cast<const QWidget*>(nesne);
    const bool pencereOlayi = (olay->type() == QEvent::Show || olay->type() == QEvent::Hide)
                                  ? w && w->isWindow()
                                  : olay->type() == QEvent::Expose && nesne->isWindowType();
    if (pencereOlayi) sonraOdagiDenetle();
  }
  if (olay->type() == QEvent::Hide || olay->type() == QEvent::WindowActivate) {
    const auto* w = qobject_cast<const QWidget*>(nesne);
    if (w &&
        (olay->type() == QEvent::WindowActivate ? w->isWindow() : w->windowType() == Qt::Popup)) {
      hemenGeriAl();
    }
  }
  // A new native window, or the window about to be shown (the show event comes before
  // the map; a spontaneous one is a restore of a window already mapped).
  if (nesne == pencere_ && (olay->type() == QEvent::WinIdChange ||
                            (olay->type() == QEvent::Show && !olay->spontaneous()))) {
    if (const std::uint32_t no = pencereNo(false)) haritadanOnceIsaretle(no);
  }
  return false;
}

void X11YerelKilit::yonetimsizYap(QObject* nesne, QEvent* olay) {
  auto* w = qobject_cast<QWidget*>(nesne);
  if (!w || !w->isWindow() || w == pencere_) return;
  if (olay->type() == QEvent::Hide) {
    if (!yonetimsizler_.removeOne(w)) return;
    // Shown again outside the lock, it is the window manager's as before.
    const std::uint32_t hayir = 0;
    if (const std::uint32_t no = pencereNo(w))
      xcb_change_window_attributes(baglanti_, no, XCB_CW_OVERRIDE_REDIRECT, &hayir);
    return;
  }
  // A window of the client shown over the lock (the staff dialog) is left alone by the
  // window manager too, which could otherwise keep it unmapped: set on the native
  // window before the map that follows this event. Popups and tooltips are already.
  if (!tutuluyor() || dynamic_cast<OrtuPencere*>(w) ||
      (w->windowFlags() & Qt::X11BypassWindowManagerHint) || w->windowType() == Qt::Popup ||
      w->windowType() == Qt::ToolTip || yonetimsizler_.contains(w)) {
    return;
  }
  const std::uint32_t no = pencereNo(w);
  if (!no) return;
  const std::uint32_t evet = 1;
  xcb_change_window_attributes(baglanti_, no, XCB_CW_OVERRIDE_REDIRECT, &evet);
  yonetimsizler_.removeAll(nullptr);
  yonetimsizler_.append(w);
}

std::vector<std::uint32_t> X11YerelKilit::korunanlar() const {
  std::vector<std::uint32_t> liste;
  const std::uint32_t no = pencereNo(true);
  if (!no) return liste;
  liste.push_back(no);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && dynamic_cast<OrtuPencere*>(w)) {
      if (const std::uint32_t o = pencereNo(w)) liste.push_back(o);
    }
  }
  return liste;
}

bool X11YerelKilit::yiginaBak() {
  const std::vector<std::uint32_t> korunan = korunanlar();
  if (korunan.empty() || !ekranKoku_) return false;
  const std::uint32_t no = korunan.front();
  Cevap<xcb_query_tree_reply_t> agac(
      xcb_query_tree_reply(baglanti_, xcb_query_tree(baglanti_, ekranKoku_), nullptr));
  if (!agac) return false;
  const xcb_window_t* cocuklar = xcb_query_tree_children(agac.get());
  const int n = xcb_query_tree_children_length(agac.get());
  const auto icinde = [](const std::vector<std::uint32_t>& v, std::uint32_t w) {
    return std::find(v.begin(), v.end(), w) != v.end();
  };

  // Every native window of the client, and the root's children that hold its other
  // visible windows (a window manager frames a dialog: the frame is the root's child).
  std::vector<std::uint32_t> bizim;
  for (QWindow* w : QGuiApplication::allWindows()) {
    if (w->handle()) bizim.push_back(static_cast<std::uint32_t>(w->winId()));
  }
  std::vector<std::uint32_t> ustteKalacak;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    std::uint32_t p = w->isVisible() ? pencereNo(w) : 0;
    if (!p || icinde(korunan, p)) continue;
    for (int i = 0; i < kKokZinciriSiniri && p; ++i) {
      Cevap<xcb_query_tree_reply_t> u(
          xcb_query_tree_reply(baglanti_, xcb_query_tree(baglanti_, p), nullptr));
      if (!u) p = 0;
      if (!u || u->parent == ekranKoku_) break;
      p = u->parent;
    }
    if (p && !icinde(ustteKalacak, p)) ustteKalacak.push_back(p);
  }

  int enAlt = n;
  int kilitSira = -1;
  for (int i = 0; i < n; ++i) {
    if (icinde(korunan, cocuklar[i])) enAlt = std::min(enAlt, i);
    if (cocuklar[i] == no) kilitSira = i;
  }
  if (kilitSira < 0) {
    // Another program put the lock inside a window of its own: back under the root.
    const QRect r = pencere_->geometry();
    xcb_reparent_window(baglanti_, no, ekranKoku_, static_cast<std::int16_t>(r.x()),
                        static_cast<std::int16_t>(r.y()));
    xcb_map_window(baglanti_, no);
    xcb_flush(baglanti_);
    return true;
  }
  // Another program's windows above the lock's lowest window, and the client's own
  // below the lock.
  struct Soru {
    xcb_get_window_attributes_cookie_t cerez;
    bool bizim;
  };
  std::vector<Soru> sorular;
  for (int i = 0; i < n; ++i) {
    const bool ustteKalacakMi = icinde(ustteKalacak, cocuklar[i]);
    if ((i > enAlt && !ustteKalacakMi && !icinde(bizim, cocuklar[i])) ||
        (i < kilitSira && ustteKalacakMi)) {
      sorular.push_back({xcb_get_window_attributes(baglanti_, cocuklar[i]), ustteKalacakMi});
    }
  }
  bool yabanciUstte = false;
  bool bizimkiAltta = false;
  for (const Soru& soru : sorular) {
    Cevap<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(baglanti_, soru.cerez, nullptr));
    // Hidden windows and input-only ones draw nothing over it.
    if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    if (soru.bizim) {
      bizimkiAltta = true;
    } else if (a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
      yabanciUstte = true;
    }
  }
  if (!yabanciUstte && !bizimkiAltta) return false;

  // The lock, its covers, then the client's other windows in their own order: each to
  // the top in turn.
  const std::uint32_t ust = XCB_STACK_MODE_ABOVE;
  for (std::uint32_t w : korunan)
    xcb_configure_window(baglanti_, w, XCB_CONFIG_WINDOW_STACK_MODE, &ust);
  for (int i = 0; i < n; ++i) {
    if (icinde(ustteKalacak, cocuklar[i]))
      xcb_configure_window(baglanti_, cocuklar[i], XCB_CONFIG_WINDOW_STACK_MODE, &ust);
  }
  xcb_flush(baglanti_);
  ++yukseltme_;
  return yabanciUstte;
}

void X11YerelKilit::olaydanSonraBak() {
  if (!tutuluyor()) return;
  const qint64 simdi = QDeadlineTimer::current().deadline();
  if (saniyeBasi_ < 0 || simdi - saniyeBasi_ >= 1000) {
    saniyeBasi_ = simdi;
    buSaniye_ = 0;
  }
  if (buSaniye_ >= kKilitSaniyedeYukseltme) return;  // left for the guard's step
  const int once = yukseltme_;
  yiginaBak();
  if (yukseltme_ != once) ++buSaniye_;
}

void X11YerelKilit::sonraOdagiDenetle() {
  if (odakBakilacak_) return;
  odakBakilacak_ = true;
  // Once the toolkit has mapped or unmapped the window.
  QTimer::singleShot(0, this, [this] {
    odakBakilacak_ = false;
    odagiDenetle();
  });
}

void X11YerelKilit::odagiDenetle() {
  // A popup holds the keyboard itself, through its own grab.
  if (!tutuluyor() || QApplication::activePopupWidget()) return;
  // A dialog over the lock (the staff's) takes the typing; otherwise the lock, unless
  // another window of the client has it.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && !modal->isVisible()) modal = nullptr;
  // The window already floats as the session's counter, which leaves the game its
  // focus, until the guard's step releases the lock.
  if (!modal && (!pencere_ || pencere_->windowFlags() & Qt::WindowDoesNotAcceptFocus)) return;
  const std::uint32_t hedef = modal ? pencereNo(modal->window()) : pencereNo(true);
  if (!hedef) return;
  Cevap<xcb_get_input_focus_reply_t> f(
      xcb_get_input_focus_reply(baglanti_, xcb_get_input_focus(baglanti_), nullptr));
  const std::uint32_t odak = f ? f->focus : 0;
  if (odak == hedef) return;
  if (!modal) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !dynamic_cast<OrtuPencere*>(w) && pencereNo(w) == odak) return;
    }
  }
  // Only a viewable window can take it (a window manager may not have mapped a dialog
  // yet: it gives the focus then, or the next guard step does).
  Cevap<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
      baglanti_, xcb_get_window_attributes(baglanti_, hedef), nullptr));
  if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) return;
  xcb_set_input_focus(baglanti_, XCB_INPUT_FOCUS_PARENT, hedef, XCB_CURRENT_TIME);
  xcb_flush(baglanti_);
}

bool X11YerelKilit::nativeEventFilter(const QByteArray& tur, void* mesaj, qintptr*) {
  if (tur != "xcb_generic_event_t" || !tutuluyor()) return false;
  const auto* olay = static_cast<const xcb_generic_event_t*>(mesaj);
  const std::uint8_t cesit = olay->response_type & 0x7f;
  // Sent by another program (XSendEvent), not typed or clicked at the seat.
  if (olay->response_type & 0x80) {
    switch (cesit) {
      case XCB_KEY_PRESS:
      case XCB_KEY_RELEASE:
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE:
      case XCB_MOTION_NOTIFY:
        ++yoksayilan_;
        return true;
      default:
        return false;
    }
  }
  if (cesit == XCB_UNMAP_NOTIFY) {
    // The lock or a cover unmapped by another program, while the client shows it.
    const auto* u = reinterpret_cast<const xcb_unmap_notify_event_t*>(olay);
    if (u->event != ekranKoku_) return false;
    const std::vector<std::uint32_t> korunan = korunanlar();
    if (std::find(korunan.begin(), korunan.end(), u->window) != korunan.end() &&
        (pencere_->windowFlags() & Qt::X11BypassWindowManagerHint)) {
      xcb_map_window(baglanti_, u->window);
      xcb_flush(baglanti_);
      hemenGeriAl();  // an unmapped window lost the grabs
    }
    return false;
  }
  const std::uint32_t kimden = x11::yiginOlayininPenceresi(olay);
  // A burst of events is looked at once, after the toolkit has seen them all.
  if (kimden != 0 && kimden == ekranKoku_ && !bakilacak_) {
    bakilacak_ = true;
    QTimer::singleShot(0, this, [this] {
      bakilacak_ = false;
      olaydanSonraBak();
    });
  }
  return false;
}

void X11YerelKilit::secimleriTemizle() {
  if (!baglanti_ || !ekranKoku_) return;
  // Taken by a window of the client's own and then given to no one: the program that
  // held what the customer copied loses it, and nobody is left to be asked for it.
  const xcb_window_t w = xcb_generate_id(baglanti_);
  xcb_create_window(baglanti_, XCB_COPY_FROM_PARENT, w, ekranKoku_, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  for (const char* ad : {"CLIPBOARD", "PRIMARY", "SECONDARY"}) {
    const std::uint32_t secim = atomAl(baglanti_, ad);
    if (!secim) continue;
    xcb_set_selection_owner(baglanti_, w, secim, XCB_CURRENT_TIME);
    xcb_set_selection_owner(baglanti_, XCB_NONE, secim, XCB_CURRENT_TIME);
  }
  xcb_destroy_window(baglanti_, w);
  xcb_flush(baglanti_);
  ayikla(QStringLiteral("[kesu] seçimler boşaltıldı"));
}

}  // namespace vek
