#include "bicim.h"

#include <cstdlib>

namespace vek {

QString iki(std::int64_t n) { return QString::number(n).rightJustified(2, u'0'); }

QString saatYazi(std::int64_t saniye) {
  if (saniye < 0) saniye = 0;
  return iki(saniye / 3600) + u':' + iki(saniye % 3600 / 60) + u':' + iki(saniye % 60);
}

QString sureMetni(std::int64_t saniye) {
  if (saniye < 0) saniye = 0;
  const std::int64_t dakika = saniye / 60;
  if (dakika < 60) return QString::number(dakika) + QStringLiteral(" dk");
  const std::int64_t saat = saniye / 3600;
  const std::int64_t artan = dakika - 60 * saat;
  if (artan == 0) return QString::number(saat) + QStringLiteral(" saat");
  return QString::number(saat) + QStringLiteral(" saat ") + QString::number(artan) + QStringLiteral(" dk");
}

QString tl(std::int64_t kurus) {
  // Unsigned so that the most negative amount has an absolute value too.
  const std::uint64_t mutlak =
      kurus < 0 ? 0 - static_cast<std::uint64_t>(kurus) : static_cast<std::uint64_t>(kurus);
  const QString rakamlar = QString::number(mutlak / 100);
  QString tam;
  for (qsizetype i = 0; i < rakamlar.size(); ++i) {
    if (i > 0 && (rakamlar.size() - i) % 3 == 0) tam += u'.';
    tam += rakamlar[i];
  }
  QString sonuc = tam;
  if (kurus < 0) sonuc.prepend(u'-');
  const std::uint64_t kesir = mutlak % 100;
  if (kesir != 0) sonuc += u',' + QString::number(kesir).rightJustified(2, u'0');
  return sonuc + QStringLiteral(" TL");
}

}  // namespace vek
