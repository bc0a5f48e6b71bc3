#pragma once

#include "arayuz_istekleri.h"
#include "ekran_bilesimi.h"
#include "ekran_girdileri.h"
#include "ekran_izlemesi.h"
#include "gorunum.h"
#include "oturum_durumu.h"
#include "oturum_saati.h"
#include "oturum_sonu.h"
#include "pencere_korumasi.h"
#include "sahiplik_yoklamasi.h"
#include "yetkili_kontrolu.h"

#include "app/controller/platform/ekran_yakalayici.h"
#include "app/controller/platform/oturum_temizligi.h"
#include "app/controller/platform/oyun_baslatici.h"
#include "app/controller/platform/pc_islemleri.h"
#include "app/controller/platform/yerel_kilit.h"
#include "app/core/ayar.h"
#include "app/core/json_yardim.h"
#include "app/core/saat.h"
#include "app/link/kasa_baglantisi.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vek {

class KesuSahiplik;
class MakineKimligi;

// What the controller is given: the process-wide services and the platform.
struct AnaEkranHizmetleri {
  Ayar* ayar = nullptr;
  Saat* saat = nullptr;
  bool bilgisayarMi = false;
  QString makineAdi;  // host name
  QString surum;
  quint16 kesifPortu = kKesifPortu;
  std::function<QString()> makineKimligi;
  std::function<QStringList()> arayuzAdresleri;  // empty: ask the host
  PcIslemleri* pc = nullptr;                      // null: this platform's
  OyunBaslatici* oyunBaslatici = nullptr;         // null: this platform's
  OturumTemizligi* temizlik = nullptr;            // null: nothing to end
  YerelKilit* yerelKilit = nullptr;               // null: this platform's
  std::unique_ptr<EkranYakalayici> yakalayici;    // null: this platform's
  MakineKimligi* makineKimligiServisi = nullptr;   // null: no ownership checks
  KesuSahiplik* sahiplik = nullptr;                // null: no ownership checks
  PencereKontrol* pencere = nullptr;              // null: no window (answers at once)
  const EkranBilgisi* ekranlar = nullptr;
  ArayuzIstekleri* arayuz = nullptr;
  ReklamGorseli reklamGorseli;  // loaded promotion pictures
  // Called at the end of every one-second tick: the supervisor's sign that the controller
  // still runs (a stuck controller stops it).
  std::function<void()> tikte;
};

// The controller of the main screen. It owns and wires its parts (session clock, screen
// watching, staff check, ownership poll, session end, the link), handles the cashier's
// messages and the user's actions, and asks the view decision. Screens are composed from
// a snapshot of it (bilesimDurumu) on `degisti`.
class AnaEkranState : public QObject, public BilesimEylemleri {
  Q_OBJECT
 public:
  explicit AnaEkranState(AnaEkranHizmetleri hizmetler, QObject* ebeveyn = nullptr);
  ~AnaEkranState() override;

  void baslat();  // the screen is shown
  void bitir();   // the screen is removed
  bool ekranda() const { return ekranda_; }

  // ---- session state and clock ----
  const OturumDurumu& oturum() const { return oturum_; }  // the last record
  Gorunum gorunum() const { return gorunum_; }
  std::optional<Gorunum> pencereGorunumu() const { return pencereGorunumu_; }
  Gorunum olmasiGereken() const;
  GorunumGirdisi gorunumGirdisi() const;  // what the view decision looks at now
  bool izleniyor() const;
  bool buyukEkran() const;
  bool bakimSuruyor() const;
  bool bilgisayarMi() const { return bilgisayarMi_; }

  bool kurulumGerekli() const { return kurulumGerekli_; }  // the link needs new settings
  bool yetkiliAyar() const { return yetkiliAyar_; }        // staff opened the settings
  OturumSaati& oturumSaati() { return oturumSaati_; }
  const OturumSaati& oturumSaati() const { return oturumSaati_; }

  void tik();
  void yenidenCiz(const std::function<void()>& degisiklik = {});
  void gorunumuAyarla();
  void korumaUygula();
  void panelAc();
  PencereKorumasi& koruma() { return *koruma_; }

  // ---- user actions ----
  void panelAcEylem() override;
  void panelKapat() override;
  void siparisAc() override;
  void mesajAc() override;
  void oyunlarAc() override;
  void cagriDegistir(bool cagri) override;
  void molaDegistir(bool molaTalep) override;
  void ekSureDegistir(bool ekSureTalep) override;
  void devamDegistir(bool devamTalep) override;
  void kasadaOde() override;
  void sureIste(std::optional<int> dakika) override;
  void talepIptal() override;
  void uyeGiris(const QString& uyeNo, const QString& sifre) override;
  void mesajGonder(const QString& metin) override;
  void mesajKapat() override;
  void siparisGonder(const std::vector<std::pair<QString, std::int64_t>>& kalemler) override;
  void siparisKapat() override;
  void oyunAc(const Json& oyun) override;
  void oyunlarKapat() override;
  void bakimBitir() override;
  void yetkili() override;
  void yetkiliDene(const QString& islem, const QString& kod,
                   std::function<void(std::optional<QString>)> sonuc);
  void ayarKapat() override;
  void surukle() override;
  void panelBasildi() override;
  void kaydet(const QString& kasaAdres, const QString& kod, bool gevsek) override;
  void ekranSec(const QString& ad) override;

  YetkiliKontrolu& yetkiliKontrolu() { return yetkiliKontrolu_; }
  YetkiliDenemeleri& yetkiliDenemeleri() { return yetkiliKontrolu_.yetkiliDenemeleri(); }

