#include "x11_ilk_kare.h"
#include "x11_baglanti.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <algorithm>
#include <thread>

namespace vek::x11 {

namespace {

xcb_window_t yerelPencere(QWidget* pencere) {
  QWindow* h = pencere ? pencere->windowHandle() : nullptr;
  if (!h || !h->handle()) return XCB_WINDOW_NONE;
  return static_cast<xcb_window_t>(h->winId());
}

// One shared segment for the first frames, made at the first view change and kept:
// a segment made anew each time costs more in page faults on both sides (tens of
// milliseconds for a full screen) than the whole frame. The server reads the
// picture from it without a copy through the socket, as a pixmap of its own where it
// can. It holds a full screen of the largest monitor from the start: the first change
// is to the side panel, and a segment grown at the first return to the lock paid the
// faults of a new full-screen one in that change.
struct IlkKareBellegi {
  xcb_connection_t* c = nullptr;
  void* adres = nullptr;
  xcb_shm_seg_t seg = 0;
  std::size_t boyut = 0;
  bool denendi = false;
  bool var = false;
  bool paylasimliPixmap = false;
  // Past the first frame's part, neither side has touched the segment yet (boyut: done).
  std::size_t okunmamis = 0;
  std::thread sayfalayici;

  ~IlkKareBellegi() { sayfalayiciyiBekle(); }

  bool hazirla(xcb_connection_t* baglanti, std::size_t gereken, std::size_t yer) {
    if (c != baglanti) {
      // A new connection: the old one is gone with its segment.
      sayfalayiciyiBekle();
      if (adres) shmdt(adres);
      adres = nullptr;
      seg = 0;
      boyut = okunmamis = 0;
      denendi = var = paylasimliPixmap = false;
      c = baglanti;
    }
    if (!denendi) {
      denendi = true;
      const xcb_query_extension_reply_t* e = xcb_get_extension_data(c, &xcb_shm_id);
      var = e && e->present;
      if (var) {
        Cevap<xcb_shm_query_version_reply_t> s(
            xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
        paylasimliPixmap = s && s->shared_pixmaps && s->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP;
      }
    }
    if (!var) return false;
    if (adres && boyut >= gereken) return true;
    birak();
    yer = std::max(yer, gereken);
    // Readable by the seat user only; the server checks the client's rights against it.
    const int id = shmget(IPC_PRIVATE, yer, IPC_CREAT | 0600);
    if (id < 0) return var = false;
    adres = shmat(id, nullptr, 0);
    if (adres == reinterpret_cast<void*>(-1)) adres = nullptr;
    xcb_generic_error_t* hata = nullptr;
    if (adres) {
      seg = xcb_generate_id(c);
      hata = xcb_request_check(c, xcb_shm_attach_checked(c, seg, id, 0));
    }
    // Marked for removal at once: it goes when both sides let go, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    if (!adres || hata) {
      std::free(hata);  // e.g. a display on another machine
      seg = 0;
      birak();
      return var = false;
    }
    boyut = yer;
    okunmamis = gereken;
    return true;
  }

  // Both sides fault in their pages of the segment the first time they touch one: a
  // new full-screen segment costs the change that first draws it whole (the first
  // return to the lock) about as much as the frame itself. Once the change that made
  // it is over, this process faults in the rest in a thread of its own (contents
  // kept), and the server reads it into a small scratch pixmap (requests only, no
  // reply waited for).
  void isit(xcb_window_t w) {
    if (!seg || okunmamis >= boyut) return;
    sayfalariAl(okunmamis);
    sunucuyaOkut(w);
    okunmamis = boyut;
  }

  void sayfalariAl(std::size_t bas) {
    const auto sayfa = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    bas -= bas % sayfa;
    if (bas >= boyut || sayfalayici.joinable()) return;
    char* p = static_cast<char*>(adres) + bas;
    const std::size_t n = boyut - bas;
    sayfalayici = std::thread([p, n, sayfa] {
#ifdef MADV_POPULATE_WRITE
      if (madvise(p, n, MADV_POPULATE_WRITE) == 0) return;
#endif
      for (std::size_t i = 0; i < n; i += sayfa)
        static_cast<void>(*static_cast<volatile char*>(p + i));
    });
  }

  void sayfalayiciyiBekle() {
    if (sayfalayici.joinable()) sayfalayici.join();
  }

  void sunucuyaOkut(xcb_window_t w) {
    constexpr std::uint16_t kGen = 1024;  // 32-bit pixels: a 4 KiB page a row
    constexpr std::uint16_t kBant = 64;
    const std::size_t satir = std::size_t{kGen} * 4;
    const auto satirlar = static_cast<std::uint16_t>(std::min<std::size_t>(boyut / satir, 65535));
    const auto ilk = static_cast<std::uint16_t>(std::min<std::size_t>(okunmamis / satir, satirlar));
    if (ilk >= satirlar) return;
    const xcb_pixmap_t p = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, p, w, kGen, kBant);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, p, 0, nullptr);
    for (int y = ilk; y < satirlar; y += kBant) {
      const auto h = static_cast<std::uint16_t>(std::min<int>(kBant, satirlar - y));
      xcb_shm_put_image(c, p, gc, kGen, satirlar, 0, static_cast<std::uint16_t>(y), kGen, h, 0, 0,
                        24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg, 0);
    }
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, p);
    xcb_flush(c);
  }

  void birak() {
    sayfalayiciyiBekle();
    if (seg) std::free(xcb_request_check(c, xcb_shm_detach_checked(c, seg)));
    seg = 0;
    if (adres) shmdt(adres);
    adres = nullptr;
    boyut = okunmamis = 0;
  }
};

