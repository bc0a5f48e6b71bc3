#include "oturum_durumu.h"

namespace vek {

QString OturumDurumu::durumMetni() const {
  return durum ? metinBicimi(*durum, "durum") : QString();
}

QString OturumDurumu::durumAdi() const {
  const QString ad = durumMetni();
  if (ad == u"acik" && bayrak("sureli") && kalan().value_or(1) < 1) return QStringLiteral("doldu");
  return ad;
}

std::optional<std::int64_t> OturumDurumu::kalan() const {
  if (!durum) return std::nullopt;
  const auto k = sinirliTamSayi(*durum, "kalan");
  if (!k) return std::nullopt;
  return durumMetni() == u"acik" ? doygunCikar(*k, gecenSaniye()) : *k;
}

std::int64_t OturumDurumu::gecen() const {
  if (!durum) return 0;
  return doygunTopla(sinirliSayi(*durum, "gecen"), durumMetni() == u"acik" ? gecenSaniye() : 0);
}

std::int64_t OturumDurumu::uyariDk() const {
  if (!durum) return 5;
  return sinirliTamSayi(*durum, "uyariDk").value_or(5);
}

std::int64_t OturumDurumu::uyariSn() const { return doygunCarp(uyariDk(), 60); }

bool OturumDurumu::bayrak(std::string_view anahtar) const {
  return durum && vek::bayrak(*durum, anahtar);
}

std::int64_t OturumDurumu::sayi(std::string_view anahtar) const {
  return durum ? sinirliSayi(*durum, anahtar) : 0;
}

QString OturumDurumu::metin(std::string_view anahtar) const {
  return durum ? metinBicimi(*durum, anahtar) : QString();
}

}  // namespace vek
