#pragma once

#include "app/controller/pencere_kontrol.h"

#include <QStringList>

#include <map>
#include <vector>

namespace vek::test {

// Records every window operation as text and answers from a small state, at once
// or never (a window system that hangs).
class SahtePencere final : public PencereKontrol {
 public:
  void calistir(const PencereKomutu& k, Cevap cevap) override;
  void dinleyiciAyarla(Dinleyici d) override { dinleyici = std::move(d); }

  static QString metin(const PencereKomutu& k);

  QStringList kayit;
  bool cevapVer = true;
  std::vector<Cevap> bekleyenler;  // answers held back while cevapVer is false
  Dinleyici dinleyici;

  // State the queries answer from.
  bool tamEkran = false, buyutulmus = false, kucultulmus = false, odakta = true;
  QRect sinir{0, 0, 800, 600};
};

}  // namespace vek::test
