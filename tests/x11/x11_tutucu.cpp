// Another program of the session, for the real-window tests.
//   x11_tutucu klavye|isaretci|ikisi [SECONDS]
//     tries to grab the keyboard, the pointer or both on the root window and says how
//     it went; what it grabbed is released at once (or held for the given seconds).
//     Exit: 0 grabbed, 3 someone else holds it, 4 any other outcome.
//   x11_tutucu yonetici SECONDS
//     a window manager that never maps, moves or raises any window it is asked to, for
//     the given seconds. Exit: 0, 3 when another window manager runs.
//   x11_tutucu yerine SECONDS
//     takes the running window manager's place (its manager selection, as any client
//     may) and then maps every window but the seat client's, for the given seconds.
//     Prints "yonetiyor" once in charge. Exit: 0, 3 when the old one did not go.
//   x11_tutucu gonder WINDOW TEXT
//     sends WINDOW the keys of TEXT (letters and digits) with XSendEvent, as a program
//     of the session can, whichever window has the focus. Exit: 0, 4 a key not found.
//   x11_tutucu ustte WINDOW
//     maps a window over the whole screen that no window manager manages, above
//     WINDOW, and waits (at most 1 s) until WINDOW is above it again; prints the time
//     from its map to that moment ("ustte-kaldi" when it never came). Exit: 0 under
//     WINDOW again, 5 not.
#include <xcb/xcb.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Saat = std::chrono::steady_clock;

int tutmaDurumu(xcb_connection_t* c, xcb_window_t kok, bool klavye) {
  int durum = -1;
  if (klavye) {
    auto* r = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, kok, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    if (r) durum = r->status;
    std::free(r);
  } else {
    auto* r = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, kok, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                         XCB_CURRENT_TIME),
        nullptr);
    if (r) durum = r->status;
    std::free(r);
  }
  return durum;
}

int tut(xcb_connection_t* c, xcb_window_t kok, bool klavye, bool isaretci, int sure) {
  int durum = XCB_GRAB_STATUS_SUCCESS;
  if (klavye) durum = tutmaDurumu(c, kok, true);
  if (isaretci && durum == XCB_GRAB_STATUS_SUCCESS) durum = tutmaDurumu(c, kok, false);
  const char* adlar[] = {"tutuldu", "baskasi-tutuyor", "zaman-gecersiz", "gorunmuyor", "donuk"};
  std::printf("%s\n", durum >= 0 && durum <= 4 ? adlar[durum] : "hata");
  std::fflush(stdout);
  if (durum == XCB_GRAB_STATUS_SUCCESS) {
    std::this_thread::sleep_for(std::chrono::seconds(sure));
    if (klavye) xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    if (isaretci) xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
  }
  if (durum == XCB_GRAB_STATUS_SUCCESS) return 0;
  return durum == XCB_GRAB_STATUS_ALREADY_GRABBED ? 3 : 4;
}

int yonet(xcb_connection_t* c, xcb_window_t kok, int sure) {
  // Only one client may redirect the root's children: the window manager.
  const std::uint32_t maske =
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* hata =
      xcb_request_check(c, xcb_change_window_attributes_checked(c, kok, XCB_CW_EVENT_MASK, &maske));
  if (hata) {
    std::free(hata);
    std::printf("baskasi-yonetiyor\n");
    return 3;
  }
  std::printf("yonetiyor\n");
  std::fflush(stdout);
  // Every map, move and restack request is read and left unanswered.
  const auto son = Saat::now() + std::chrono::seconds(sure);
  while (Saat::now() < son) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) std::free(e);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

xcb_atom_t atom(xcb_connection_t* c, const char* ad) {
  auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(ad), ad), nullptr);
  const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  std::free(r);
  return a;
}

