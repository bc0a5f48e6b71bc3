#include "ana_ekran_state.h"

#include "app/core/ayikla.h"
#include "app/link/kasa_mesajlari.h"
#include "app/ownership/kesu_sahiplik.h"
#include "app/ownership/makine_kimligi.h"

#include <QPointer>

namespace vek {

namespace {
constexpr std::int64_t kSaniye = 1000;
constexpr std::int64_t kPanelKapanmaMs = 20 * kSaniye;
constexpr std::int64_t kMerhabaAraligiMs = 4 * kSaniye;
constexpr std::int64_t kIzlemeMs = 15 * kSaniye;
constexpr std::int64_t kBuyukEkranMs = 12 * kSaniye;
}  // namespace

AnaEkranState::AnaEkranState(AnaEkranHizmetleri hizmetler, QObject* ebeveyn)
    : QObject(ebeveyn),
      oturum(*hizmetler.saat),
      panelZamaniMs(hizmetler.saat->monotonMs()),
      ayar_(*hizmetler.ayar),
      saat_(*hizmetler.saat),
      h_(std::move(hizmetler)),
      pc_(h_.pc ? *h_.pc : varsayilanPc_),
      oyunBaslatici_(h_.oyunBaslatici ? *h_.oyunBaslatici : varsayilanOyun_),
      yerelKilit_(h_.yerelKilit ? *h_.yerelKilit : varsayilanKilit_),
      yakalayici_(h_.yakalayici ? std::move(h_.yakalayici) : std::make_unique<EkranYakalayici>()),
      saatZamanlayici_(h_.saat),
      uyeZamanlayici_(h_.saat),
      sahiplikZamanlayici_(h_.saat),
      bilgisayarMi_(h_.bilgisayarMi) {
  koruma_ = std::make_unique<PencereKorumasi>(h_.pencere ? *h_.pencere : sessizPencere_,
                                              h_.ekranlar, saat_, yerelKilit_,
                                              [this] { return ayar_.gevsek; });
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
  o.mesaj = [this](const QString& metin) { mesaj(metin); };
  o.koptu = [this] { tuz.reset(); };
  o.durumVar = [this] { return oturum.durum.has_value(); };
  o.durumDegeri = [this] {
    if (!oturum.durum) return QStringLiteral("null");
    const auto it = oturum.durum->find("durum");
    return it == oturum.durum->end() || it->is_null() ? QStringLiteral("null") : metinBicimi(*it);
  };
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
  baglanti_->kasaDinle();
  baglanti_->yerelAdresleriOku();
  saatZamanlayici_.periyodik(kSaniye, [this] { tik(); });
  if (ayar_.tamam()) {
    baglanti_->baglan();
  } else {
    kurulumGerekli = true;
  }
  sahiplikBaslat();
  gorunumuAyarla();
}

void AnaEkranState::bitir() {
  if (!ekranda_) return;
  ekranda_ = false;
  if (h_.pencere) h_.pencere->dinleyiciAyarla({});
  saatZamanlayici_.iptal();
  uyeZamanlayici_.iptal();
  sahiplikZamanlayici_.iptal();
  yakalayici_->kapat();
  baglanti_->kapat();
}

// ---- session state and clock ----

bool AnaEkranState::izleniyor() const {
  return izlemeBitisMs && saat_.monotonMs() < *izlemeBitisMs;
}

bool AnaEkranState::buyukEkran() const {
  return buyukEkranIstegiMs && (saat_.monotonMs() - *buyukEkranIstegiMs) / kSaniye * kSaniye < kBuyukEkranMs;
}

bool AnaEkranState::bakimSuruyor() const {
  return bakimBitisMs && saat_.monotonMs() < *bakimBitisMs;
}

Gorunum AnaEkranState::olmasiGereken() const {
  GorunumGirdisi g;
  g.calinti = ayar_.calinti;
  g.kurulumGerekli = kurulumGerekli;
  g.yetkiliAyar = yetkiliAyar;
  g.tamam = ayar_.tamam();
  g.engelFirma = !ayar_.engelFirma.isEmpty();
  g.sahipli = ayar_.sahipli;
  g.kiraAnahtari = !ayar_.kiraAnahtar.isEmpty();
  g.kayit = oturum.durum.has_value();
  g.durumAdi = oturum.durumAdi();
  g.siparisAcik = siparisAcik;
  g.oyunlarAcik = oyunlarAcik;
  g.mesajAcik = mesajAcik;
  g.panelAcik = panelAcik;
  g.bakimSuruyor = bakimSuruyor();
  return vek::olmasiGereken(g);
}

void AnaEkranState::panelAc() {
  panelAcik = true;
  panelZamaniMs = saat_.monotonMs();
}

void AnaEkranState::tik() {
  if (!ekranda_) return;
  const std::int64_t simdi = saat_.monotonMs();
  KasaBaglantisi& b = *baglanti_;
  if (b.bagli() && !oturum.durum && b.sonMerhabaMs &&
      (simdi - *b.sonMerhabaMs) / kSaniye * kSaniye >= kMerhabaAraligiMs) {
    b.merhaba();
  }
  if (gorunum_ == Gorunum::panel && simdi - panelZamaniMs >= kPanelKapanmaMs) panelAcik = false;

  const auto k = oturum.kalan();
  const std::int64_t w = oturum.uyariDk() * 60;
  if (oturum.durumAdi() == u"acik" && oturum.bayrak("sureli") && k && w > 0) {
    if (*k > 0 && *k <= w && !uyarildi) {
      uyarildi = true;
      if (!siparisAcik && !mesajAcik) panelAc();
    } else if (*k > w) {
      uyarildi = false;
    }
  }
  emit degisti();
  gorunumuAyarla();
  korumaUygula();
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
  if (pencereGorunumu_ == v) return;
  const auto onceki = pencereGorunumu_;
  pencereGorunumu_ = v;
  std::weak_ptr<bool> canli = canli_;
  koruma_->duzenle(onceki, v, [this, canli] {
    if (canli.expired()) return;
    korumaUygula();
    if (ekranda_) emit degisti();
  });
}

// ---- inbound messages ----

std::vector<Json> AnaEkranState::oyunlar() const {
  const auto it = kurallar.find("oyunlar");
  return it == kurallar.end() ? std::vector<Json>{} : mesajlar::haritalar(*it);
}

void AnaEkranState::mesaj(const QString& metin) {
  const auto m = jsonCoz(utf8(metin));
  if (!m || !m->is_object()) {
    ayikla(QStringLiteral("[vek] mesaj okunamadı: ") +
           (m ? QStringLiteral("nesne değil") : QStringLiteral("geçersiz JSON")));
    return;
  }
  const QString tip = metinBicimi(*m, "tip");
  const auto var = [&](const char* anahtar) {
    const auto it = m->find(anahtar);
    return it != m->end() && !it->is_null();
  };

  if (tip == u"bakim") {
    const auto d = tamSayi(*m, "dakika");
    const std::int64_t dakika = d && *d >= 1 && *d <= 120 ? *d : 15;
    ayar_.gunluk(QStringLiteral("kasadan bakım modu: ") + QString::number(dakika) +
                 QStringLiteral(" dk"));
    yenidenCiz([&] { bakimBitisMs = saat_.monotonMs() + dakika * 60 * kSaniye; });
  } else if (tip == u"ekranIste") {
    const bool onceden = izleniyor();
    izlemeBitisMs = saat_.monotonMs() + kIzlemeMs;
    if (!bayrak(*m, "kucuk")) buyukEkranIstegiMs = saat_.monotonMs();
    if (!onceden) {
      ayar_.gunluk(QStringLiteral("kasa ekranı izlemeye başladı"));
      yenidenCiz();
    }
    ekranGonder();
  } else if (tip == u"guc") {
    const bool yeniden = metinBicimi(*m, "islem") == u"yenidenBaslat";
    ayar_.gunluk(QStringLiteral("kasadan güç komutu: ") +
                 (yeniden ? QStringLiteral("yeniden başlat") : QStringLiteral("kapat")));
    pc_.guc(yeniden);
  } else if (tip == u"kurallar") {
    kurallar = *m;
    oyunlariDenetle();
    if (ekranda_) emit degisti();  // the announcement shows at once
  } else if (tip == u"bakimBitir") {
    ayar_.gunluk(QStringLiteral("kasadan bakım bitti"));
    yenidenCiz([&] { bakimBitisMs.reset(); });
  } else if (tip == u"yeniKod") {
    const QString kod = metinBicimi(*m, "kod").trimmed();
    if (kod.size() == 6) {
      ayar_.kod = kod;
      ayar_.yaz();
      ayar_.gunluk(QStringLiteral("kasa yeni kod gönderdi, kaydedildi"));
    }
  } else if (tip == u"tuz") {
    tuz = metinBicimi(*m, "deger");
  } else if (tip == u"hata") {
    hataIsle(*m);
  } else if (tip == u"menu") {
    yenidenCiz([&] {
      const auto it = m->find("urunler");
      urunler = it == m->end() ? std::vector<Json>{} : mesajlar::haritalar(*it);
    });
  } else if (tip == u"mesajlar") {
    yenidenCiz([&] {
      const auto it = m->find("liste");
      mesajListesi = it == m->end() ? std::vector<Json>{} : mesajlar::haritalar(*it);
    });
  } else if (tip == u"uyeSonuc") {
    yenidenCiz([&] {
      uyeBekliyor = false;
      if (bayrak(*m, "ok")) {
        uyeHata.reset();
      } else {
        uyeHata = var("mesaj") ? metinBicimi(*m, "mesaj") : QStringLiteral("Giriş yapılamadı.");
      }
    });
  } else if (tip == u"yetkiliSonuc") {
    const auto bekleyen = std::move(yetkiliCevap);
    yetkiliCevap.reset();
    if (!bekleyen || bekleyen->cevaplandi) return;
    bekleyen->cevaplandi = true;
    if (bayrak(*m, "ok")) {
      bekleyen->cevapla(std::nullopt);
    } else {
      bekleyen->cevapla(var("mesaj") ? metinBicimi(*m, "mesaj") : QStringLiteral("Şifre yanlış."));
    }
  } else if (tip == u"durum") {
    durumIsle(*m);
  }
}

void AnaEkranState::hataIsle(const Json& m) {
  const auto it = m.find("mesaj");
  const bool mesajVar = it != m.end() && !it->is_null();
  ayar_.gunluk(QStringLiteral("kasa reddetti: ") +
               (mesajVar ? metinBicimi(*it) : QStringLiteral("null")));
  KasaBaglantisi& b = *baglanti_;
  if (b.yedekAdres) {
    b.reddedenKasalar.push_back(*b.yedekAdres);
    b.yedekAdres.reset();
    b.kanaliKapat();  // its end leads back to the saved address
    return;
  }
  const QString uyari = mesajVar ? metinBicimi(*it) : QStringLiteral("Kasa bağlantıyı reddetti.");
  if (ayar_.kiraAnahtar.isEmpty()) {
    b.reddedilenKod = ayar_.kod;
    b.redZamaniMs = saat_.monotonMs();
    b.baglantiUyarisi = uyari;
    kurulumGerekli = true;
    if (ekranda_) emit degisti();
    sahiplikDenetle();
    gorunumuAyarla();  // the link stays open
    return;
  }
  b.kiraRedZamaniMs = saat_.monotonMs();
  yenidenCiz([&] { b.baglantiUyarisi = uyari; });
  b.kanaliKapat();
}

void AnaEkranState::durumIsle(const Json& m) {
  const bool oncekiAcik = oturum.durumMetni() == u"acik";
  bool degisti = false;

  const bool pc = metinBicimi(m, "cihaz") == u"pc";
  if (pc != bilgisayarMi_ || pc != ayar_.pc) {
    bilgisayarMi_ = pc;
    ayar_.pc = pc;
    degisti = true;
  }
  const QString salon = metinBicimi(m, "salon");
  if (!salon.isEmpty() && salon != ayar_.salon) {
    ayar_.salon = salon;
    degisti = true;
  }
  KasaBaglantisi& b = *baglanti_;
  if (!b.bagliAdres.isEmpty() && !ayar_.kasaAdres.isEmpty() && b.bagliAdres != ayar_.kasaAdres) {
    ayar_.gunluk(QStringLiteral("kasanın yeni adresi kaydedildi: ") + b.bagliAdres);
    ayar_.kasaAdres = b.bagliAdres;
    b.yedekAdres.reset();
    degisti = true;
  }
  ayar_.kurcalama = false;
  if (degisti) ayar_.yaz();

  yenidenCiz([&] {
    oturum.kabulEt(m);
    b.baglantiUyarisi.reset();
    kurulumGerekli = false;
    b.kiraRedZamaniMs.reset();
    const QString yeni = oturum.durumMetni();
    if (yeni == u"acik" && !oncekiAcik) panelAc();
    // A count that is not a whole number cannot be taken over: keep the last one.
    const auto it = m.find("okunmamis");
    const bool okunabilir = it == m.end() || it->is_null() || tamSayi(m, "okunmamis");
    if (okunabilir) {
      const std::int64_t u = vek::sayi(m, "okunmamis");
      if (u > okunmamis && !mesajAcik && !siparisAcik) panelAc();
      okunmamis = u;
    }
    if (yeni == u"kilitli") yerelKilit_.oyunuUnut();
    if (yeni != u"acik") {
      panelAcik = siparisAcik = mesajAcik = oyunlarAcik = false;
    }
  });
  if (mesajAcik && okunmamis > 0) gonder(mesajlar::yalin("mesajOkundu"));
}

void AnaEkranState::ekranGonder() {
  if (ekranGonderiliyor) return;
  ekranGonderiliyor = true;
  QPointer<AnaEkranState> ben(this);
  auto bitti = [this, ben] {
    if (!ben) return;
    ekranGonderiliyor = false;
    if (!izleniyor()) {
      yakalayici_->kapat();
      if (ekranda_) emit degisti();
    }
  };
  if (!(ekranda_ && izleniyor() && baglanti_->bagli())) {
    bitti();
    return;
  }
  const bool kucuk = !buyukEkran();
  yakalayici_->yakala(kucuk ? 960 : 2560, [this, ben, kucuk, bitti](std::optional<QString> kare) {
    if (!ben) return;
    if (kare) gonder(mesajlar::ekran(*kare, kucuk));
    bitti();
  });
}

void AnaEkranState::oyunlariDenetle() {
  const std::vector<Json> liste = oyunlar();
  std::string metin = jsonYaz(Json(liste));
  if (metin == sonOyunlar) return;
  sonOyunlar = metin;
  QPointer<AnaEkranState> ben(this);
  oyunBaslatici_.kuruluOlanlar(liste, [this, ben, metin](QSet<QString> cevap) {
    if (!ben || !ekranda_ || sonOyunlar != metin) return;
    yenidenCiz([&] { kurulu = std::move(cevap); });
  });
}

}  // namespace vek

