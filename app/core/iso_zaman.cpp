#include "iso_zaman.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace vek {

QString IsoZaman::metin() const {
  QString s = an.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  if (mikro != 0) s += QString::number(mikro).rightJustified(3, u'0');
  return s;
}

QString isoMetin(const QDateTime& an) { return IsoZaman{an, 0}.metin(); }

std::optional<IsoZaman> IsoZaman::coz(const QString& metin) {
  static const QRegularExpression desen(QStringLiteral(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
      R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
  const auto m = desen.match(metin);
  if (!m.hasMatch()) return std::nullopt;
  auto sayi = [&](int i) { return m.captured(i).isEmpty() ? 0 : m.captured(i).toInt(); };

  const QDate tarih(sayi(1), sayi(2), sayi(3));
  int saat = sayi(4), dakika = sayi(5), saniye = sayi(6);
  QString kesir = m.captured(7).left(6).leftJustified(6, u'0');
  const int mikrosaniye = kesir.toInt();
  if (!tarih.isValid() || saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
  const QTime zaman(saat, dakika, saniye, mikrosaniye / 1000);

  QDateTime an;
  if (m.captured(8).isEmpty()) {
    an = QDateTime(tarih, zaman);
  } else {
    int fark = 0;
    if (!m.captured(9).isEmpty()) {
      fark = (sayi(10) * 60 + sayi(11)) * 60;
      if (m.captured(9) == QStringLiteral("-")) fark = -fark;
    }
    an = QDateTime(tarih, zaman, QTimeZone(fark)).toLocalTime();
  }
  if (!an.isValid()) return std::nullopt;
  return IsoZaman{an, mikrosaniye % 1000};
}

}  // namespace vek