// The seat client's windows, told by their class.
bool istemcininMi(xcb_connection_t* c, xcb_window_t w) {
  auto* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
  bool onun = false;
  if (r) {
    const char* v = static_cast<const char*>(xcb_get_property_value(r));
    std::string sinif(v, static_cast<std::size_t>(xcb_get_property_value_length(r)));
    for (char& k : sinif) k = static_cast<char>(std::tolower(static_cast<unsigned char>(k)));
    onun = sinif.find("tarvento") != std::string::npos;
  }
  std::free(r);
  return onun;
}

int yerineGec(xcb_connection_t* c, xcb_screen_t* ekran, int sure) {
  const xcb_window_t kok = ekran->root;
  const xcb_atom_t secim = atom(c, "WM_S0");
  auto* sahip = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, secim), nullptr);
  const xcb_window_t eski = sahip ? sahip->owner : XCB_NONE;
  std::free(sahip);
  const xcb_window_t w = xcb_generate_id(c);
  const std::uint32_t maske[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, kok, -10, -10, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                    XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, maske);
  if (eski != XCB_NONE) {
    const std::uint32_t yapi = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, eski, XCB_CW_EVENT_MASK, &yapi);
  }
  // A real timestamp, from a property change of our own window.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  xcb_flush(c);
  xcb_timestamp_t zaman = XCB_CURRENT_TIME;
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
    const bool oldu = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
    if (oldu) zaman = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
    std::free(e);
    if (oldu) break;
  }
  xcb_set_selection_owner(c, w, secim, zaman);
  xcb_flush(c);
  // The old one lets go of the root when it ends.
  const std::uint32_t yonlendir =
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  bool aldi = false;
  for (int i = 0; i < 100 && !aldi; ++i) {
    xcb_generic_error_t* hata = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, kok, XCB_CW_EVENT_MASK, &yonlendir));
    aldi = hata == nullptr;
    std::free(hata);
    if (!aldi) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!aldi) {
    std::printf("eskisi-gitmedi\n");
    return 3;
  }
  std::printf("yonetiyor\n");
  std::fflush(stdout);
  const auto son = Saat::now() + std::chrono::seconds(sure);
  while (Saat::now() < son) {
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      if (xcb_connection_has_error(c)) return 4;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    const int tur = e->response_type & 0x7f;
    if (tur == XCB_MAP_REQUEST) {
      const xcb_window_t p = reinterpret_cast<xcb_map_request_event_t*>(e)->window;
      if (!istemcininMi(c, p)) xcb_map_window(c, p);
    } else if (tur == XCB_CONFIGURE_REQUEST) {
      const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
      if (!istemcininMi(c, r->window)) {
        const std::uint32_t d[] = {static_cast<std::uint32_t>(r->x),
                                   static_cast<std::uint32_t>(r->y), r->width, r->height};
        xcb_configure_window(c, r->window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             d);
      }
    }
    std::free(e);
    xcb_flush(c);
  }
  return 0;
}

bool ustunde(xcb_connection_t* c, xcb_window_t kok, xcb_window_t ust, xcb_window_t alt) {
  auto* r = xcb_query_tree_reply(c, xcb_query_tree(c, kok), nullptr);
  if (!r) return false;
  const xcb_window_t* v = xcb_query_tree_children(r);
  int u = -1, a = -1;
  for (int i = 0; i < xcb_query_tree_children_length(r); ++i) {
    if (v[i] == ust) u = i;
    if (v[i] == alt) a = i;
  }
  std::free(r);
  return u >= 0 && a >= 0 && u > a;
}

