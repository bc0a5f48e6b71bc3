#include "ekran_bilesimi.h"

#include <algorithm>

namespace vek {

namespace {

KurulumGirdileri kurulum(const BilesimDurumu& d, BilesimEylemleri* e) {
  KurulumGirdileri k;
  k.firmaKutusu.sahiplikDurumu = d.sahiplikDurumu;
  k.firmaKutusu.eslesmeKodu = d.eslesmeKodu;
  k.firmaKutusu.makineAdi = d.firmaMakineAdi;
  k.firmaKutusu.engelFirma = d.engelFirma;
  k.firmaKutusu.firma = d.sahipli ? d.firma : QString();
  k.elleEslesme = d.engelFirma.isEmpty() && !d.sahipli;
  k.kasaAdres = d.kasaAdres;
  k.kod = d.kod;
  k.gevsek = d.gevsek;
  if (d.yetkiliAyar && d.ekranlar.size() > 1) {
    k.ekranlar = d.ekranlar;
    k.ekran = d.secilenEkran;
    k.onEkran = [e](const QString& ad) { e->ekranSec(ad); };
  }
  k.kasalar = d.kasalar;
  k.uyari = d.baglantiUyarisi;
  k.yetkiliAyar = d.yetkiliAyar;
  if (!d.yetkiliAyar) k.onYetkili = [e] { e->yetkili(); };
  if (d.yetkiliAyar && d.ayarTamam) k.onVazgec = [e] { e->ayarKapat(); };
  k.onKaydet = [e](const QString& a, const QString& c, bool g) { e->kaydet(a, c, g); };
  k.onSurukle = [e] { e->surukle(); };
  return k;
}

// The lock card; while the clean-up runs it only says so.
KilitGirdileri kilit(const BilesimDurumu& d, BilesimEylemleri* e, bool hazirlaniyor) {
  const protokol::DurumKaydi& kayit = d.kayit;
  KilitGirdileri k;
  k.salon = kayit.salon;
  k.masaAdi = d.masaAdi;
  k.duyuru = d.duyuru;
  k.durum = d.durumAdi;
  k.bagli = d.bagli;
  k.bilgisayarMi = d.bilgisayarMi;
  k.reklamlar = d.reklamlar;
  k.reklamGorseli = d.reklamGorseli;
  if (hazirlaniyor) {
    k.uyari = d.afis;
    k.hazirlaniyor = true;
    return k;
  }
  // Before the first record the link's own line says what it is doing.
  k.uyari = d.durumAdi == u"baglaniyor" ? d.baglantiUyarisi : d.afis;
  k.uyeAcik = kayit.uyeAcik;
  k.uyeBekliyor = d.uyeBekliyor;
  k.uyeHata = d.uyeHata;
  k.onGiris = [e](const QString& n, const QString& s) { e->uyeGiris(n, s); };
  k.talep = kayit.talep;
  k.talepRed = kayit.talepRed;
  k.onSureIste = [e](std::optional<int> dk) { e->sureIste(dk); };
  k.onTalepIptal = [e] { e->talepIptal(); };
  k.cagri = kayit.cagri;
  k.onCagri = [e, c = k.cagri] { e->cagriDegistir(c); };
  k.onYetkili = [e] { e->yetkili(); };
  return k;
}

DuraklatildiGirdileri duraklatildi(const BilesimDurumu& d, BilesimEylemleri* e) {
  DuraklatildiGirdileri g;
  g.masaAdi = d.masaAdi;
  g.kalan = d.kalan;
  g.bagli = d.bagli;
  g.devamTalep = d.kayit.devamTalep;
  g.devamRed = d.kayit.devamRed;
  g.onDevam = [e, t = g.devamTalep] { e->devamDegistir(t); };
  g.bilgisayarMi = d.bilgisayarMi;
  g.uyari = d.afis;
  g.onYetkili = [e] { e->yetkili(); };
  return g;
}

SureDolduGirdileri sureDoldu(const BilesimDurumu& d, BilesimEylemleri* e) {
  const protokol::DurumKaydi& kayit = d.kayit;
  SureDolduGirdileri g;
  g.masaAdi = d.masaAdi;
  g.gecen = d.gecen;
  g.toplam = kayit.toplam;
  g.siparisTutari = kayit.siparisTutari;
  g.bagli = d.bagli;
  g.ekSureTalep = kayit.ekSureTalep;
  g.ekSureRed = kayit.ekSureRed;
  g.cagri = kayit.cagri;
  g.onEkSure = [e, t = g.ekSureTalep] { e->ekSureDegistir(t); };
  g.onKasadaOde = [e] { e->kasadaOde(); };
  g.bilgisayarMi = d.bilgisayarMi;
  g.onCagri = [e, c = g.cagri] { e->cagriDegistir(c); };
  g.uyari = d.afis;
  g.onYetkili = [e] { e->yetkili(); };
  return g;
}

MiniGirdileri mini(const BilesimDurumu& d, BilesimEylemleri* e) {
  MiniGirdileri m;
  m.masaAdi = d.masaAdi;
  m.sureli = d.kayit.sureli;
  m.kalan = d.kalan;
  m.gecen = d.gecen;
  m.bagli = d.bagli;
  m.okunmamis = d.okunmamis;
  m.onAc = [e] { e->panelAcEylem(); };
  m.uyariSn = d.uyariSn;
  m.izleniyor = d.izleniyor;
  m.onSurukle = [e] { e->surukle(); };
  return m;
}

PanelGirdileri panel(const BilesimDurumu& d, BilesimEylemleri* e) {
  const protokol::DurumKaydi& kayit = d.kayit;
  PanelGirdileri p;
  p.salon = kayit.salon;
  p.masaAdi = d.masaAdi;
  p.uye = kayit.uye;
  p.sureli = kayit.sureli;
  p.kalan = d.kalan;
  p.gecen = d.gecen;
  p.toplam = kayit.toplam;
  p.bakiye = kayit.bakiye;
  p.bagli = d.bagli;
  p.cagri = kayit.cagri;
  p.siparisBekliyor = kayit.siparisBekliyor;
  p.okunmamis = d.okunmamis;
  p.molaTalep = kayit.molaTalep;
  p.molaRed = kayit.molaRed;
  p.onSiparis = [e] { e->siparisAc(); };
  p.izleniyor = d.izleniyor;
  p.duyuru = d.duyuru;
  p.onCagri = [e, c = p.cagri] { e->cagriDegistir(c); };
  p.onMesaj = [e] { e->mesajAc(); };
  p.onMola = [e, t = p.molaTalep] { e->molaDegistir(t); };
  p.onKucult = [e] { e->panelKapat(); };
  if (!d.oyunlar.empty()) p.onOyunlar = [e] { e->oyunlarAc(); };
  p.onBasildi = [e] { e->panelBasildi(); };
  p.uyariSn = d.uyariSn;
  p.reklamlar = d.reklamlar;
  p.reklamGorseli = d.reklamGorseli;
  p.onSurukle = [e] { e->surukle(); };
  p.bilgisayarMi = d.bilgisayarMi;
  return p;
}

}  // namespace

EkranTanimi ekranTanimi(const BilesimDurumu& d, BilesimEylemleri& eylemler) {
  BilesimEylemleri* e = &eylemler;
  // The view decision chose the covering screen; this only renders it.
  switch (d.gorunum) {
    case Gorunum::kurulum:
      if (d.ekran == KilitEkrani::calinti) return CalintiGirdileri{d.firma};
      return kurulum(d, e);
    case Gorunum::kilit:
      switch (d.ekran) {
        case KilitEkrani::duraklatildi:
          return duraklatildi(d, e);
        case KilitEkrani::doldu:
          return sureDoldu(d, e);
        case KilitEkrani::hazirlaniyor:
          return kilit(d, e, true);
        default:
          return kilit(d, e, false);
      }
    case Gorunum::mini:
      return mini(d, e);
    case Gorunum::panel:
      return panel(d, e);
    case Gorunum::siparis:
      return SiparisGirdileri{d.masaAdi, d.urunler, [e] { e->siparisKapat(); },
                              [e](const auto& k) { e->siparisGonder(k); }, d.bagli};
    case Gorunum::mesaj:
      return MesajGirdileri{d.mesajListesi, d.bagli, d.bilgisayarMi,
                            [e](const QString& m) { e->mesajGonder(m); }, [e] { e->mesajKapat(); }};
    case Gorunum::oyunlar:
      return OyunlarGirdileri{d.masaAdi, d.oyunlar, d.kurulu,
                              [e](const Json& oyun) { e->oyunAc(oyun); },
                              [e] { e->oyunlarKapat(); }};
    case Gorunum::bakim: {
      BakimGirdileri b;
      b.kalanSn = std::max<std::int64_t>(d.bakimKalanSn, 0);
      b.onKilitle = [e] { e->bakimBitir(); };
      b.onSurukle = [e] { e->surukle(); };
      return b;
    }
  }
  return KilitGirdileri{};
}

}  // namespace vek
