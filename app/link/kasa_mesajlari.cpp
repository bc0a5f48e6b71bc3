#include "kasa_mesajlari.h"

#include <QCryptographicHash>
#include <QTextBoundaryFinder>

namespace vek::mesajlar {

namespace {
Json yalin(const char* tip) { return {{"tip", tip}}; }
}  // namespace

Json merhaba(const MerhabaBilgisi& b) {
  Json m = {{"tip", "merhaba"}};
  if (!b.kiraAnahtar.isEmpty()) {
    m["kira"] = utf8(b.kira);
    m["anahtar"] = utf8(b.kiraAnahtar);
  } else {
    m["kod"] = utf8(b.kod);
  }
  if (!b.makineKimligi.isEmpty()) m["mk"] = utf8(b.makineKimligi);
  m["cihaz"] = utf8(b.cihaz);
  m["program"] = "vek";
  m["surum"] = utf8(b.surum);
  m["protokol"] = 2;
  if (b.kurcalama) m["kurcalama"] = true;
  return m;
}

Json talep(std::optional<int> dakika) {
  Json m = {{"tip", "talep"}};
  m["dakika"] = dakika ? Json(*dakika) : Json(nullptr);
  return m;
}

Json talepIptal() { return yalin("talepIptal"); }
Json mesajOkundu() { return yalin("mesajOkundu"); }
Json cagri() { return yalin("cagri"); }
Json cagriIptal() { return yalin("cagriIptal"); }
Json molaTalep() { return yalin("molaTalep"); }
Json molaIptal() { return yalin("molaIptal"); }
Json ekSureTalep() { return yalin("ekSureTalep"); }
Json ekSureIptal() { return yalin("ekSureIptal"); }
Json devamTalep() { return yalin("devamTalep"); }
Json devamIptal() { return yalin("devamIptal"); }

QString ilkKarakterler(const QString& metin, int n) {
  if (metin.size() <= n) return metin;  // never more characters than UTF-16 units
  QTextBoundaryFinder b(QTextBoundaryFinder::Grapheme, metin);
  qsizetype son = 0;
  for (int i = 0; i < n; ++i) {
    const qsizetype sonraki = b.toNextBoundary();
    if (sonraki < 0) return metin;
    son = sonraki;
  }
  return metin.left(son);
}

Json metinMesaji(const QString& metin) {
  Json m = {{"tip", "mesaj"}};
  m["metin"] = utf8(ilkKarakterler(metin, kMetinSiniri));
  return m;
}

Json siparis(const std::vector<std::pair<QString, std::int64_t>>& kalemler) {
  Json k = Json::object();
  for (const auto& [id, adet] : kalemler) k[utf8(id)] = adet;
  Json m = {{"tip", "siparis"}};
  m["kalemler"] = std::move(k);
  return m;
}

Json uyeGiris(const QString& uyeNo, const QString& sifre) {
  Json m = {{"tip", "uyeGiris"}};
  m["uyeNo"] = utf8(uyeNo);
  m["sifre"] = utf8(sifre);
  return m;
}

Json oyunAcildi(const QString& id) {
  Json m = {{"tip", "oyunAcildi"}};
  m["id"] = utf8(id);
  return m;
}

Json ekran(const QString& jpg, bool kucuk) {
  Json m = {{"tip", "ekran"}};
  m["jpg"] = utf8(jpg);
  m["kucuk"] = kucuk;
  return m;
}

Json yetkili(const QString& islem, const QString& tuz, const QString& kod) {
  Json m = {{"tip", "yetkili"}};
  m["islem"] = utf8(islem);
  if (!tuz.isEmpty()) {
    const QByteArray ozet =
        QCryptographicHash::hash((tuz + u':' + kod).toUtf8(), QCryptographicHash::Sha256).toHex();
    m["ozet"] = ozet.toStdString();
  } else {
    m["sifre"] = utf8(kod);
  }
  return m;
}

std::vector<Json> haritalar(const Json& liste) {
  std::vector<Json> sonuc;
  if (!liste.is_array()) return sonuc;
  for (const auto& e : liste) {
    if (e.is_object()) sonuc.push_back(e);
  }
  return sonuc;
}

}  // namespace vek::mesajlar
