#pragma once

#include "vek_app.h"

#include "app/controller/arayuz_istekleri.h"
#include "app/controller/gorunum_hazirlayici.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QTimer;

namespace vek {

class AnaEkranState;
class Kilit;

// The one screen of the client: owns the controller, starts it when first shown and
// rebuilds its content whenever the controller reports a change. The same screen
// type gets new inputs (it keeps what is being typed); another type replaces it.
class AnaEkran : public QWidget, public ArayuzIstekleri, public GorunumHazirlayici {
  Q_OBJECT
 public:
  explicit AnaEkran(VekBaglami baglam, QWidget* ebeveyn = nullptr);
  ~AnaEkran() override;

  AnaEkranState& durum() { return *durum_; }
  QWidget* icerik() const { return icerik_; }

  void yetkiliDialogu(bool bagli, Dene dene,
                      std::function<void(std::optional<QString>)> sonuc) override;
  void bildirim(const QString& metin) override;

  // A rebuild the controller asked for, done now instead of on the next pass of the
  // event loop (the window is about to take the new view's size).
  void gorunumuHazirla() override;

 protected:
  void showEvent(QShowEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void yenidenKur();
  void icerikKoy(QWidget* yeni);
  template <typename T>
  T* mevcut() const {
    return qobject_cast<T*>(icerik_);
  }
  // The same screen type gets the new inputs; another type is replaced.
  template <typename Ekran, typename Girdi>
  void kur(const Girdi& g) {
    if (auto* e = mevcut<Ekran>()) return e->girdileriAyarla(g);
    icerikKoy(new Ekran(g));
  }

  VekBaglami baglam_;
  std::unique_ptr<AnaEkranState> durum_;
  QWidget* icerik_ = nullptr;
  // The lock screen is the screen every session returns to: kept while another one
  // shows, hidden, and brought back instead of built anew.
  QPointer<Kilit> kilit_;
  QLabel* bildirim_ = nullptr;
  QTimer* bildirimSuresi_ = nullptr;
  bool kurulumBekliyor_ = false;
};

}  // namespace vek
