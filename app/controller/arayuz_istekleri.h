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

// Does nothing and reports every window operation done: the controller without a window.
class SessizPencere final : public PencereKontrol {
 public:
  QString boyutlanabilir(bool) override { return {}; }
  QString tasinabilir(bool) override { return {}; }
  QString hepUstte() override { return {}; }
  QString sinirlar(const QRect&) override { return {}; }
  QString boyut(const QSize&) override { return {}; }
  QString sagUsteHizala(const QRect&) override { return {}; }
  QString ortala(const QRect&) override { return {}; }
  QString odakla() override { return {}; }
  QString goster() override { return {}; }
  QString geriYukle() override { return {}; }
  bool kucultulmusMu() const override { return false; }
  bool odaktaMi() const override { return false; }
  QRect sinirlariAl() const override { return {}; }
  QString kapatmayiReddet(bool) override { return {}; }
  QString yokEt() override { return {}; }
  QString baslik(const QString&) override { return {}; }
  QString baslikCubugunuGizle() override { return {}; }
  bool tamEkranMi() const override { return false; }
  QString tamEkrandanCik() override { return {}; }
  bool buyutulmusMu() const override { return false; }
  QString buyutmeyiKaldir() override { return {}; }
  QString suruklemeyiBaslat() override { return {}; }
  QString ortuler(const QList<QRect>&, bool) override { return {}; }
  QString yuzdur(bool, const QRect&) override { return {}; }
  QString kilitle(bool, const QRect&) override { return {}; }
  QString odagiGeriVer() override { return {}; }
  void dinleyiciAyarla(Dinleyici) override {}
};

}  // namespace vek
