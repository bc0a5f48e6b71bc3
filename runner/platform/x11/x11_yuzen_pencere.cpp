#include "x11_yuzen_pencere.h"
#include "x11_baglanti.h"

#include "app/core/ayikla.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace vek {

namespace {

constexpr int kSaniyedeEnCokYukseltme = 10;
constexpr int kBirakmaDenemesi = 100;      // 5 ms apart
constexpr std::uint32_t kKaynakCagri = 2;  // asked for by the user (through the client)
constexpr int kTamBakisMs = 10000;         // a look even without news, as a safety net

}  // namespace

X11YuzenPencere::X11YuzenPencere() : baglanti_(x11::x11Baglantisi()) {
  if (!baglanti_) return;
  xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(baglanti_)).data;
  if (!ekran) return;
  kok_ = ekran->root;
  // Every child's map and restack on the root; added to what the toolkit already asked.
  x11::Cevap<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
      baglanti_, xcb_get_window_attributes(baglanti_, kok_), nullptr));
  const std::uint32_t maske = (a ? a->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(baglanti_, kok_, XCB_CW_EVENT_MASK, &maske);
  xcb_flush(baglanti_);
  QCoreApplication::instance()->installNativeEventFilter(this);
  saniye_.start();
}

X11YuzenPencere::~X11YuzenPencere() {
  if (baglanti_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::uint32_t X11YuzenPencere::atom(const char* ad) const {
  x11::Cevap<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
      baglanti_, xcb_intern_atom(baglanti_, 0, std::strlen(ad), ad), nullptr));
  return r ? r->atom : 0;
}

std::uint32_t X11YuzenPencere::pencereNo() const {
  QWidget* w = pencere_;
  if (!w || !w->isVisible()) return 0;
  // Not a cached id: the toolkit re-creates the native window when flags change.
  QWindow* h = w->windowHandle();
  return h && h->handle() ? static_cast<std::uint32_t>(h->winId()) : 0;
}

bool X11YuzenPencere::bizim(std::uint32_t no) const {
  for (QWindow* w : QGuiApplication::allWindows()) {
    if (w->handle() && static_cast<std::uint32_t>(w->winId()) == no) return true;
  }
  return false;
}

void X11YuzenPencere::izle(QWidget* pencere) {
  pencere_ = pencere;
  if (pencere_) bak();
}

bool X11YuzenPencere::nativeEventFilter(const QByteArray& tur, void* mesaj, qintptr*) {
  if (!pencere_ || tur != "xcb_generic_event_t") return false;
  const std::uint32_t kimden =
      x11::yiginOlayininPenceresi(static_cast<const xcb_generic_event_t*>(mesaj));
  if (kimden == 0 || kimden != kok_) return false;
  degisti_ = true;
  // A burst of events is looked at once, after the toolkit has seen them all.
  if (!bakilacak_) {
    bakilacak_ = true;
    QTimer::singleShot(0, this, [this] {
      bakilacak_ = false;
      olayaBak();
    });
  }
  return false;
}

void X11YuzenPencere::olayaBak() {
  if (saniye_.elapsed() >= 1000) {
    saniye_.restart();
    buSaniye_ = 0;
  }
  if (buSaniye_ >= kSaniyedeEnCokYukseltme) return;  // left for the guard's step
  bak();
}

void X11YuzenPencere::yokla() {
  if (!degisti_ && sonBakis_.isValid() && sonBakis_.elapsed() < kTamBakisMs) return;
  bak();
}

