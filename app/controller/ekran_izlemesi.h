#pragma once

#include "app/controller/platform/ekran_yakalayici.h"
#include "app/core/json_yardim.h"
#include "app/core/saat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vek {

// The cashier watching the seat's screen: each request keeps it up 15 s, a large one
// asks for full-width frames for 12 s; one frame at a time goes back.
class EkranIzlemesi {
 public:
  struct Olaylar {
    std::function<bool()> gonderilebilir;  // the screen is up and the link open
    std::function<void(const Json&)> gonder;
    std::function<void()> bitti;  // watching ended with the last frame: redraw
  };

  EkranIzlemesi(const Saat& saat, std::unique_ptr<EkranYakalayici> yakalayici, Olaylar olaylar);

  // A request; true when watching starts with it.
  bool istendi(bool kucuk);
  void ekranGonder();  // the next frame, unless one is under way
  // Once a second: watching ends 15 s after the last request even when no frame
  // follows it; the capture session goes with it (a frame under way closes it when
  // it ends).
  void tik();
  void kapat() { yakalayici_->kapat(); }

  bool izleniyor() const;
  bool buyukEkran() const;
  bool ekranGonderiliyor() const { return ekranGonderiliyor_; }

 private:
  const Saat& saat_;
  std::unique_ptr<EkranYakalayici> yakalayici_;
  Olaylar olaylar_;
  std::optional<std::int64_t> izlemeBitisMs_;
  std::optional<std::int64_t> buyukEkranIstegiMs_;
  bool ekranGonderiliyor_ = false;
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // for continuations
};

}  // namespace vek
