/* A pointer device for the tests under a wlroots compositor, alive as long as its
 * standard input is open: a headless compositor has no pointer, and one made anew for
 * each click goes away before the clients have seen it. One command per line:
 *   git X Y     the pointer to (X, Y) of the desktop, given as WIDTH x HEIGHT at start
 *   bas / birak the left button pressed / released
 * Each is sent and waited for (a round trip) before the next line is read.
 *   sanal_isaretci WIDTH HEIGHT */
#include "sanal-isaretci-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct wl_seat* koltuk;
static struct zwlr_virtual_pointer_manager_v1* yonetici;

static void kuresel(void* veri, struct wl_registry* kayit, uint32_t ad, const char* arayuz,
                    uint32_t surum) {
  (void)veri;
  (void)surum;
  if (strcmp(arayuz, wl_seat_interface.name) == 0 && !koltuk)
    koltuk = wl_registry_bind(kayit, ad, &wl_seat_interface, 1);
  else if (strcmp(arayuz, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    yonetici = wl_registry_bind(kayit, ad, &zwlr_virtual_pointer_manager_v1_interface, 1);
}
static void kuresel_gitti(void* veri, struct wl_registry* kayit, uint32_t ad) {
  (void)veri;
  (void)kayit;
  (void)ad;
}
static const struct wl_registry_listener dinleyici = {kuresel, kuresel_gitti};

static uint32_t simdi_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "kullanım: sanal_isaretci GENİŞLİK YÜKSEKLİK\n");
    return 2;
  }
  const uint32_t genislik = (uint32_t)strtoul(argv[1], NULL, 10);
  const uint32_t yukseklik = (uint32_t)strtoul(argv[2], NULL, 10);
  struct wl_display* ekran = wl_display_connect(NULL);
  if (!ekran) {
    fprintf(stderr, "sanal_isaretci: Wayland bağlantısı yok\n");
    return 1;
  }
  struct wl_registry* kayit = wl_display_get_registry(ekran);
  wl_registry_add_listener(kayit, &dinleyici, NULL);
  wl_display_roundtrip(ekran);
  if (!yonetici) {
    fprintf(stderr, "sanal_isaretci: bileşik sunucuda sanal işaretçi yok\n");
    return 1;
  }
  struct zwlr_virtual_pointer_v1* isaretci =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(yonetici, koltuk);
  wl_display_roundtrip(ekran);
  char satir[128];
  while (fgets(satir, sizeof satir, stdin)) {
    unsigned x, y;
    if (sscanf(satir, "git %u %u", &x, &y) == 2) {
      zwlr_virtual_pointer_v1_motion_absolute(isaretci, simdi_ms(), x, y, genislik, yukseklik);
    } else if (strncmp(satir, "bas", 3) == 0) {
      zwlr_virtual_pointer_v1_button(isaretci, simdi_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    } else if (strncmp(satir, "birak", 5) == 0) {
      zwlr_virtual_pointer_v1_button(isaretci, simdi_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      fprintf(stderr, "sanal_isaretci: bilinmeyen komut: %s", satir);
      continue;
    }
    zwlr_virtual_pointer_v1_frame(isaretci);
    if (wl_display_roundtrip(ekran) < 0) return 1;
  }
  zwlr_virtual_pointer_v1_destroy(isaretci);
  wl_display_roundtrip(ekran);
  wl_display_disconnect(ekran);
  return 0;
}
