#pragma once

// Screen captures over xcb and the comparison that tells a complete first frame of a
// view from an incomplete one, for the transition test and its benchmark.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vek::ekran_karesi {

struct Serbest {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Cevap = std::unique_ptr<T, Serbest>;

struct Dikdortgen {
  int x = 0, y = 0, g = 0, y2 = 0;  // y2: height
  bool operator==(const Dikdortgen&) const = default;
};

struct Resim {
  int g = 0, h = 0;
  std::vector<std::uint32_t> p;  // 0x00RRGGBB
};

// The rectangle of the root window as it is on the screen now (24-bit displays).
inline std::optional<Resim> yakala(xcb_connection_t* bag, xcb_window_t kok, const Dikdortgen& d) {
  Cevap<xcb_get_image_reply_t> r(xcb_get_image_reply(
      bag,
      xcb_get_image(bag, XCB_IMAGE_FORMAT_Z_PIXMAP, kok, static_cast<std::int16_t>(d.x),
                    static_cast<std::int16_t>(d.y), static_cast<std::uint16_t>(d.g),
                    static_cast<std::uint16_t>(d.y2), 0xffffffff),
      nullptr));
  if (!r || r->depth != 24) return std::nullopt;
  const int uzunluk = xcb_get_image_data_length(r.get());
  if (uzunluk < d.g * d.y2 * 4) return std::nullopt;
  Resim s{d.g, d.y2, std::vector<std::uint32_t>(static_cast<std::size_t>(d.g) * d.y2)};
  std::memcpy(s.p.data(), xcb_get_image_data(r.get()), s.p.size() * 4);
  for (auto& p : s.p) p &= 0xffffff;
  return s;
}

inline void ppmYaz(const Resim& r, const std::string& yol) {
  std::FILE* f = std::fopen(yol.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", r.g, r.h);
  for (std::uint32_t p : r.p) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                  static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

inline bool farkli(std::uint32_t a, std::uint32_t b) {
  for (int k : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> k) & 0xff) - static_cast<int>((b >> k) & 0xff)) > 24)
      return true;
  }
  return false;
}

// Percent of pixels that differ between a and b, leaving out those within `pay`
// pixels of one that changes between b and c by itself (clocks, the animation), and
// a content that sways by a pixel: a pixel counts only when none of b's pixels around
// it matches.
inline double farkYuzde(const Resim& a, const Resim& b, const Resim& c, int pay) {
  const int g = a.g, h = a.h;
  std::vector<char> satir(static_cast<std::size_t>(g) * h, 0), oynak(satir.size(), 0);
  // Rows first, then columns: a square around every changing pixel.
  for (int y = 0; y < h; ++y) {
    int son = -1000000;
    for (int x = 0; x < g; ++x) {
      if (farkli(b.p[y * g + x], c.p[y * g + x])) son = x;
      if (x - son <= pay) satir[y * g + x] = 1;
    }
    son = 1000000;
    for (int x = g - 1; x >= 0; --x) {
      if (farkli(b.p[y * g + x], c.p[y * g + x])) son = x;
      if (son - x <= pay) satir[y * g + x] = 1;
    }
  }
  for (int x = 0; x < g; ++x) {
    int son = -1000000;
    for (int y = 0; y < h; ++y) {
      if (satir[y * g + x]) son = y;
      if (y - son <= pay) oynak[y * g + x] = 1;
    }
    son = 1000000;
    for (int y = h - 1; y >= 0; --y) {
      if (satir[y * g + x]) son = y;
      if (son - y <= pay) oynak[y * g + x] = 1;
    }
  }
  const auto hicbiri = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int u = x + dx, v = y + dy;
        if (u >= 0 && v >= 0 && u < g && v < h && !farkli(a.p[y * g + x], b.p[v * g + u]))
          return false;
      }
    }
    return true;
  };
  std::size_t n = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < g; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * g + x;
      n += !oynak[i] && farkli(a.p[i], b.p[i]) && hicbiri(x, y);
    }
  }
  return a.p.empty() ? 0 : 100.0 * n / a.p.size();
}

// Percent of pure black pixels: nothing painted there (the client's views have none).
inline double siyahYuzde(const Resim& a) {
  std::size_t n = 0;
  for (std::uint32_t p : a.p) n += p == 0;
  return a.p.empty() ? 0 : 100.0 * n / a.p.size();
}

// The limits of a complete first frame. A view missing its texts differs in several
// percent of its pixels, one at another size or not painted in most of them; what
// moves by itself and was still at rest in the later captures (a promotion's fade,
// say) stays well under 1 %.
inline bool tam(double fark, double siyah) { return fark <= 1.0 && siyah <= 0.5; }

}  // namespace vek::ekran_karesi