IlkKareBellegi& bellek() {
  static IlkKareBellegi b;
  return b;
}

// A full screen of the largest monitor, in bytes of 32-bit pixels.
std::size_t tamEkranBoyutu() {
  std::size_t en = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QSize b = (QSizeF(s->geometry().size()) * s->devicePixelRatio()).toSize();
    en = std::max(en,
                  std::size_t(std::max(0, b.width())) * std::size_t(std::max(0, b.height())) * 4);
  }
  return en;
}

// After the first frame in a new segment: the rest of it is faulted in once that
// change is over.
constexpr int kIsitmaMs = 100;

}  // namespace

void ilkKareyiKoy(QWidget* pencere, QSize boyut, const std::function<void(QImage&)>& ciz) {
  xcb_connection_t* c = x11Baglantisi();
  const xcb_window_t w = yerelPencere(pencere);
  if (!c || w == XCB_WINDOW_NONE || boyut.isEmpty()) return;
  Cevap<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
  // 24-bit windows only: the picture goes as 32-bit pixels without alpha.
  if (!g || g->depth != 24) return;
  const auto gen = static_cast<std::uint16_t>(boyut.width());
  const auto yuk = static_cast<std::uint16_t>(boyut.height());
  const std::size_t satir = std::size_t{gen} * 4;
  const xcb_pixmap_t p = xcb_generate_id(c);
  IlkKareBellegi& b = bellek();
  if (b.hazirla(c, satir * yuk, tamEkranBoyutu())) {
    if (b.okunmamis < b.boyut) {
      QTimer::singleShot(kIsitmaMs, pencere, [pencere] {
        if (const xcb_window_t w = yerelPencere(pencere); w != XCB_WINDOW_NONE) bellek().isit(w);
      });
    }
    // The server may still be reading the last picture from the segment.
    Cevap<xcb_get_input_focus_reply_t> esle(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QImage resim(static_cast<uchar*>(b.adres), gen, yuk, static_cast<qsizetype>(satir),
                 QImage::Format_RGB32);
    ciz(resim);
    if (b.paylasimliPixmap) {
      xcb_shm_create_pixmap(c, p, w, gen, yuk, 24, b.seg, 0);
    } else {
      xcb_create_pixmap(c, 24, p, w, gen, yuk);
      const xcb_gcontext_t gc = xcb_generate_id(c);
      xcb_create_gc(c, gc, p, 0, nullptr);
      xcb_shm_put_image(c, p, gc, gen, yuk, 0, 0, gen, yuk, 0, 0, 24, XCB_IMAGE_FORMAT_Z_PIXMAP,
                        0, b.seg, 0);
      xcb_free_gc(c, gc);
    }
  } else {
    QImage resim(gen, yuk, QImage::Format_RGB32);
    ciz(resim);
    xcb_create_pixmap(c, 24, p, w, gen, yuk);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, p, 0, nullptr);
    // In bands well under the core request limit.
    const int bant = std::max(1, 200000 / static_cast<int>(satir));
    for (int y = 0; y < yuk; y += bant) {
      const int h = std::min(bant, yuk - y);
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, p, gc, gen, static_cast<std::uint16_t>(h), 0,
                    static_cast<std::int16_t>(y), 0, 24, static_cast<std::uint32_t>(h * satir),
                    resim.constScanLine(y));
    }
    xcb_free_gc(c, gc);
  }
  const std::uint32_t degerler[] = {p, XCB_GRAVITY_BIT_FORGET};
  xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY, degerler);
  xcb_free_pixmap(c, p);  // the window keeps it as long as it is the background
  xcb_flush(c);
}

void ilkRengiKoy(QWidget* pencere, QRgb renk) {
  xcb_connection_t* c = x11Baglantisi();
  const xcb_window_t w = yerelPencere(pencere);
  if (!c || w == XCB_WINDOW_NONE) return;
  Cevap<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
  if (!g || g->depth != 24) return;  // 24-bit true colour: the pixel is the RGB value
  const std::uint32_t deger = renk & 0xffffff;
  xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &deger);
}

void ilkKareyiKaldir(QWidget* pencere) {
  xcb_connection_t* c = x11Baglantisi();
  const xcb_window_t w = yerelPencere(pencere);
  if (!c || w == XCB_WINDOW_NONE) return;
  // What the toolkit sets when it creates the window.
  const std::uint32_t degerler[] = {XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST};
  xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY, degerler);
  xcb_flush(c);
}

}  // namespace vek::x11
