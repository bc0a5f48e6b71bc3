#include "x11_pencere_sistemi.h"
#include "x11_baglanti.h"
#include "x11_ilk_kare.h"

namespace vek {

bool X11PencereSistemi::pencereVar(std::uintptr_t kimlik) const { return x11::pencereVar(kimlik); }

void X11PencereSistemi::ilkKareyiKoy(QWidget* pencere, QSize boyut,
                                     const std::function<void(QImage&)>& ciz) {
  x11::ilkKareyiKoy(pencere, boyut, ciz);
}

void X11PencereSistemi::ilkRengiKoy(QWidget* pencere, QRgb renk) {
  x11::ilkRengiKoy(pencere, renk);
}

void X11PencereSistemi::ilkKareyiKaldir(QWidget* pencere) { x11::ilkKareyiKaldir(pencere); }

void X11PencereSistemi::gonder() {
  if (xcb_connection_t* c = x11::x11Baglantisi()) xcb_flush(c);
}

}  // namespace vek
