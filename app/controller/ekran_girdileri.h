#pragma once

#include "gorunum.h"

#include "app/cloud/reklam.h"
#include "app/core/json_yardim.h"
#include "app/link/kasa_adresi.h"

#include <QImage>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// What each screen is given: the values it shows and the actions it may call.
// Plain structs, so the controller composes screens without widgets.
namespace vek {

using Eylem = std::function<void()>;

// Loaded promotion pictures: none when there is no picture (the text shows), a null
// image while it loads, else the picture.
using ReklamGorseli = std::function<std::optional<QImage>(const QString& gorsel)>;

struct KilitGirdileri {
  QString salon;    // "" when the cashier sent none
  QString masaAdi;  // "" shows the seat-kind word
  QString duyuru;   // "" for none
  QString durum;    // "baglaniyor" before the first state record, else the state name
  bool bagli = false;
  std::optional<QString> uyari;  // banner of the shell
  bool uyeAcik = false;
  bool uyeBekliyor = false;
  std::optional<QString> uyeHata;  // none = show the hint
  std::function<void(const QString& uyeNo, const QString& sifre)> onGiris;
  bool talep = false;
  bool talepRed = false;
  std::function<void(std::optional<int> dakika)> onSureIste;  // none = open-ended
  Eylem onTalepIptal;
  bool cagri = false;
  Eylem onCagri;
  Eylem onYetkili;
  bool bilgisayarMi = true;  // names the seat kind on the idle badge
  std::vector<Reklam> reklamlar;
  ReklamGorseli reklamGorseli;
  // The last session's programs are being ended: the card says so and takes no input.
  bool hazirlaniyor = false;
};

struct DuraklatildiGirdileri {
  QString masaAdi;
  std::optional<std::int64_t> kalan;
  bool bagli = false;
  bool devamTalep = false;
  bool devamRed = false;
  Eylem onDevam;
  std::optional<QString> uyari;
  Eylem onYetkili;
  bool bilgisayarMi = true;  // the seat-kind word when masaAdi is ""
};

struct SureDolduGirdileri {
  QString masaAdi;
  std::int64_t gecen = 0;
  std::int64_t toplam = 0;
  std::int64_t siparisTutari = 0;
  bool bagli = false;
  bool ekSureTalep = false;
  bool ekSureRed = false;
  bool cagri = false;
  Eylem onEkSure;
  Eylem onKasadaOde;
  Eylem onCagri;
  std::optional<QString> uyari;
  Eylem onYetkili;
  bool bilgisayarMi = true;  // seat-kind word, label of the time row
};

struct MiniGirdileri {
  QString masaAdi;
  bool sureli = false;
  std::optional<std::int64_t> kalan;
  std::int64_t gecen = 0;
  bool bagli = false;
  std::int64_t okunmamis = 0;
  Eylem onAc;
  std::int64_t uyariSn = 300;
  bool izleniyor = false;
  Eylem onSurukle;  // press on the text part: the window's native drag
};

struct PanelGirdileri {
  QString salon;
  QString masaAdi;
  QString uye;
  bool sureli = false;
  std::optional<std::int64_t> kalan;
  std::int64_t gecen = 0;
  std::int64_t toplam = 0;
  std::optional<std::int64_t> bakiye;
  bool bagli = false;
  bool cagri = false;
  std::int64_t siparisBekliyor = 0;
  std::int64_t okunmamis = 0;
  bool molaTalep = false;
  bool molaRed = false;
  Eylem onSiparis;
  bool izleniyor = false;
  QString duyuru;
  Eylem onCagri;
  Eylem onMesaj;
  Eylem onMola;
  Eylem onKucult;
  Eylem onOyunlar;  // empty while the cashier lists no games
  Eylem onBasildi;  // any press on the panel keeps it open
  std::int64_t uyariSn = 300;
  std::vector<Reklam> reklamlar;
  ReklamGorseli reklamGorseli;
  Eylem onSurukle;           // press on the header text: the window's native drag
  bool bilgisayarMi = true;  // names the seat kind in the offline text
};

struct SiparisGirdileri {
  QString masaAdi;
  std::vector<Json> urunler;
  Eylem onKapat;
  std::function<void(const std::vector<std::pair<QString, std::int64_t>>& kalemler)> onGonder;
  bool bagli = false;  // without the link an order would be lost: sending waits for it
};

struct MesajGirdileri {
  std::vector<Json> mesajlar;
  bool bagli = false;
  bool bilgisayarMi = false;
  std::function<void(const QString& metin)> onGonder;
  Eylem onKapat;
};

struct OyunlarGirdileri {
  QString masaAdi;
  std::vector<Json> oyunlar;
  std::optional<QSet<QString>> kurulu;
  std::function<void(const Json& oyun)> onAc;
  Eylem onKapat;
};

struct BakimGirdileri {
  std::int64_t kalanSn = 0;
  Eylem onKilitle;
  Eylem onSurukle;  // press on the text part: the window's native drag
};

struct FirmaKutusuGirdileri {
  std::optional<QString> sahiplikDurumu;  // none until the ownership service first answers
  QString eslesmeKodu;
  QString engelFirma;
  QString firma;
  QString makineAdi;
};

// Outputs by name with what staff read ("HDMI-A-1 · 1920 × 1080").
using EkranSecenekleri = std::vector<std::pair<QString, QString>>;

struct KurulumGirdileri {
  FirmaKutusuGirdileri firmaKutusu;
  bool elleEslesme = true;
  QString kasaAdres;
  QString kod;
  bool gevsek = false;
  // Staff settings on a seat with two or more outputs: which one the seat's views use,
  // chosen at once.
  EkranSecenekleri ekranlar;
  QString ekran;
  std::function<void(const QString& ad)> onEkran;
  BulunanKasalar kasalar;
  std::optional<QString> uyari;
  bool yetkiliAyar = false;
  Eylem onYetkili;  // empty in staff settings
  Eylem onVazgec;   // only in staff settings with complete settings
  std::function<void(const QString& kasaAdres, const QString& kod, bool gevsek)> onKaydet;
  Eylem onSurukle;  // a press on the header or the card: the window's native drag
};

struct CalintiGirdileri {
  QString firma;
};

using EkranTanimi =
    std::variant<KurulumGirdileri, CalintiGirdileri, KilitGirdileri, DuraklatildiGirdileri,
                 SureDolduGirdileri, MiniGirdileri, PanelGirdileri, SiparisGirdileri,
                 MesajGirdileri, OyunlarGirdileri, BakimGirdileri>;

}  // namespace vek
