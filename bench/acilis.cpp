// Start-up time of a window program: from starting the process to its window with
// the given title being mapped (viewable) on the X display, repeated N times.
//   bench_acilis N TITLE PROGRAM [ARGS...]
// Prints one line per start and a last line "medyan <ms>". Event-driven (the root
// window's map notifications), so the waiting itself costs no CPU and adds no
// polling delay. Every started process is ended before the next start.
#include <xcb/xcb.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

double simdiMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <typename T>
using Cevap = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* ad) {
  Cevap<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(ad), ad), nullptr), &std::free);
  return r ? r->atom : XCB_ATOM_NONE;
}

std::string ozellik(xcb_connection_t* c, xcb_window_t w, xcb_atom_t ad, xcb_atom_t tur) {
  Cevap<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, ad, tur, 0, 1024), nullptr), &std::free);
  if (!r || r->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                     xcb_get_property_value_length(r.get()));
}

struct Ekran {
  xcb_connection_t* c;
  xcb_window_t kok;
  xcb_atom_t netAd, utf8;

  std::string baslik(xcb_window_t w) const {
    std::string s = ozellik(c, w, netAd, utf8);
    return s.empty() ? ozellik(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : s;
  }
};

// One start: milliseconds to the mapped window, or a negative value on failure.
double birBaslangic(const Ekran& e, const std::string& ad, char** komut, double sinirMs) {
  const double bas = simdiMs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, komut[0], nullptr, nullptr, komut, environ) != 0) {
    std::perror("posix_spawnp");
    return -1;
  }
  std::vector<xcb_window_t> gorunenler;  // mapped, title not (yet) matching
  double sonuc = -1;
  while (sonuc < 0) {
    const double kalan = sinirMs - (simdiMs() - bas);
    int durum = 0;
    if (kalan <= 0 || waitpid(pid, &durum, WNOHANG) == pid) break;
    pollfd p{xcb_get_file_descriptor(e.c), POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::min(kalan, 50.0)));
    while (xcb_generic_event_t* olay = xcb_poll_for_event(e.c)) {
      Cevap<xcb_generic_event_t> sahip(olay, &std::free);
      const auto tur = olay->response_type & 0x7f;
      xcb_window_t w = XCB_WINDOW_NONE;
      if (tur == XCB_MAP_NOTIFY) {
        w = reinterpret_cast<xcb_map_notify_event_t*>(olay)->window;
        // The title may come after the map: watch the window's properties.
        const uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(e.c, w, XCB_CW_EVENT_MASK, &maske);
        gorunenler.push_back(w);
      } else if (tur == XCB_PROPERTY_NOTIFY) {
        w = reinterpret_cast<xcb_property_notify_event_t*>(olay)->window;
        if (std::find(gorunenler.begin(), gorunenler.end(), w) == gorunenler.end()) continue;
      } else {
        continue;
      }
      if (e.baslik(w) == ad) {
        sonuc = simdiMs() - bas;
        break;
      }
    }
    if (xcb_connection_has_error(e.c)) break;
  }
  kill(pid, SIGTERM);
  int durum = 0;
  waitpid(pid, &durum, 0);
  return sonuc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "kullanım: %s N BAŞLIK PROGRAM [ARGÜMANLAR...]\n", argv[0]);
    return 2;
  }
  const int tekrar = std::max(1, std::atoi(argv[1]));
  const std::string ad = argv[2];
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "X ekranına bağlanılamadı (DISPLAY)\n");
    return 1;
  }
  Ekran e{c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, atom(c, "_NET_WM_NAME"),
          atom(c, "UTF8_STRING")};
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, e.kok, XCB_CW_EVENT_MASK, &maske);
  xcb_flush(c);

  std::vector<double> sureler;
  for (int i = 0; i < tekrar; ++i) {
    const double ms = birBaslangic(e, ad, argv + 3, 30'000);
    if (ms < 0) {
      std::fprintf(stderr, "\"%s\" penceresi 30 s içinde görünmedi\n", ad.c_str());
      xcb_disconnect(c);
      return 1;
    }
    std::printf("%.1f\n", ms);
    std::fflush(stdout);
    sureler.push_back(ms);
    usleep(300'000);  // let the ended process's window go and the machine settle
  }
  xcb_disconnect(c);
  std::sort(sureler.begin(), sureler.end());
  std::printf("medyan %.1f\n", sureler[sureler.size() / 2]);
  return 0;
}
