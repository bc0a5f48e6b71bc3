#include "pencere_korumasi.h"

#include "gorunum_olculeri.h"

#include "app/core/ayikla.h"

#include <cstdlib>

namespace vek {

namespace {

// How the window system treats the window: an ordinary window, floating above the
// game without the focus, or the lock.
enum class Tur { siradan, yuzen, kilit };
// Where the view goes: the primary monitor's whole area, the side panel, or a fixed
// size at the top-right or the centre of the visible area.
enum class Yer { tamEkran, yanPanel, sagUstte, ortada };

struct GorunumDuzeni {
  Tur tur;
  bool boyutlanabilir;
  bool tasinabilir;
  bool odakAlir;
  Yer yer;
  QSize boyut;  // sagUstte and ortada
};

// One row per view. A covering view is the lock's window, unless the lock is loose:
// then it is an ordinary window, and setup a window of its own size.
GorunumDuzeni gorunumDuzeni(Gorunum g, bool gevsek) {
  using namespace olculer;
  const GorunumDuzeni kaplayan{
      gevsek ? Tur::siradan : Tur::kilit, false, false, true, Yer::tamEkran, {}};
  // clang-format off
  switch (g) {  //                 tur, boyutlanabilir, tasinabilir, odakAlir, yer, boyut
    case Gorunum::kilit:   return kaplayan;
    case Gorunum::kurulum: return gevsek ? GorunumDuzeni{Tur::siradan, true, true, true,
                                                         Yer::ortada, kGevsekKurulumBoyutu}
                                         : kaplayan;
    case Gorunum::mini:    return {Tur::yuzen,   false, true, false, Yer::sagUstte, kMiniBoyut};
    case Gorunum::bakim:   return {Tur::yuzen,   false, true, false, Yer::sagUstte, kBakimBoyut};
    case Gorunum::panel:   return {Tur::yuzen,   false, true, false, Yer::yanPanel, {}};
    case Gorunum::mesaj:   return {Tur::siradan, false, true, true,  Yer::yanPanel, {}};
    case Gorunum::siparis:
    case Gorunum::oyunlar: return {Tur::siradan, false, true, true,  Yer::ortada,   kListeBoyutu};
  }
  // clang-format on
  return kaplayan;
}

// The view's rectangle on the primary monitor (`ekran`; `gorunur` without panels and docks).
QRect yeri(const GorunumDuzeni& d, const QRect& ekran, const QRect& gorunur) {
  switch (d.yer) {
    case Yer::tamEkran:
      return ekran;
    case Yer::yanPanel:
      return olculer::yanPanel(ekran);
    case Yer::sagUstte:
      return QRect(QPoint(gorunur.right() + 1 - d.boyut.width(), gorunur.top()), d.boyut);
    case Yer::ortada: {
      QRect r(QPoint(), d.boyut);
      r.moveCenter(gorunur.center());
      return r;
    }
  }
  return ekran;
}

}  // namespace

PencereKorumasi::PencereKorumasi(PencereKontrol& pencere, const EkranBilgisi* ekranlar,
                                 YerelKilit& kilit, std::function<bool()> gevsek,
                                 std::function<QString()> secilenEkran)
    : pencere_(pencere),
      ekranlar_(ekranlar),
      kilit_(kilit),
      gevsek_(std::move(gevsek)),
      secilenEkran_(std::move(secilenEkran)) {}

std::optional<Ekran> PencereKorumasi::birincil() const {
  const QList<Ekran> liste = ekranlar_ ? ekranlar_->ekranlar() : QList<Ekran>{};
  const QString secilen = secilenEkran_ ? secilenEkran_() : QString();
  if (!secilen.isEmpty()) {
    for (const Ekran& e : liste) {
      if (e.ad == secilen) return e;
    }
  }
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

QRect PencereKorumasi::yanPanel(const QRect& d) { return olculer::yanPanel(d); }

void PencereKorumasi::duzenle(std::optional<Gorunum> onceki, Gorunum v) {
  yerlestir(onceki, v);
  tamamla(onceki, v);
}

void PencereKorumasi::yerlestir(std::optional<Gorunum> onceki, Gorunum v) {
  const bool gevsek = gevsek_();
  if (v == Gorunum::kilit && onceki && oturumda(*onceki) && !gevsek) kilit_.oyunuIndir();
  const GorunumDuzeni d = gorunumDuzeni(v, gevsek);
  const QRect yer = yeri(d, ekranAlani(), gorunurAlan());
  // The window takes the view's place first, so that the new view is never shown at
  // the old place; floating first, the window manager has no resize of its own left.
  if (d.tur == Tur::kilit) {
    yapildi(pencere_.kilitle(true, yer));
  } else {
    yapildi(pencere_.yuzdur(d.tur == Tur::yuzen, yer));
  }
  // Every monitor is free again as soon as the view leaves full screen.
  if (d.yer != Yer::tamEkran) yapildi(pencere_.ortuler({}, false));
}

void PencereKorumasi::tamamla(std::optional<Gorunum> onceki, Gorunum v) {
  const bool gevsek = gevsek_();
  const GorunumDuzeni d = gorunumDuzeni(v, gevsek);
  const QRect gorunur = gorunurAlan();
  const QRect yer = yeri(d, ekranAlani(), gorunur);
  const bool tam = d.yer == Yer::tamEkran;
  yapildi(pencere_.boyutlanabilir(d.boyutlanabilir));
  yapildi(pencere_.tasinabilir(d.tasinabilir));
  yapildi(pencere_.hepUstte());
  switch (d.yer) {
    case Yer::tamEkran:
    case Yer::yanPanel:
      yapildi(pencere_.sinirlar(yer));
      break;
    case Yer::sagUstte:
      yapildi(pencere_.boyut(d.boyut));
      yapildi(pencere_.sagUsteHizala(gorunur));
      break;
    case Yer::ortada:
      yapildi(pencere_.boyut(d.boyut));
      yapildi(pencere_.ortala(gorunur));
      break;
  }
  if (tam) yapildi(pencere_.ortuler(ortuAlanlari(), !gevsek));
  if (d.odakAlir) yapildi(pencere_.odakla());
  // A view that took typing hands the keyboard back to the game it took it from.
  if (yuzenGorunum(v) && onceki && odakAlanGorunum(*onceki)) yapildi(pencere_.odagiGeriVer());
  if (onceki == Gorunum::kilit && oturumda(v) && !gevsek) kilit_.oyunuGetir();
}

void PencereKorumasi::korumaUygula(Gorunum g, std::optional<Gorunum> pencereGorunumu) {
  const bool gevsek = gevsek_();
  const bool tam = tamEkranGorunum(g, gevsek);
  kilit_.tuslariEngelle(tam && !gevsek);
  if (oturumda(g)) kilit_.onPlanKaydet();
  if (tam && !gevsek) kilidiOneGetir();
  if (tam) kilitBoyutunuKoru(pencereGorunumu);
  // Restacking is followed as it happens; this step only catches what slipped by.
  if (yuzenGorunum(g) && pencereGorunumu == g) yapildi(pencere_.yuzdur(true));
  if (tam && pencereGorunumu && tamEkranGorunum(*pencereGorunumu, gevsek)) {
    // The loose lock switched on or off since the arrangement.
    yapildi(pencere_.kilitle(!gevsek));
    yapildi(pencere_.ortuler(ortuAlanlari(), !gevsek));
  }
}

void PencereKorumasi::ekranlarDegisti(std::optional<Gorunum> pencereGorunumu) {
  if (!pencereGorunumu) return;
  // The same view before and after: the game is neither sent away nor brought back.
  duzenle(*pencereGorunumu, *pencereGorunumu);
}

void PencereKorumasi::kilidiOneGetir() {
  QString hata;
  if (pencere_.kucultulmusMu()) hata = pencere_.geriYukle();
  if (hata.isEmpty() && !pencere_.odaktaMi()) {
    hata = pencere_.goster();
    if (hata.isEmpty()) hata = pencere_.odakla();
  }
  if (!yapildi(hata)) ayikla(QStringLiteral("[vek] kilit geri getirilemedi: ") + hata);
}

void PencereKorumasi::kilitBoyutunuKoru(std::optional<Gorunum> pencereGorunumu) {
  if (!pencereGorunumu || !tamEkranGorunum(*pencereGorunumu, gevsek_()) || boyutDenetleniyor_) {
    return;
  }
  const QRect d = ekranAlani();
  const QRect r = pencere_.sinirlariAl();
  const bool kaymis = std::abs(r.x() - d.x()) > 2 || std::abs(r.y() - d.y()) > 2 ||
                      std::abs(r.width() - d.width()) > 2 || std::abs(r.height() - d.height()) > 2;
  if (!kaymis) return;
  boyutDenetleniyor_ = true;
  const QString hata = pencere_.sinirlar(d);
  boyutDenetleniyor_ = false;
  if (!yapildi(hata)) ayikla(QStringLiteral("[vek] kilit boyutu: ") + hata);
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