void X11YuzenPencere::bak() {
  const std::uint32_t no = pencereNo();
  if (!baglanti_ || !no) return;
  // Events that come while looking are read after it, and mark the next look.
  degisti_ = false;
  sonBakis_.restart();
  x11::Cevap<xcb_query_tree_reply_t> agac(
      xcb_query_tree_reply(baglanti_, xcb_query_tree(baglanti_, kok_), nullptr));
  if (!agac) {
    degisti_ = true;
    return;
  }
  const xcb_window_t* cocuklar = xcb_query_tree_children(agac.get());
  const int n = xcb_query_tree_children_length(agac.get());
  int sira = -1;  // bottom to top
  for (int i = 0; i < n; ++i) {
    if (cocuklar[i] == no) sira = i;
  }
  if (sira < 0) {  // not a child of the root: the window manager holds it
    degisti_ = true;
    return;
  }
  std::vector<xcb_get_window_attributes_cookie_t> sorular;
  for (int i = sira + 1; i < n; ++i) {
    if (!bizim(cocuklar[i])) sorular.push_back(xcb_get_window_attributes(baglanti_, cocuklar[i]));
  }
  bool ortulu = false;
  for (const auto& soru : sorular) {
    x11::Cevap<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(baglanti_, soru, nullptr));
    // Hidden windows and input-only ones draw nothing over it.
    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
      ortulu = true;
  }
  if (!ortulu) return;
  const std::uint32_t ust = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(baglanti_, no, XCB_CONFIG_WINDOW_STACK_MODE, &ust);
  xcb_flush(baglanti_);
  ++yukseltme_;
  ++buSaniye_;
}

void X11YuzenPencere::birakilmasiniBekle(QWidget* pencere) {
  QWindow* h = pencere ? pencere->windowHandle() : nullptr;
  if (!baglanti_ || !h || !h->handle()) return;
  const auto no = static_cast<std::uint32_t>(h->winId());
  // Back under the root once the window manager has handled the unmap; bounded, for
  // a window manager that never does.
  for (int i = 0; i < kBirakmaDenemesi; ++i) {
    x11::Cevap<xcb_query_tree_reply_t> agac(
        xcb_query_tree_reply(baglanti_, xcb_query_tree(baglanti_, no), nullptr));
    if (!agac || agac->parent == kok_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::uintptr_t X11YuzenPencere::etkinPencere() const {
  if (!baglanti_) return 0;
  std::uint32_t etkin = 0;
  const std::uint32_t a = atom("_NET_ACTIVE_WINDOW");
  x11::Cevap<xcb_get_property_reply_t> r(xcb_get_property_reply(
      baglanti_, xcb_get_property(baglanti_, 0, kok_, a, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (a && r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4) {
    etkin = *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  } else {
    // No window manager: the X server's own focus.
    x11::Cevap<xcb_get_input_focus_reply_t> f(
        xcb_get_input_focus_reply(baglanti_, xcb_get_input_focus(baglanti_), nullptr));
    if (f && f->focus != XCB_NONE && f->focus != XCB_INPUT_FOCUS_POINTER_ROOT) etkin = f->focus;
  }
  return etkin && etkin != kok_ && !bizim(etkin) ? etkin : 0;
}

void X11YuzenPencere::odakVer(std::uintptr_t pencere) {
  if (!baglanti_ || !pencere) return;
  const auto no = static_cast<std::uint32_t>(pencere);
  // The window may have closed while the client had the focus.
  x11::Cevap<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
      baglanti_, xcb_get_window_attributes(baglanti_, no), nullptr));
  if (!a) return;
  const std::uint32_t etkin = atom("_NET_ACTIVE_WINDOW");
  const std::uint32_t denetim = atom("_NET_SUPPORTING_WM_CHECK");
  x11::Cevap<xcb_get_property_reply_t> wm(xcb_get_property_reply(
      baglanti_, xcb_get_property(baglanti_, 0, kok_, denetim, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (etkin && wm && xcb_get_property_value_length(wm.get()) >= 4) {
    // The window manager raises it as well (a full-screen game returns in front).
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = no;
    e.type = etkin;
    e.data.data32[0] = kKaynakCagri;
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(baglanti_, 0, kok_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
  } else if (a->map_state == XCB_MAP_STATE_VIEWABLE) {
    xcb_set_input_focus(baglanti_, XCB_INPUT_FOCUS_PARENT, no, XCB_CURRENT_TIME);
  }
  xcb_flush(baglanti_);
  ayikla(QStringLiteral("[vek] odak oyuna geri verildi"));
}

}  // namespace vek
