// Another program's grab, for the real-window tests: tries to grab the keyboard or the
// pointer on the root window and says how it went. A grab that succeeds is released
// at once (or held for the given seconds first).
//   x11_tutucu klavye|isaretci [SECONDS]
// Exit: 0 grabbed, 3 someone else holds it, 4 any other outcome.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "klavye") != 0 && std::strcmp(argv[1], "isaretci") != 0)) {
    std::fprintf(stderr, "kullanım: %s klavye|isaretci [SANİYE]\n", argv[0]);
    return 2;
  }
  const bool klavye = std::strcmp(argv[1], "klavye") == 0;
  const int sure = argc > 2 ? std::atoi(argv[2]) : 0;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "X sunucusuna bağlanılamadı\n");
    return 4;
  }
  const xcb_window_t kok = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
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
  const char* adlar[] = {"tutuldu", "baskasi-tutuyor", "zaman-gecersiz", "gorunmuyor", "donuk"};
  std::printf("%s\n", durum >= 0 && durum <= 4 ? adlar[durum] : "hata");
  if (durum == XCB_GRAB_STATUS_SUCCESS) {
    std::this_thread::sleep_for(std::chrono::seconds(sure));
    if (klavye) {
      xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    } else {
      xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
  }
  xcb_disconnect(c);
  if (durum == XCB_GRAB_STATUS_SUCCESS) return 0;
  return durum == XCB_GRAB_STATUS_ALREADY_GRABBED ? 3 : 4;
}