// ---- ownership ----

namespace vek {

void AnaEkranState::sahiplikBaslat() {
  if (!h_.sahiplik || !h_.makineKimligiServisi) return;
  sahiplikDenetle();
  sahiplikZamanlayici_.periyodik(15'000, [this] {
    if (gorunum_ == Gorunum::kurulum || !sonSahiplikMs ||
        saat_.monotonMs() - *sonSahiplikMs >= 300'000) {
      sahiplikDenetle();
    }
  });
}

void AnaEkranState::sahiplikDenetle() {
  if (!h_.sahiplik || !h_.makineKimligiServisi) return;
  if (sahiplikSoruluyor || ayar_.anahtar.isEmpty()) return;
  sahiplikSoruluyor = true;
  std::weak_ptr<bool> canli = canli_;
  h_.makineKimligiServisi->oku([this, canli] {
    if (canli.expired()) return;
    MakineKimligi& k = *h_.makineKimligiServisi;
    if (k.kimlik.isEmpty()) {
      sahiplikSoruluyor = false;
      return;
    }
    h_.sahiplik->sor(k.kimlik, ayar_.anahtar, k.ozellik, [this, canli](std::optional<Json> c) {
      if (canli.expired()) return;
      if (c) {
        sonSahiplikMs = saat_.monotonMs();
        sahiplikUygula(*c);
      }
      sahiplikSoruluyor = false;
    });
  });
}

