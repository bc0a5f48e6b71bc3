#include "oturum_durumu.h"

namespace vek {

const protokol::DurumKaydi& OturumDurumu::kayit() const {
  static const protokol::DurumKaydi bos;
  return durum_ ? *durum_ : bos;
}

QString OturumDurumu::durumMetni() const { return kayit().durumMetni(); }

QString OturumDurumu::durumAdi() const {
  const QString ad = durumMetni();
  if (ad == u"acik" && kayit().sureli && kalan().value_or(1) < 1) return QStringLiteral("doldu");
  return ad;
}

std::optional<std::int64_t> OturumDurumu::kalan() const {
  const auto k = kayit().kalan;
  if (!k) return std::nullopt;
  return durumMetni() == u"acik" ? doygunCikar(*k, gecenSaniye()) : *k;
}

std::int64_t OturumDurumu::gecen() const {
  if (!durum_) return 0;
  return doygunTopla(durum_->gecen, durumMetni() == u"acik" ? gecenSaniye() : 0);
}

std::int64_t OturumDurumu::uyariDk() const { return kayit().uyariDk.value_or(5); }

std::int64_t OturumDurumu::uyariSn() const { return doygunCarp(uyariDk(), 60); }

// One that is not a whole number shows as 0.
std::int64_t OturumDurumu::okunmamis() const { return sinirla(kayit().okunmamis.value_or(0)); }

}  // namespace vek
