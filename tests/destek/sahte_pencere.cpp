/*
 * Turns window operations and queries into entries of kayit and keeps the little state that later
 * queries answer from. Operations go through kaydet(), which hands back the preset error or an
 * empty string, and state changes only on the empty one. Place and size changes meet in
 * yerDegisti(), the one spot that calls the listener.
 */
#include "sahte_pencere.h"

namespace vek::test {

namespace {

QString r(const QRect& d) {
  return QStringLiteral("%1,%2,%3,%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height());
}
QString b(bool x) { return x ? QStringLiteral("true") : QStringLiteral("false"); }
// An invalid (empty) rectangle is left out: "true;0,0,800,600" with a place, plain "false"
// without.
QString yerli(bool x, const QRect& d) { return b(x) + (d.isValid() ? ";" + r(d) : QString()); }

}  // namespace

QString SahtePencere::kaydet(const QString& ad, const QString& arguman) {
  // Tests for null, not empty: an empty but non-null title is still logged with its brackets, as
  // "baslik()".
  kayit << (arguman.isNull() ? ad : ad + "(" + arguman + ")");
  return hatalar.value(ad);
}

void SahtePencere::yerDegisti(const QRect& yeni) {
  if (yeni == sinir) return;
  // Set before the listener runs, so a query made from inside the callback sees the new rectangle.
  sinir = yeni;
  if (boyutBildirir && dinleyici) dinleyici(PencereOlayi::boyutlandi);
}

QString SahtePencere::boyutlanabilir(bool evet) { return kaydet("boyutlanabilir", b(evet)); }
QString SahtePencere::tasinabilir(bool evet) { return kaydet("tasinabilir", b(evet)); }
QString SahtePencere::hepUstte() { return kaydet("hepUstte"); }

QString SahtePencere::sinirlar(const QRect& yer) {
  // Logged before the error is looked at, so a refused call shows up in kayit too.
  QString hata = kaydet("sinirlar", r(yer));
  if (hata.isEmpty()) yerDegisti(yer);
  return hata;
}

QString SahtePencere::boyut(const QSize& y) {
  QString hata = kaydet("boyut", QStringLiteral("%1x%2").arg(y.width()).arg(y.height()));
  // A resize keeps the top left corner.
  if (hata.isEmpty()) yerDegisti(QRect(sinir.topLeft(), y));
  return hata;
}

// Aligning and centring are logged only; sinir stays as it was.
QString SahtePencere::sagUsteHizala(const QRect& alan) { return kaydet("sagUsteHizala", r(alan)); }
QString SahtePencere::ortala(const QRect& alan) { return kaydet("ortala", r(alan)); }
QString SahtePencere::odakla() { return kaydet("odakla"); }
QString SahtePencere::goster() { return kaydet("goster"); }

QString SahtePencere::geriYukle() {
  QString hata = kaydet("geriYukle");
  if (hata.isEmpty()) kucultulmus = false;
  return hata;
}

bool SahtePencere::kucultulmusMu() const {
  kayit << "kucultulmusMu?";
  return kucultulmus;
}

bool SahtePencere::odaktaMi() const {
  kayit << "odaktaMi?";
  return odakta;
}

QRect SahtePencere::sinirlariAl() const {
  kayit << "sinirlariAl?";
  return sinir;
}

QString SahtePencere::kapatmayiReddet(bool evet) { return kaydet("kapatmayiReddet", b(evet)); }
QString SahtePencere::yokEt() { return kaydet("yokEt"); }
QString SahtePencere::baslik(const QString& metin) { return kaydet("baslik", metin); }
QString SahtePencere::baslikCubugunuGizle() { return kaydet("baslikCubugunuGizle"); }

bool SahtePencere::tamEkranMi() const {
  kayit << "tamEkranMi?";
  return tamEkran;
}

QString SahtePencere::tamEkrandanCik() {
  QString hata = kaydet("tamEkrandanCik");
  if (hata.isEmpty()) tamEkran = false;
  return hata;
}

bool SahtePencere::buyutulmusMu() const {
  kayit << "buyutulmusMu?";
  return buyutulmus;
}

QString SahtePencere::buyutmeyiKaldir() {
  QString hata = kaydet("buyutmeyiKaldir");
  if (hata.isEmpty()) buyutulmus = false;
  return hata;
}

QString SahtePencere::suruklemeyiBaslat() { return kaydet("suruklemeyiBaslat"); }

QString SahtePencere::ortuler(const QList<QRect>& alanlar, bool oneGetir) {
  QStringList a;
  for (const QRect& d : alanlar) a << r(d);
  // Two areas give "ortuler(true;0,0,800,600;800,0,800,600)"; an empty list leaves
  // "ortuler(true;)".
  return kaydet("ortuler", b(oneGetir) + ";" + a.join(';'));
}

QString SahtePencere::yuzdur(bool evet, const QRect& yer) {
  return kaydet("yuzdur", yerli(evet, yer));
}
QString SahtePencere::kilitle(bool evet, const QRect& yer) {
  return kaydet("kilitle", yerli(evet, yer));
}
QString SahtePencere::odagiGeriVer() { return kaydet("odagiGeriVer"); }

}  // namespace vek::test
