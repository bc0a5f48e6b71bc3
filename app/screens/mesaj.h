#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/link/kasa_mesajlari.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLineEdit;

namespace vek {

class AcikGirdi;
class BaslikCubugu;
class Dugme;
class KaydirmaAlani;
class MetinBlogu;

// The messages screen in the side column: the conversation as the cashier last sent
// it (anchored to the bottom), the quick messages of the seat kind and the input. It
// keeps only the typed text; a sent message shows once the cashier's list has it.
class Mesaj : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kEnFazlaKarakter = mesajlar::kMetinSiniri;
  static QStringList hizliMesajlar(bool bilgisayarMi);

  explicit Mesaj(MesajGirdileri girdiler, QWidget* ebeveyn = nullptr);
  ~Mesaj() override;

  // New inputs from a redraw or a new list: typed text, focus and scroll stay.
  void girdileriAyarla(MesajGirdileri girdiler);

  QLineEdit* girdi() const;
  std::vector<MetinBlogu*> baloncuklar() const;  // shown bubbles, first to last
  bool altta() const { return altta_; }          // the list follows new messages

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void showEvent(QShowEvent* olay) override;

 private:
  void kur();
  void guncelle();
  void yerlestir();
  int listeYerlestir(int genislik, int gorunurYukseklik);
  void gonder();
  void sinirla(const QString& yeni);

  MesajGirdileri girdiler_;
  bool altta_ = true;
  bool odaklandi_ = false;
  QString oncekiMetin_;

  BaslikCubugu* baslik_ = nullptr;
  KaydirmaAlani* liste_ = nullptr;
  std::vector<MetinBlogu*> baloncuklar_;
  std::vector<Dugme*> hizli_;
  AcikGirdi* girdi_ = nullptr;
  Dugme* gonderDugmesi_ = nullptr;
  int hizliUst_ = 0;  // top of the quick-message row (its border)
};

}  // namespace vek
