#include "ana_ekran_state.h"

#include "app/ownership/makine_kimligi.h"

// The controller's life, its one-second clock and the view decision; the inbound
// messages, the ownership poll and the user actions have files of their own.
namespace vek {

namespace {
constexpr std::int64_t kMerhabaAraligiMs = 4 * kSaniye;
constexpr std::int64_t kEkranSukunuMs = 200;
}  // namespace

AnaEkranState::AnaEkranState(AnaEkranHizmetleri hizmetler, QObject* ebeveyn)
    : QObject(ebeveyn),
      oturum_(*hizmetler.saat),
      ayar_(*hizmetler.ayar),
      saat_(*hizmetler.saat),
      h_(std::move(hizmetler)),
      oturumSaati_(saat_),
      izleme_(saat_,
              h_.yakalayici ? std::move(h_.yakalayici) : std::make_unique<EkranYakalayici>(),
              {[this] { return ekranda_ && baglanti_->bagli(); },
               [this](const Json& m) { baglanti_->gonder(m); },
               [this] {
                 if (ekranda_) emit degisti();
               }}),
      sahiplik_(ayar_, saat_, h_.sahiplik, h_.makineKimligiServisi,
                {[this] { return gorunum_ == Gorunum::kurulum; },
                 [this](bool yenidenBaglan) { sahiplikUygulandi(yenidenBaglan); }}),
      pc_(h_.pc ? *h_.pc : varsayilanPc_),
      oyunBaslatici_(h_.oyunBaslatici ? *h_.oyunBaslatici : varsayilanOyun_),
      yerelKilit_(h_.yerelKilit ? *h_.yerelKilit : varsayilanKilit_),
      temizlik_(h_.temizlik ? *h_.temizlik : varsayilanTemizlik_),
      oturumSonu_(ayar_, saat_, yerelKilit_, temizlik_, h_.temizlik != nullptr,
                  {[this] {
                    if (ekranda_) emit degisti();
                  }}),
      saatZamanlayici_(h_.saat),
      uyeZamanlayici_(h_.saat),
      ekranZamanlayici_(h_.saat),
      bilgisayarMi_(h_.bilgisayarMi) {
  koruma_ = std::make_unique<PencereKorumasi>(pencere(), h_.ekranlar, yerelKilit_,
                                              [this] { return ayar_.gevsek; },
                                              [this] { return ayar_.ekran; });
  KasaBaglantisi::Ayarlar a;
  a.kesifPortu = h_.kesifPortu;
  a.cihaz = h_.makineAdi;
  a.surum = h_.surum;
  a.makineKimligi = h_.makineKimligi;
  if (!a.makineKimligi && h_.makineKimligiServisi) {
    a.makineKimligi = [k = h_.makineKimligiServisi] { return k->kimlik; };
  }
  a.arayuzAdresleri = h_.arayuzAdresleri;
  KasaBaglantisi::Olaylar o;
  o.ekranda = [this] { return ekranda_; };
  o.yenidenCiz = [this] { yenidenCiz(); };
  o.mesaj = [this](const protokol::Gelen& m) { mesaj(m); };
  o.koptu = [this] { yetkiliKontrolu_.tuzAyarla(std::nullopt); };
  o.durumVar = [this] { return oturum_.durum().has_value(); };
  o.durumDegeri = [this] { return oturum_.kayit().durum.value_or(QStringLiteral("null")); };
  baglanti_ = std::make_unique<KasaBaglantisi>(ayar_, saat_, std::move(a), std::move(o));
  // The screen built before the start is the one the settings call for (the lock on a
  // paired seat), not a setup screen thrown away a moment later.
  gorunum_ = olmasiGereken();
}

AnaEkranState::~AnaEkranState() {
  *canli_ = false;
  bitir();
}

void AnaEkranState::baslat() {
  if (ekranda_) return;
  ekranda_ = true;
  if (h_.pencere) {
    h_.pencere->dinleyiciAyarla([this](PencereOlayi o) {
      if (PencereKorumasi::boyutOlayi(o)) koruma_->kilitBoyutunuKoru(pencereGorunumu_);
    });
  }
  if (h_.ekranlar) {
    h_.ekranlar->degisinceBildir([this] {
      ekranZamanlayici_.birKez(kEkranSukunuMs, [this] {
        if (!pencereGorunumu_) return;
        koruma_->ekranlarDegisti(pencereGorunumu_);
        korumaUygula();
      });
    });
  }
  std::weak_ptr<bool> canli = canli_;
  yerelKilit_.savasanBildir([this, canli](const QString& neden) {
    if (!canli.expired()) savasanVar(neden);
  });
  oturumSonu_.baslat();
  baglanti_->kasaDinle();
  baglanti_->yerelAdresleriOku();
  saatZamanlayici_.periyodik(kSaniye, [this] { tik(); });
  if (ayar_.tamam()) {
    baglanti_->baglan();
  } else {
    kurulumGerekli_ = true;
  }
  sahiplik_.sahiplikBaslat();
  gorunumuAyarla();
}

void AnaEkranState::bitir() {
  if (!ekranda_) return;
  ekranda_ = false;
  if (h_.pencere) h_.pencere->dinleyiciAyarla({});
  if (h_.ekranlar) h_.ekranlar->degisinceBildir({});
  yerelKilit_.savasanBildir({});
  oturumSonu_.durdur();
  saatZamanlayici_.iptal();
  ekranZamanlayici_.iptal();
  uyeZamanlayici_.iptal();
  sahiplik_.durdur();
  izleme_.kapat();
  baglanti_->kapat();
}

// ---- session state and clock ----

bool AnaEkranState::izleniyor() const { return izleme_.izleniyor(); }

bool AnaEkranState::buyukEkran() const { return izleme_.buyukEkran(); }

bool AnaEkranState::bakimSuruyor() const { return oturumSaati_.bakimSuruyor(); }

GorunumGirdisi AnaEkranState::gorunumGirdisi() const {
  GorunumGirdisi g;
  g.calinti = ayar_.calinti;
  g.kurulumGerekli = kurulumGerekli_;
  g.yetkiliAyar = yetkiliAyar_;
  g.tamam = ayar_.tamam();
  g.engelFirma = !ayar_.engelFirma.isEmpty();
  g.sahipli = ayar_.sahipli;
  g.kiraAnahtari = !ayar_.kiraAnahtar.isEmpty();
  g.kayit = oturum_.durum().has_value();
  g.durumAdi = oturum_.durumAdi();
  g.siparisAcik = oturumSaati_.siparisAcik();
  g.oyunlarAcik = oturumSaati_.oyunlarAcik();
  g.mesajAcik = oturumSaati_.mesajAcik();
  g.panelAcik = oturumSaati_.panelAcik();
  g.bakimSuruyor = bakimSuruyor();
  g.temizlikSuruyor = oturumSonu_.temizlikSuruyor();
  return g;
}

Gorunum AnaEkranState::olmasiGereken() const { return vek::olmasiGereken(gorunumGirdisi()); }

// The ownership answer is in the settings; a released or replaced pairing starts the
// link anew.
void AnaEkranState::sahiplikUygulandi(bool yenidenBaglan) {
  KasaBaglantisi& b = *baglanti_;
  yenidenCiz([&] {
    if (yenidenBaglan) {
      b.uyariAyarla(std::nullopt);
      oturum_.unut();
    }
  });
  if (yenidenBaglan) {
    b.baglantiyiBirak();
    yetkiliKontrolu_.tuzAyarla(std::nullopt);
    b.adresleriUnut();
    b.kiraRedUnut();
    if (ayar_.tamam()) b.baglan();
  }
}

void AnaEkranState::panelAc() { oturumSaati_.panelAc(); }

void AnaEkranState::tik() {
  if (!ekranda_) return;
  const std::int64_t simdi = saat_.monotonMs();
  KasaBaglantisi& b = *baglanti_;
  if (b.bagli() && !oturum_.durum() && b.sonMerhabaMs() &&
      (simdi - *b.sonMerhabaMs()) / kSaniye * kSaniye >= kMerhabaAraligiMs) {
    b.merhaba();
  }
  izleme_.tik();

  oturumSaati_.tik(gorunum_, oturum_);
  emit degisti();
  gorunumuAyarla();
  korumaUygula();
  if (h_.tikte) h_.tikte();
}

void AnaEkranState::korumaUygula() { koruma_->korumaUygula(gorunum_, pencereGorunumu_); }

void AnaEkranState::yenidenCiz(const std::function<void()>& degisiklik) {
  if (degisiklik) degisiklik();
  if (ekranda_) emit degisti();
  gorunumuAyarla();
}

void AnaEkranState::gorunumuAyarla() {
  const Gorunum v = olmasiGereken();
  gorunum_ = v;
  oturumSonu_.kilitIziYaz(v, oturum_.durum().has_value());
  if (pencereGorunumu_ == v) return;
  const auto onceki = pencereGorunumu_;
  pencereGorunumu_ = v;
  // The desktop was free for staff: the lock takes it back clean.
  if (onceki == Gorunum::bakim && v == Gorunum::kilit) oturumSonu_.temizlikBaslat();
  // The window at its new place at once; the rest after the window system has
  // answered, so that the new view's first frame goes out before it. A newer view by
  // then does the rest itself.
  koruma_->yerlestir(onceki, v);
  QMetaObject::invokeMethod(
      this,
      [this, onceki, v] {
        if (pencereGorunumu_ != v) return;
        koruma_->tamamla(onceki, v);
        korumaUygula();
        if (ekranda_) emit degisti();
      },
      Qt::QueuedConnection);
}

}  // namespace vek
