// Watches the client's main window from a connection of its own, as a screen
// recorder would: the moment the window is seen at a new geometry (map or
// configure), that rectangle of the screen is captured; 300 ms and 1300 ms later,
// the geometry unchanged, it is captured again. One line per arrangement:
//   gecis X Y W H fark=P siyah=Q tam|eksik
// fark: percent of the pixels that differ between the first capture and the one
// 300 ms later, leaving out what changes by itself (clocks, the animation: the
// pixels that differ between the two later captures, and their surroundings; the
// content's sway by a pixel); a view painted at another size, not painted, or
// painted without its texts differs in its fixed parts. siyah: percent of pure black pixels in the first capture
// (nothing painted: the client's views have no pure black). "ara X Y W H": a
// geometry left again within the 1300 ms (a step on the way), not judged. Captures
// of arrangements worse than the limits go as PPM files to the folder given.
//   gecis_izleyici PID TITLE SECONDS [FOLDER]
// Ends by itself after SECONDS.
#include "tests/destek/ekran_karesi.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace vek::ekran_karesi;

namespace {

using Saat = std::chrono::steady_clock;

xcb_connection_t* bag = nullptr;
xcb_window_t kok = 0;

xcb_atom_t atom(const char* ad) {
  Cevap<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(bag, xcb_intern_atom(bag, 0, std::strlen(ad), ad), nullptr));
  return r ? r->atom : 0;
}

std::optional<std::uint32_t> pidi(xcb_window_t w, xcb_atom_t a) {
  Cevap<xcb_get_property_reply_t> r(
      xcb_get_property_reply(bag, xcb_get_property(bag, 0, w, a, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return std::nullopt;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
}

std::string adi(xcb_window_t w, xcb_atom_t a, xcb_atom_t tur) {
  Cevap<xcb_get_property_reply_t> r(
      xcb_get_property_reply(bag, xcb_get_property(bag, 0, w, a, tur, 0, 256), nullptr));
  if (!r) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                     xcb_get_property_value_length(r.get()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "kullanım: gecis_izleyici PID BAŞLIK SANİYE [KLASÖR]\n");
    return 2;
  }
  const auto pid = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const std::string baslik = argv[2];
  const auto bitis = Saat::now() + std::chrono::seconds(std::atoi(argv[3]));
  const std::string klasor = argc > 4 ? argv[4] : "";
  bag = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(bag)) return 2;
  kok = xcb_setup_roots_iterator(xcb_get_setup(bag)).data->root;
  const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(bag, kok, XCB_CW_EVENT_MASK, &maske);
  xcb_flush(bag);
  const xcb_atom_t pidAtom = atom("_NET_WM_PID");
  const xcb_atom_t netAd = atom("_NET_WM_NAME");
  const xcb_atom_t utf8 = atom("UTF8_STRING");

  const auto bizim = [&](xcb_window_t w) {
    if (pidi(w, pidAtom) != pid) return false;
    std::string ad = adi(w, netAd, utf8);
    if (ad.empty()) ad = adi(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    return ad == baslik;
  };

  std::optional<Dikdortgen> son;  // the last geometry reported
  struct Bekleyen {
    Dikdortgen d;
    Resim ilk;
    Saat::time_point zaman;
    std::optional<Resim> sonra;  // 300 ms later
  };
  constexpr auto kSonra = std::chrono::milliseconds(300);
  constexpr auto kEnSon = std::chrono::milliseconds(1300);
  std::optional<Bekleyen> bekleyen;
  int kayit = 0;

  const auto bak = [&](xcb_window_t w) {
    if (!bizim(w)) return;
    Cevap<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(bag, xcb_get_window_attributes(bag, w), nullptr));
    if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) return;
    Cevap<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(bag, xcb_get_geometry(bag, w), nullptr));
    Cevap<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
        bag, xcb_translate_coordinates(bag, w, kok, 0, 0), nullptr));
    if (!g || !t) return;
    const Dikdortgen d{t->dst_x, t->dst_y, g->width, g->height};
    if (son == d) return;
    son = d;
    // A geometry given up within the 400 ms was a step on the way: reported, unjudged.
    if (bekleyen) {
      std::printf("ara %d %d %d %d\n", bekleyen->d.x, bekleyen->d.y, bekleyen->d.g,
                  bekleyen->d.y2);
      std::fflush(stdout);
      bekleyen.reset();
    }
    auto ilk = yakala(bag, kok, d);
    if (!ilk) return;
    bekleyen = Bekleyen{d, std::move(*ilk), Saat::now()};
  };

  const int fd = xcb_get_file_descriptor(bag);
  while (Saat::now() < bitis) {
    int bekle = 100;
    if (bekleyen) {
      const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(
          bekleyen->zaman + (bekleyen->sonra ? kEnSon : kSonra) - Saat::now());
      bekle = std::max<int>(0, static_cast<int>(kalan.count()));
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, bekle);
    while (xcb_generic_event_t* o = xcb_poll_for_event(bag)) {
      const int tur = o->response_type & 0x7f;
      if (tur == XCB_MAP_NOTIFY) {
        bak(reinterpret_cast<xcb_map_notify_event_t*>(o)->window);
      } else if (tur == XCB_CONFIGURE_NOTIFY) {
        bak(reinterpret_cast<xcb_configure_notify_event_t*>(o)->window);
      } else if (tur == XCB_UNMAP_NOTIFY || tur == XCB_DESTROY_NOTIFY) {
        // A window taken away: the next one shown counts as a new arrangement.
        son.reset();
        if (bekleyen) {
          std::printf("ara %d %d %d %d\n", bekleyen->d.x, bekleyen->d.y, bekleyen->d.g,
                      bekleyen->d.y2);
          std::fflush(stdout);
          bekleyen.reset();
        }
      }
      std::free(o);
    }
    if (xcb_connection_has_error(bag)) return 1;
    if (bekleyen && !bekleyen->sonra && Saat::now() >= bekleyen->zaman + kSonra) {
      bekleyen->sonra = yakala(bag, kok, bekleyen->d);
      if (!bekleyen->sonra) bekleyen.reset();
    }
    if (bekleyen && bekleyen->sonra && Saat::now() >= bekleyen->zaman + kEnSon) {
      const Bekleyen b = std::move(*bekleyen);
      bekleyen.reset();
      const auto enSon = yakala(bag, kok, b.d);
      if (!enSon) continue;
      const double fark = farkYuzde(b.ilk, *b.sonra, *enSon, 24);
      const double siyah = siyahYuzde(b.ilk);
      std::printf("gecis %d %d %d %d fark=%.2f siyah=%.2f %s\n", b.d.x, b.d.y, b.d.g, b.d.y2,
                  fark, siyah, tam(fark, siyah) ? "tam" : "eksik");
      std::fflush(stdout);
      if (!klasor.empty() && !tam(fark, siyah) && kayit < 20) {
        ++kayit;
        ppmYaz(b.ilk, klasor + "/gecis-" + std::to_string(kayit) + "-ilk.ppm");
        ppmYaz(*b.sonra, klasor + "/gecis-" + std::to_string(kayit) + "-sonra.ppm");
      }
    }
  }
  xcb_disconnect(bag);
  return 0;
}