void AnaEkranState::sahiplikUygula(const Json& cevap) {
  const QString durum = metinBicimi(cevap, "durum");
  const QString firma = metinBicimi(cevap, "firma");
  bool degisti = false;
  bool yenidenBaglan = false;
  auto gunluk = [this](const QString& s) { ayar_.gunluk(QStringLiteral("KESU: ") + s); };
  auto bosalt = [&] {
    if (ayar_.kira.isEmpty() && ayar_.kiraAnahtar.isEmpty() && ayar_.kod.isEmpty()) return;
    ayar_.kira.clear();
    ayar_.kiraAnahtar.clear();
    ayar_.kod.clear();
    ayar_.kasaAdres.clear();
    degisti = yenidenBaglan = true;
  };

  if (durum != u"calinti" && !durum.isEmpty() && ayar_.calinti) {
    gunluk(QStringLiteral("firma makinenin kilidini açtı"));
    ayar_.calinti = false;
    degisti = true;
  }
  if (durum == u"calinti") {
    if (!ayar_.calinti) {
      gunluk(QStringLiteral("makine kayıp / çalıntı bildirildi, kilitlendi"));
      ayar_.calinti = true;
      ayar_.sahipli = true;
      ayar_.firma = firma;
      ayar_.gevsek = false;
      degisti = true;
    }
    bosalt();
  } else if (durum == u"sahipsiz") {
    if (ayar_.sahipli || !ayar_.engelFirma.isEmpty()) {
      gunluk(QStringLiteral("makinenin sahipliği bitti, VEK boşa çıktı"));
      const bool sahipliydi = ayar_.sahipli;
      ayar_.sahipli = false;
      ayar_.firma.clear();
      ayar_.engelFirma.clear();
      degisti = true;
      if (sahipliydi) bosalt();
    }
  } else if (durum == u"baskasinin") {
    if (ayar_.engelFirma != firma || ayar_.sahipli || ayar_.tamam()) {
      gunluk(QStringLiteral("bu bilgisayar ") + firma + QStringLiteral(" firmasına kayıtlı, kullanılamaz"));
      ayar_.engelFirma = firma;
      ayar_.sahipli = false;
      ayar_.firma.clear();
      degisti = true;
      bosalt();
    }
  } else if (durum == u"sahipli") {
    if (!ayar_.sahipli || ayar_.firma != firma || !ayar_.engelFirma.isEmpty()) {
      gunluk(QStringLiteral("makine ") + firma + QStringLiteral(" firmasına ait"));
      ayar_.sahipli = true;
      ayar_.firma = firma;
      ayar_.engelFirma.clear();
      degisti = true;
    }
    const auto it = cevap.find("kira");
    const Json kira = it != cevap.end() && it->is_object() ? *it : Json();
    const QString kiraId = metinBicimi(kira, "kiraId");
    const QString kiraAnahtar = metinBicimi(kira, "anahtar");
    if (!kiraId.isEmpty() && !kiraAnahtar.isEmpty()) {
      if (kiraId != ayar_.kira || kiraAnahtar != ayar_.kiraAnahtar) {
        const QString salon = metinBicimi(kira, "salon");
        gunluk(QStringLiteral("kiralama ") + kiraId + QStringLiteral(" · ") + salon +
               QStringLiteral(" kasasına kendiliğinden bağlanılıyor"));
        ayar_.kira = kiraId;
        ayar_.kiraAnahtar = kiraAnahtar;
        ayar_.kod.clear();
        ayar_.kasaAdres.clear();
        ayar_.salon = salon;
        yenidenBaglan = degisti = true;
      }
    } else {
      bosalt();
    }
  } else {
    return;  // an unknown answer changes nothing further
  }

  if (degisti) ayar_.yaz();
  KasaBaglantisi& b = *baglanti_;
  yenidenCiz([&] {
    sahiplikDurumu = durum;
    eslesmeKodu = metinBicimi(cevap, "kod");
    firmaMakineAdi = metinBicimi(cevap, "makine");
    if (yenidenBaglan) {
      b.baglantiUyarisi.reset();
      oturum.durum.reset();
    }
  });
  if (yenidenBaglan) {
    b.baglantiyiBirak();
    tuz.reset();
    b.bagliAdres.clear();
    b.yedekAdres.reset();
    b.reddedenKasalar.clear();
    b.kiraRedZamaniMs.reset();
    if (ayar_.tamam()) b.baglan();
  }
}

}  // namespace vek