  // ---- ownership ----
  SahiplikYoklamasi& sahiplikYoklamasi() { return sahiplik_; }

  // ---- the end of a session: its programs end before the lock takes input ----
  static constexpr std::int64_t kTemizlikSiniriMs = OturumSonu::kTemizlikSiniriMs;
  bool temizlikSuruyor() const { return oturumSonu_.temizlikSuruyor(); }
  // A program fights the lock (the key lock says why): the clean-up runs at once.
  void savasanVar(const QString& neden) { oturumSonu_.savasanVar(neden, gorunum_); }
  QString kilitIziDosyasi() const { return oturumSonu_.kilitIziDosyasi(); }

  // ---- composition ----
  EkranTanimi ekranTanimi();        // vek::ekranTanimi of the state now
  BilesimDurumu bilesimDurumu() const;  // what the composition reads of it
  QString masaAdi() const;
  std::optional<QString> afis() const;  // the link banner, none while connected
  QString duyuru() const;
  // Promotions to show, from the next redraw on.
  void reklamlariAyarla(std::vector<Reklam> r) { reklamlar_ = std::move(r); }

  // ---- cashier messages ----
  KasaBaglantisi& baglanti() { return *baglanti_; }
  const KasaBaglantisi& baglanti() const { return *baglanti_; }
  void mesaj(const protokol::Gelen& mesaj);  // one inbound frame, as the link read it
  // A frame as text (tests, tools): read as the link reads it.
  void mesaj(const QString& metin) { mesaj(protokol::gelenCoz(metin)); }
  void gonder(const Json& mesaj) { baglanti_->gonder(mesaj); }

  const protokol::Kurallar& kurallar() const { return kurallar_; }
  const std::vector<Json>& urunler() const { return urunler_; }
  const std::vector<Json>& mesajListesi() const { return mesajListesi_; }
  const std::optional<QSet<QString>>& kurulu() const { return kurulu_; }  // of oyunlar()
  EkranIzlemesi& ekranIzlemesi() { return izleme_; }
  std::vector<Json> oyunlar() const;

  // ---- member login ----
  bool uyeBekliyor() const { return uyeBekliyor_; }
  const std::optional<QString>& uyeHata() const { return uyeHata_; }

  Ayar& ayar() { return ayar_; }
  Saat& saat() { return saat_; }

 signals:
  void degisti();  // the screen is to be rebuilt from the state

 private:
  // One handler per kind the cashier sends (mesaj visits them).
  void isle(const protokol::Bakim& m);
  void isle(const protokol::EkranIste& m);
  void isle(const protokol::Guc& m);
  void isle(const protokol::Kurallar& m);
  void isle(const protokol::BakimBitir& m);
  void isle(const protokol::YeniKod& m);
  void isle(const protokol::Tuz& m);
  void isle(const protokol::Hata& m);
  void isle(const protokol::Menu& m);
  void isle(const protokol::Mesajlar& m);
  void isle(const protokol::UyeSonuc& m);
  void isle(const protokol::YetkiliSonuc& m);
  void isle(const protokol::DurumKaydi& m);
  void isle(const protokol::BilinmeyenTip& m);
  void isle(const protokol::Okunamadi& m);
  void oyunlariDenetle();
  void yetkiliSonucu(std::optional<QString> islem);
  void sahiplikUygulandi(bool yenidenBaglan);
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);  // for continuations

  OturumDurumu oturum_;
  Ayar& ayar_;
  Saat& saat_;
  AnaEkranHizmetleri h_;
  OturumSaati oturumSaati_;
  EkranIzlemesi izleme_;
  SahiplikYoklamasi sahiplik_;
  // After ayar_ and saat_: read at construction, so a lockout runs from the start.
  YetkiliKontrolu yetkiliKontrolu_{
      ayar_, saat_, [this] { return baglanti_->bagli(); },
      [this](const Json& m) { baglanti_->gonder(m); }};
  PcIslemleri varsayilanPc_;
  OyunBaslatici varsayilanOyun_;
  YerelKilit varsayilanKilit_;
  PcIslemleri& pc_;
  OyunBaslatici& oyunBaslatici_;
  YerelKilit& yerelKilit_;
  OturumTemizligi varsayilanTemizlik_;
  OturumTemizligi& temizlik_;
  OturumSonu oturumSonu_;
  std::unique_ptr<KasaBaglantisi> baglanti_;
  SessizPencere sessizPencere_;
  PencereKontrol& pencere() { return h_.pencere ? *h_.pencere : sessizPencere_; }
  std::unique_ptr<PencereKorumasi> koruma_;
  Zamanlayici saatZamanlayici_;
  Zamanlayici uyeZamanlayici_;
  Zamanlayici ekranZamanlayici_;  // monitor changes come in bursts: one layout after them
  bool ekranda_ = false;
  bool kurulumGerekli_ = false;
  bool yetkiliAyar_ = false;
  std::vector<Reklam> reklamlar_;  // promotions to show
  protokol::Kurallar kurallar_;
  std::vector<Json> urunler_;
  std::vector<Json> mesajListesi_;
  std::optional<QSet<QString>> kurulu_;
  std::string sonOyunlar_;  // the games list last asked about
  bool uyeBekliyor_ = false;
  std::optional<QString> uyeHata_;
  bool bilgisayarMi_;
  Gorunum gorunum_ = Gorunum::kurulum;
  std::optional<Gorunum> pencereGorunumu_;
};

}  // namespace vek
