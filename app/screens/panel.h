#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/kit/tema.h"

#include <QWidget>

#include <optional>

namespace vek {

class BasmaDinleyici;
class Dugme;
class Etiket;
class IlerlemeCubugu;
class KesuRozet;
class MetinBlogu;
class ReklamAlani;
class SimgeDugmesi;
class SuruklemeAlani;

// The session panel: a column of tema::kPanelEn at the right edge with the big clock, the
// amounts, the notices and the request buttons. Redrawn every second: new inputs
// change texts and colours in place, and the column is laid out again only when a
// part appears, disappears or changes its height.
class Panel : public QWidget {
  Q_OBJECT
 public:
  // The shortest column laid out whole: a 1024 x 600 display. Shorter ones are cut at
  // the foot.
  static constexpr int kEnKucukYukseklik = 600 - tema::kPanelAltPay;

  static bool uyarida(const PanelGirdileri& g);         // from 300 s left, whatever uyariSn says
  static qreal ilerlemeOrani(const PanelGirdileri& g);  // 0..1; full when it does not apply

  explicit Panel(PanelGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Panel() override;

  void girdileriAyarla(PanelGirdileri girdiler);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;

 private:
  void kur();
  void guncelle();
  void yerlestir();
  // Lays the column out with the announcement at most this many lines (0: hidden);
  // gives the foot of the body.
  qreal govdeYerlestir(int duyuruSatiri);
  void sigdir();

  PanelGirdileri girdiler_;

  // What decides the layout; the column is laid out again only when it changes.
  struct Yerlesim {
    bool bagli, bakiye, izleniyor, molaRed, oyunlar, bilgisayarMi;
    QString masaAdi, duyuru;
    bool operator==(const Yerlesim&) const = default;
  };
  std::optional<Yerlesim> yerlesim_;

  BasmaDinleyici* dinleyici_ = nullptr;

  SuruklemeAlani* baslik_ = nullptr;
  Etiket* masaYazi_ = nullptr;
  KesuRozet* rozet_ = nullptr;
  Etiket* uyeYazi_ = nullptr;
  SimgeDugmesi* kucult_ = nullptr;

  Etiket* kopuk_ = nullptr;
  Etiket* sureBaslik_ = nullptr;
  Etiket* saat_ = nullptr;
  IlerlemeCubugu* ilerleme_ = nullptr;

  Etiket* tutarKutu_ = nullptr;
  Etiket* tutarBaslik_ = nullptr;
  Etiket* tutar_ = nullptr;
  Etiket* bakiyeKutu_ = nullptr;
  Etiket* bakiyeBaslik_ = nullptr;
  Etiket* bakiye_ = nullptr;

  Etiket* duyuru_ = nullptr;
  Etiket* izleniyor_ = nullptr;

  Dugme* siparis_ = nullptr;
  Dugme* cagri_ = nullptr;
  Dugme* mesaj_ = nullptr;
  Dugme* mola_ = nullptr;
  Dugme* oyunlar_ = nullptr;
  Etiket* molaRed_ = nullptr;
  MetinBlogu* cevrimdisi_ = nullptr;

  ReklamAlani* reklam_ = nullptr;
  Etiket* altYazi_ = nullptr;
};

}  // namespace vek
