#pragma once

#include "runner/pencere_sistemi.h"

namespace vek {

// The X server's part of the client's windows, over the client's own X connection.
class X11PencereSistemi final : public PencereSistemi {
 public:
  bool pencereVar(std::uintptr_t kimlik) const override;
  void ilkKareyiKoy(QWidget* pencere, QSize boyut,
                    const std::function<void(QImage&)>& ciz) override;
  void ilkRengiKoy(QWidget* pencere, QRgb renk) override;
  void ilkKareyiKaldir(QWidget* pencere) override;
  void gonder() override;
};

}  // namespace vek
