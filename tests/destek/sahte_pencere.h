#pragma once

#include "app/controller/pencere_kontrol.h"

#include <QMap>
#include <QStringList>

namespace vek::test {

// Records every window operation as text, in order, and answers from a small state.
class SahtePencere final : public PencereKontrol {
 public:
  QString boyutlanabilir(bool evet) override;
  QString tasinabilir(bool evet) override;
  QString hepUstte() override;
  QString sinirlar(const QRect& yer) override;
  QString boyut(const QSize& b) override;
  QString sagUsteHizala(const QRect& alan) override;
  QString ortala(const QRect& alan) override;
  QString odakla() override;
  QString goster() override;
  QString geriYukle() override;
  bool kucultulmusMu() const override;
  bool odaktaMi() const override;
  QRect sinirlariAl() const override;
  QString kapatmayiReddet(bool evet) override;
  QString yokEt() override;
  QString baslik(const QString& metin) override;
  QString baslikCubugunuGizle() override;
  bool tamEkranMi() const override;
  QString tamEkrandanCik() override;
  bool buyutulmusMu() const override;
  QString buyutmeyiKaldir() override;
  QString suruklemeyiBaslat() override;
  QString ortuler(const QList<QRect>& alanlar, bool oneGetir) override;
  QString yuzdur(bool evet, const QRect& yer) override;
  QString kilitle(bool evet, const QRect& yer) override;
  QString odagiGeriVer() override;
  void dinleyiciAyarla(Dinleyici d) override { dinleyici = std::move(d); }

  // "sinirlar(0,0,800,600)", "odaktaMi?", ...; queries end in '?'.
  mutable QStringList kayit;
  // An operation's name -> the error it answers instead of doing anything.
  QMap<QString, QString> hatalar;
  // A new size or place is reported to the listener from inside the call, as a real
  // window reports its resize.
  bool boyutBildirir = false;
  Dinleyici dinleyici;

  // State the queries answer from.
  bool tamEkran = false, buyutulmus = false, kucultulmus = false, odakta = true;
  QRect sinir{0, 0, 800, 600};

 private:
  // Records the call; the error set for the operation, if any.
  QString kaydet(const QString& ad, const QString& arguman = {});
  void yerDegisti(const QRect& yeni);
};

}  // namespace vek::test
