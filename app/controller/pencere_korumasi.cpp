#include "pencere_korumasi.h"

#include "app/core/ayikla.h"

#include <cstdlib>

namespace vek {

PencereKorumasi::PencereKorumasi(PencereKontrol& pencere, const EkranBilgisi* ekranlar,
                                 Saat& saat, YerelKilit& kilit, std::function<bool()> gevsek)
    : pencere_(pencere),
      ekranlar_(ekranlar),
      saat_(saat),
      kilit_(kilit),
      gevsek_(std::move(gevsek)) {}

PencereKorumasi::~PencereKorumasi() { *canli_ = false; }

std::optional<Ekran> PencereKorumasi::birincil() const {
  const QList<Ekran> liste = ekranlar_ ? ekranlar_->ekranlar() : QList<Ekran>{};
  for (const Ekran& e : liste) {
    if (e.birincil) return e;
  }
  if (liste.isEmpty()) return std::nullopt;
  return liste.front();
}

QRect PencereKorumasi::ekranAlani() const {
  const std::optional<Ekran> e = birincil();
  if (!e) return QRect(0, 0, 1920, 1080);
  if (e->alan.isValid()) return e->alan;
  if (e->oran <= 0) return QRect(0, 0, 1920, 1080);
  return QRect(0, 0, qRound(e->fizikselBoyut.width() / e->oran),
               qRound(e->fizikselBoyut.height() / e->oran));
}

QRect PencereKorumasi::gorunurAlan() const {
  const std::optional<Ekran> e = birincil();
  return e && e->gorunurAlan.isValid() ? e->gorunurAlan : ekranAlani();
}

QList<QRect> PencereKorumasi::ortuAlanlari() const {
  const QList<Ekran> liste = ekranlar_ ? ekranlar_->ekranlar() : QList<Ekran>{};
  const QRect ana = ekranAlani();
  QList<QRect> alanlar;
  for (const Ekran& e : liste) {
    if (!e.alan.isValid() || e.alan.intersects(ana) || alanlar.contains(e.alan)) continue;
    alanlar.append(e.alan);
  }
  return alanlar;
}

QRect PencereKorumasi::yanPanel(const QRect& d) {
  return QRect(d.x() + d.width() - 364, d.y() + 16, 348, d.height() - 32);
}

void PencereKorumasi::pencere(const PencereKomutu& komut,
                              std::function<void(const PencereCevabi&)> sonra) {
  struct Durum {
    bool bitti = false;
    Saat::Kimlik sinir = 0;
  };
  auto durum = std::make_shared<Durum>();
  std::weak_ptr<bool> canli = canli_;
  auto bitir = [this, durum, canli, sonra](const PencereCevabi& c) {
    if (durum->bitti || canli.expired() || !*canli.lock()) return;
    durum->bitti = true;
    saat_.iptal(durum->sinir);
    if (!c.hata.isEmpty()) ayikla(QStringLiteral("[vek] pencere komutu: ") + c.hata);
    if (sonra) sonra(c);
  };
  durum->sinir = saat_.birKez(kIslemSiniriMs, [bitir] {
    PencereCevabi c;
    c.hata = QStringLiteral("2 saniyede cevap gelmedi");
    bitir(c);
  });
  pencere_.calistir(komut, bitir);
}

PencereKorumasi::Adim PencereKorumasi::komut(PencereKomutu k) {
  return [this, k](std::function<void()> sonraki) {
    pencere(k, [sonraki](const PencereCevabi&) { sonraki(); });
  };
}

void PencereKorumasi::sirayla(std::vector<Adim> adimlar, std::function<void()> bitti) {
  auto liste = std::make_shared<std::vector<Adim>>(std::move(adimlar));
  auto ilerle = std::make_shared<std::function<void(std::size_t)>>();
  std::weak_ptr<std::function<void(std::size_t)>> zayif = ilerle;
  *ilerle = [liste, zayif, bitti](std::size_t i) {
    if (i >= liste->size()) {
      if (bitti) bitti();
      return;
    }
    auto kendi = zayif.lock();
    (*liste)[i]([kendi, i] {
      if (kendi) (*kendi)(i + 1);
    });
  };
  // The chain keeps itself alive through the pending step's callback.
  auto baslangic = ilerle;
  (*baslangic)(0);
}

std::vector<PencereKorumasi::Adim> PencereKorumasi::tamEkranYap(const QRect& alan) {
  // The lock answers to no window manager; a loose lock is an ordinary window.
  const bool koru = !gevsek_();
  return {komut({koru ? PencereIslemi::kilitle : PencereIslemi::yuzdur, koru, alan}),
          komut({PencereIslemi::boyutlanabilir, false}),
          komut({PencereIslemi::tasinabilir, false}),
          komut({PencereIslemi::hepUstte}),
          komut({PencereIslemi::sinirlar, false, alan}),
          komut({PencereIslemi::ortuler, !gevsek_(), {}, {}, ortuAlanlari()}),
          komut({PencereIslemi::odakla})};
}

void PencereKorumasi::duzenle(std::optional<Gorunum> onceki, Gorunum v,
                              std::function<void()> bitti) {
  const bool gevsek = gevsek_();
  if (v == Gorunum::kilit && onceki && oturumda(*onceki) && !gevsek) kilit_.oyunuIndir();
  const QRect d = ekranAlani();
  const QRect gorunur = gorunurAlan();
  const auto boyut = [](int g, int y) { return QRect(0, 0, g, y); };
  const auto ortada = [&gorunur](int g, int y) {
    QRect r(0, 0, g, y);
    r.moveCenter(gorunur.center());
    return r;
  };
  const auto sagUstte = [&gorunur](int g, int y) {
    return QRect(gorunur.right() + 1 - g, gorunur.top(), g, y);
  };
  std::vector<Adim> adimlar;
  switch (v) {
    case Gorunum::kilit:
      adimlar = tamEkranYap(d);
      break;
    case Gorunum::kurulum:
      if (!gevsek) {
        adimlar = tamEkranYap(d);
      } else {
        adimlar = {komut({PencereIslemi::yuzdur, false, ortada(620, 720)}),
                   komut({PencereIslemi::tasinabilir, true}),
                   komut({PencereIslemi::hepUstte}),
                   komut({PencereIslemi::boyutlanabilir, true}),
                   komut({PencereIslemi::boyut, false, boyut(620, 720)}),
                   komut({PencereIslemi::ortala, false, gorunur}),
                   komut({PencereIslemi::odakla})};
      }
      break;
    case Gorunum::mini:
    case Gorunum::bakim:
      // Floating first: the window manager then has no resize of its own left to apply.
      adimlar = {komut({PencereIslemi::yuzdur, true,
                        v == Gorunum::mini ? sagUstte(320, 92) : sagUstte(320, 80)}),
                 komut({PencereIslemi::boyutlanabilir, false}),
                 komut({PencereIslemi::tasinabilir, true}),
                 komut({PencereIslemi::hepUstte}),
                 komut({PencereIslemi::boyut, false,
                        v == Gorunum::mini ? boyut(320, 92) : boyut(320, 80)}),
                 komut({PencereIslemi::sagUsteHizala, false, gorunur})};
      break;
    case Gorunum::panel:
      adimlar = {komut({PencereIslemi::yuzdur, true, yanPanel(d)}),
                 komut({PencereIslemi::boyutlanabilir, false}),
                 komut({PencereIslemi::tasinabilir, true}), komut({PencereIslemi::hepUstte}),
                 komut({PencereIslemi::sinirlar, false, yanPanel(d)})};
      break;
    case Gorunum::mesaj:
      adimlar = {komut({PencereIslemi::yuzdur, false, yanPanel(d)}),
                 komut({PencereIslemi::boyutlanabilir, false}),
                 komut({PencereIslemi::tasinabilir, true}),
                 komut({PencereIslemi::hepUstte}),
                 komut({PencereIslemi::sinirlar, false, yanPanel(d)}),
                 komut({PencereIslemi::odakla})};
      break;
    case Gorunum::siparis:
    case Gorunum::oyunlar:
      adimlar = {komut({PencereIslemi::yuzdur, false, ortada(860, 620)}),
                 komut({PencereIslemi::boyutlanabilir, false}),
                 komut({PencereIslemi::tasinabilir, true}),
                 komut({PencereIslemi::hepUstte}),
                 komut({PencereIslemi::boyut, false, boyut(860, 620)}),
                 komut({PencereIslemi::ortala, false, gorunur}),
                 komut({PencereIslemi::odakla})};
      break;
  }
  // A view that took typing hands the keyboard back to the game it took it from.
  if (yuzenGorunum(v) && onceki && odakAlanGorunum(*onceki)) {
    adimlar.push_back(komut({PencereIslemi::odagiGeriVer}));
  }
  // Every monitor is free again as soon as the view leaves full screen; right after
  // the window has taken the view's place, which comes first so that the new view is
  // never shown at the old place.
  if (!tamEkranGorunum(v, gevsek)) {
    adimlar.insert(adimlar.begin() + 1, komut({PencereIslemi::ortuler}));
  }
  // A new view before the last arrangement finished: the rest of that one must not put
  // its old view's place on the new view.
  const std::uint64_t nesil = ++duzenNesli_;
  std::weak_ptr<bool> canli = canli_;
  for (Adim& adim : adimlar) {
    adim = [this, canli, nesil, adim = std::move(adim)](std::function<void()> sonraki) {
      if (canli.expired() || duzenNesli_ != nesil) return;
      adim(std::move(sonraki));
    };
  }
  sirayla(std::move(adimlar), [this, canli, nesil, onceki, v, bitti] {
    if (canli.expired() || duzenNesli_ != nesil) return;
    if (onceki == Gorunum::kilit && oturumda(v) && !gevsek_()) kilit_.oyunuGetir();
    if (bitti) bitti();
  });
}

void PencereKorumasi::korumaUygula(Gorunum g, std::optional<Gorunum> pencereGorunumu) {
  const bool gevsek = gevsek_();
  const bool tam = tamEkranGorunum(g, gevsek);
  kilit_.tuslariEngelle(tam && !gevsek);
  if (oturumda(g)) kilit_.onPlanKaydet();
  if (tam && !gevsek) kilidiOneGetir();
  if (tam) kilitBoyutunuKoru(pencereGorunumu);
  // Restacking is followed as it happens; this step only catches what slipped by.
  if (yuzenGorunum(g) && pencereGorunumu == g) pencere({PencereIslemi::yuzdur, true});
  if (tam && pencereGorunumu && tamEkranGorunum(*pencereGorunumu, gevsek)) {
    // The loose lock switched on or off since the arrangement.
    pencere({PencereIslemi::kilitle, !gevsek});
    pencere({PencereIslemi::ortuler, !gevsek, {}, {}, ortuAlanlari()});
  }
}

void PencereKorumasi::ekranlarDegisti(std::optional<Gorunum> pencereGorunumu,
                                      std::function<void()> bitti) {
  if (!pencereGorunumu) return;
  // The same view before and after: the game is neither sent away nor brought back.
  duzenle(*pencereGorunumu, *pencereGorunumu, std::move(bitti));
}

void PencereKorumasi::kilidiOneGetir() {
  if (oneGetiriliyor_) return;
  oneGetiriliyor_ = true;
  std::weak_ptr<bool> canli = canli_;
  auto bitir = [this, canli](const PencereCevabi& c) {
    if (canli.expired()) return;
    if (!c.hata.isEmpty()) ayikla(QStringLiteral("[vek] kilit geri getirilemedi: ") + c.hata);
    oneGetiriliyor_ = false;
  };
  // Bounded like every other operation, so a window system that stops answering
  // cannot hold the latch and end the bring-to-front for good.
  pencere({PencereIslemi::kucultulmusMu}, [this, bitir](const PencereCevabi& k) {
    if (!k.hata.isEmpty()) return bitir(k);
    auto odakSor = [this, bitir] {
      pencere({PencereIslemi::odaktaMi}, [this, bitir](const PencereCevabi& o) {
        if (!o.hata.isEmpty() || o.bayrak) return bitir(o);
        pencere({PencereIslemi::goster}, [this, bitir](const PencereCevabi& g) {
          if (!g.hata.isEmpty()) return bitir(g);
          pencere({PencereIslemi::odakla}, bitir);
        });
      });
    };
    if (!k.bayrak) return odakSor();
    pencere({PencereIslemi::geriYukle}, [bitir, odakSor](const PencereCevabi& g) {
      if (!g.hata.isEmpty()) return bitir(g);
      odakSor();
    });
  });
}

void PencereKorumasi::kilitBoyutunuKoru(std::optional<Gorunum> pencereGorunumu) {
  if (!pencereGorunumu || !tamEkranGorunum(*pencereGorunumu, gevsek_()) || boyutDenetleniyor_) {
    return;
  }
  boyutDenetleniyor_ = true;
  const QRect d = ekranAlani();
  std::weak_ptr<bool> canli = canli_;
  pencere({PencereIslemi::sinirlariAl}, [this, canli, d](const PencereCevabi& c) {
    if (canli.expired()) return;
    if (!c.hata.isEmpty()) {
      ayikla(QStringLiteral("[vek] kilit boyutu: ") + c.hata);
      boyutDenetleniyor_ = false;
      return;
    }
    const QRect& r = c.dikdortgen;
    const bool kaymis = std::abs(r.x() - d.x()) > 2 || std::abs(r.y() - d.y()) > 2 ||
                        std::abs(r.width() - d.width()) > 2 ||
                        std::abs(r.height() - d.height()) > 2;
    if (!kaymis) {
      boyutDenetleniyor_ = false;
      return;
    }
    pencere({PencereIslemi::sinirlar, false, d}, [this, canli](const PencereCevabi& s) {
      if (canli.expired()) return;
      if (!s.hata.isEmpty()) ayikla(QStringLiteral("[vek] kilit boyutu: ") + s.hata);
      boyutDenetleniyor_ = false;
    });
  });
}

bool PencereKorumasi::boyutOlayi(PencereOlayi o) {
  switch (o) {
    case PencereOlayi::buyutmeKalkti:
    case PencereOlayi::kucult:
    case PencereOlayi::boyutlaniyor:
    case PencereOlayi::boyutlandi:
    case PencereOlayi::tasiniyor:
    case PencereOlayi::tasindi:
      return true;
    default:
      return false;
  }
}

}  // namespace vek
