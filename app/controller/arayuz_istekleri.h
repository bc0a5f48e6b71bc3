#pragma once

#include "pencere_kontrol.h"

#include <QString>

#include <functional>
#include <optional>

namespace vek {

// What the controller asks of the user interface itself; the main window implements
// it and tests fake it.
class ArayuzIstekleri {
 public:
  // Checks a staff code for an action; answers none when accepted, else the error text.
  using Dene = std::function<void(const QString& islem, const QString& kod,
                                  std::function<void(std::optional<QString>)> sonuc)>;

  virtual ~ArayuzIstekleri() = default;
  // Shows the staff dialog without blocking; `sonuc` gets the chosen action or none.
  virtual void yetkiliDialogu(bool bagli, Dene dene,
                              std::function<void(std::optional<QString>)> sonuc) = 0;
  // A short notice at the foot of the window.
  virtual void bildirim(const QString& metin) = 0;
};

// Answers every window operation at once: the controller without a window.
class SessizPencere final : public PencereKontrol {
 public:
  void calistir(const PencereKomutu&, Cevap cevap) override {
    if (cevap) cevap({});
  }
  void dinleyiciAyarla(Dinleyici) override {}
};

}  // namespace vek
