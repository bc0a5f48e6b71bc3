#pragma once

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

// What the X11 parts of the runner share: the client's own X connection and the
// replies xcb hands over to be freed.
namespace vek::x11 {

struct Serbest {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Cevap = std::unique_ptr<T, Serbest>;

// None when the client does not run on X11.
inline xcb_connection_t* x11Baglantisi() {
  if (!qGuiApp || QGuiApplication::platformName() != u"xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// False when the window no longer exists on the X server (another program of the
// session destroyed it behind the toolkit's back); true when unsure (no X11).
inline bool pencereVar(unsigned long kimlik) {
  xcb_connection_t* c = x11Baglantisi();
  if (!c || kimlik == 0) return true;
  xcb_generic_error_t* hata = nullptr;
  Cevap<xcb_get_window_attributes_reply_t> r(xcb_get_window_attributes_reply(
      c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(kimlik)), &hata));
  const bool yok = !r && hata && hata->error_code == XCB_WINDOW;
  std::free(hata);
  return !yok;
}

// The window whose children an event of the stacking (a map, a move or restack, a
// raise or lower) is reported to, for a watcher of the root; 0 for any other event.
inline std::uint32_t yiginOlayininPenceresi(const xcb_generic_event_t* olay) {
  switch (olay->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
      return reinterpret_cast<const xcb_configure_notify_event_t*>(olay)->event;
    case XCB_MAP_NOTIFY:
      return reinterpret_cast<const xcb_map_notify_event_t*>(olay)->event;
    case XCB_CIRCULATE_NOTIFY:
      return reinterpret_cast<const xcb_circulate_notify_event_t*>(olay)->event;
    default:
      return 0;
  }
}

}  // namespace vek::x11
