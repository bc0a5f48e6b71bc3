#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/kilit_cercevesi.h"
#include "app/screens/masa_basligi.h"

#include "app/cloud/reklam.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vek {

class BeklemeGostergesi;
class Dugme;
class Etiket;
class Girdi;
class Marka;
class ReklamAlani;
class Saat;
class Simge;
class TamEkran;


// The lock screen: covers the seat whenever no time runs. The customer asks for
// time, a member logs in, anybody calls staff. It keeps only what is being typed or
// chosen (the two fields, the tab, the time option); every action goes out through
// the callbacks and its effect comes back as new inputs.
class Kilit : public QWidget {
  Q_OBJECT
 public:
  enum class Kart { Hazirlaniyor, Baglaniyor, Kapandi, TalepBekliyor, Bos };
  static Kart kartIcin(const KilitGirdileri& g);

  explicit Kilit(KilitGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Kilit() override;

  // New inputs from a redraw: updates in place, typed text and focus stay.
  void girdileriAyarla(KilitGirdileri girdiler);
  // The lock shown anew (a session ended): as a new one would be, nothing typed or
  // chosen by the last customer, the shell's animation and the promotions from their
  // start.
  void bastanAl(KilitGirdileri girdiler);

  // The clock of the top bar reads this (null: the system clock).
  void saatAyarla(const Saat* saat);

  TamEkran* kabuk() const { return cerceve_->kabuk(); }
  Kart kart() const { return kartIcin(girdiler_); }
  bool uyeSekmesi() const { return uyeSekmesi_; }
  std::optional<int> dakika() const { return dakika_; }

 private:
  void kur();
  void guncelle();
  void yerlestir(qreal olcek);
  void giris();
  void saatiYaz();

  KilitGirdileri girdiler_;
  const Saat* saat_ = nullptr;

  // Screen state.
  bool uyeSekmesi_ = true;
  std::optional<int> dakika_ = 60;

  KilitCercevesi* cerceve_ = nullptr;

  Marka* marka_ = nullptr;
  Etiket* salonYazi_ = nullptr;
  Etiket* saatYazi_ = nullptr;

  MasaBasligi masaBasligi_;
  Etiket* duyuruKutu_ = nullptr;
  Simge* duyuruSimge_ = nullptr;
  Etiket* duyuruYazi_ = nullptr;

  Etiket* kartKutu_ = nullptr;
  BeklemeGostergesi* donen_ = nullptr;
  Etiket* bekleniyor_ = nullptr;
  Etiket* hazirlaniyor_ = nullptr;
  Simge* bayrak_ = nullptr;
  Etiket* odeme_ = nullptr;
  Etiket* talepYazi_ = nullptr;
  BeklemeGostergesi* cubuk_ = nullptr;
  Dugme* geriAl_ = nullptr;

  Dugme* sekmeUye_ = nullptr;
  Dugme* sekmeSure_ = nullptr;
  Etiket* uyeNoBaslik_ = nullptr;
  Girdi* uyeNo_ = nullptr;
  Etiket* sifreBaslik_ = nullptr;
  Girdi* sifre_ = nullptr;
  Dugme* girisDugmesi_ = nullptr;
  Etiket* uyeBilgi_ = nullptr;

  Etiket* soru_ = nullptr;
  std::array<Dugme*, 4> secenekler_{};
  Dugme* gonder_ = nullptr;
  Etiket* talepBilgi_ = nullptr;

  Etiket* ayrac_ = nullptr;
  ReklamAlani* reklam_ = nullptr;
  Dugme* cagir_ = nullptr;
};

}  // namespace vek
