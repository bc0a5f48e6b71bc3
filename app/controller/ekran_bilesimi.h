#pragma once

#include "ekran_girdileri.h"
#include "gorunum.h"

#include "app/link/kasa_protokolu.h"

#include <cstdint>
#include <optional>
#include <vector>

// The composition of the main screen: which screen with which inputs, from values the
// controller takes of its state. No clock, no link, no widget: a function of its inputs.
namespace vek {

// What the composition reads.
struct BilesimDurumu {
  Gorunum gorunum = Gorunum::kilit;
  KilitEkrani ekran = KilitEkrani::kilit;  // the decision's choice for a covering view

  bool bagli = false;
  bool bilgisayarMi = true;
  QString masaAdi;
  std::optional<QString> afis;             // the link banner, none while connected
  std::optional<QString> baglantiUyarisi;  // the link's own warning
  QString duyuru;

  // The session, counted on to now.
  protokol::DurumKaydi kayit;                       // without a record every value absent
  QString durumAdi = QStringLiteral("baglaniyor");  // before the first record
  std::optional<std::int64_t> kalan;
  std::int64_t gecen = 0;
  std::int64_t okunmamis = 0;
  std::int64_t uyariSn = 0;
  bool izleniyor = false;

  // Setup and ownership.
  QString firma;  // as saved; shown by the ownership box only when owned
  QString engelFirma;
  bool sahipli = false;
  bool ayarTamam = false;
  QString kasaAdres;
  QString kod;
  bool gevsek = false;
  EkranSecenekleri ekranlar;  // the outputs staff can choose from (two or more)
  QString secilenEkran;       // the chosen one; empty: the default
  BulunanKasalar kasalar;
  std::optional<QString> sahiplikDurumu;
  QString eslesmeKodu;
  QString firmaMakineAdi;
  bool yetkiliAyar = false;

  // The lock's member login.
  bool uyeBekliyor = false;
  std::optional<QString> uyeHata;

  std::vector<Reklam> reklamlar;
  ReklamGorseli reklamGorseli;
  std::vector<Json> urunler;
  std::vector<Json> mesajListesi;
  std::vector<Json> oyunlar;
  std::optional<QSet<QString>> kurulu;
  std::int64_t bakimKalanSn = 0;  // may have run below 0
};

// What the screens' actions call.
class BilesimEylemleri {
 public:
  virtual ~BilesimEylemleri() = default;
  virtual void yetkili() = 0;
  virtual void surukle() = 0;  // the window's native drag
  virtual void ayarKapat() = 0;
  virtual void kaydet(const QString& kasaAdres, const QString& kod, bool gevsek) = 0;
  virtual void ekranSec(const QString& ad) = 0;  // at once; empty: the default
  virtual void devamDegistir(bool devamTalep) = 0;
  virtual void ekSureDegistir(bool ekSureTalep) = 0;
  virtual void kasadaOde() = 0;
  virtual void cagriDegistir(bool cagri) = 0;
  virtual void uyeGiris(const QString& uyeNo, const QString& sifre) = 0;
  virtual void sureIste(std::optional<int> dakika) = 0;
  virtual void talepIptal() = 0;
  virtual void panelAcEylem() = 0;
  virtual void panelBasildi() = 0;  // keeps the panel open
  virtual void panelKapat() = 0;
  virtual void siparisAc() = 0;
  virtual void mesajAc() = 0;
  virtual void oyunlarAc() = 0;
  virtual void molaDegistir(bool molaTalep) = 0;
  virtual void siparisGonder(const std::vector<std::pair<QString, std::int64_t>>& kalemler) = 0;
  virtual void siparisKapat() = 0;
  virtual void mesajGonder(const QString& metin) = 0;
  virtual void mesajKapat() = 0;
  virtual void oyunAc(const Json& oyun) = 0;
  virtual void oyunlarKapat() = 0;
  virtual void bakimBitir() = 0;
};

// The screen for d.gorunum; its actions call e, which must outlive the screen.
EkranTanimi ekranTanimi(const BilesimDurumu& d, BilesimEylemleri& e);

}  // namespace vek