int ustte(xcb_connection_t* c, xcb_screen_t* ekran, xcb_window_t hedef) {
  const xcb_window_t kok = ekran->root;
  const std::uint32_t izle = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, kok, XCB_CW_EVENT_MASK, &izle);
  const xcb_window_t w = xcb_generate_id(c);
  const std::uint32_t degerler[] = {ekran->white_pixel, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, kok, 0, 0, ekran->width_in_pixels,
                    ekran->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, degerler);
  xcb_map_window(c, w);
  xcb_flush(c);
  // From the moment this program reads its own map (what a customer's overlay sees).
  Saat::time_point eslendi{};
  const auto son = Saat::now() + std::chrono::seconds(3);
  while (Saat::now() < son) {
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      if (xcb_connection_has_error(c)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    const int tur = e->response_type & 0x7f;
    if (tur == XCB_MAP_NOTIFY && reinterpret_cast<xcb_map_notify_event_t*>(e)->window == w)
      eslendi = Saat::now();
    const bool yigin =
        tur == XCB_MAP_NOTIFY || tur == XCB_CONFIGURE_NOTIFY || tur == XCB_CIRCULATE_NOTIFY;
    std::free(e);
    if (eslendi == Saat::time_point{}) continue;
    if (Saat::now() - eslendi > std::chrono::seconds(1)) break;
    if (yigin && ustunde(c, kok, hedef, w)) {
      const double ms = std::chrono::duration<double, std::milli>(Saat::now() - eslendi).count();
      std::printf("%.2f\n", ms);
      return 0;
    }
  }
  std::printf("ustte-kaldi\n");
  return 5;
}

int gonder(xcb_connection_t* c, xcb_window_t kok, xcb_window_t hedef, const char* metin) {
  const xcb_setup_t* kurulum = xcb_get_setup(c);
  const int n = kurulum->max_keycode - kurulum->min_keycode + 1;
  auto* h = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, kurulum->min_keycode, n),
                                           nullptr);
  if (!h) return 4;
  const xcb_keysym_t* semboller = xcb_get_keyboard_mapping_keysyms(h);
  int kod = 0;
  for (const char* k = metin; *k; ++k) {
    // Letters and digits: their keysym is their ASCII code, unshifted.
    std::uint8_t tus = 0;
    for (int i = 0; i < n && !tus; ++i) {
      if (semboller[i * h->keysyms_per_keycode] == static_cast<xcb_keysym_t>(*k))
        tus = kurulum->min_keycode + i;
    }
    if (!tus) {
      kod = 4;
      continue;
    }
    for (const std::uint8_t tur : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t e{};
      e.response_type = tur;
      e.detail = tus;
      e.root = kok;
      e.event = hedef;
      e.same_screen = 1;
      xcb_send_event(c, 0, hedef, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  std::free(h);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return kod;
}

}  // namespace

int main(int argc, char** argv) {
  const char* kip = argc > 1 ? argv[1] : "";
  const bool klavye = std::strcmp(kip, "klavye") == 0;
  const bool isaretci = std::strcmp(kip, "isaretci") == 0;
  const bool ikisi = std::strcmp(kip, "ikisi") == 0;
  const bool yonetici = std::strcmp(kip, "yonetici") == 0;
  const bool yerine = std::strcmp(kip, "yerine") == 0;
  const bool ust = std::strcmp(kip, "ustte") == 0;
  const bool gonderen = std::strcmp(kip, "gonder") == 0;
  if (!(klavye || isaretci || ikisi || yonetici || yerine || (ust && argc > 2) || (gonderen && argc > 3))) {
    std::fprintf(stderr,
                 "kullanım: %s klavye|isaretci|ikisi [SANİYE] | yonetici|yerine SANİYE | "
                 "gonder PENCERE METİN | ustte PENCERE\n",
                 argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "X sunucusuna bağlanılamadı\n");
    return 4;
  }
  xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int sure = argc > 2 ? std::atoi(argv[2]) : 0;
  int kod = 0;
  if (yonetici) {
    kod = yonet(c, ekran->root, sure);
  } else if (yerine) {
    kod = yerineGec(c, ekran, sure);
  } else if (gonderen) {
    kod = gonder(c, ekran->root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
                 argv[3]);
  } else if (ust) {
    kod = ustte(c, ekran, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
  } else {
    kod = tut(c, ekran->root, klavye || ikisi, isaretci || ikisi, sure);
  }
  xcb_disconnect(c);
  return kod;
}
