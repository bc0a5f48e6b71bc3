#include "panel.h"

#include "app/core/bicim.h"
#include "app/screens/kit/basma_dinleyici.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/dugme_ciz.h"
#include "ekran_yardim.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/ilerleme_cubugu.h"
#include "app/screens/kit/kesu_rozet.h"
#include "mini_sayac.h"
#include "app/screens/kit/metin_blogu.h"
#include "reklam_alani.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/surukleme_alani.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vek {

using ekran_yardim::etiket;
using ekran_yardim::eylem;
using ekran_yardim::kutu;

namespace {

constexpr int kIc = 18;  // space around the body
constexpr int kBaslikDikey = 14;
constexpr int kBaslikSag = 8;  // right of the collapse icon
constexpr int kRozetArasi = 8;
constexpr int kUyariSn = 300;
constexpr qreal kSaatSatiri = 1.05;
constexpr int kCubukYukseklik = 6;
constexpr int kKutuIcX = 12, kKutuIcY = 10;
constexpr int kDugmeYukseklik = 52;
constexpr int kAra = 8;
constexpr int kReklamYukseklik = 120;
constexpr int kDuyuruSatiri = 4;      // the announcement at most, when there is room
constexpr qreal kEnKucukOlcek = 0.8;  // captions shrink at most this far, then elide
constexpr qreal kSiparisYazisi = tema::dugme_yazisi::kOrta;  // the order button, the others smaller
constexpr qreal kIstekYazisi = tema::dugme_yazisi::kKucuk;

// The scale (at most 1) at which a button's caption fits on one line with its side
// space: "Kasaya yaz · 12 yeni" would otherwise lose its count to the ellipsis. Fonts
// are set in whole pixels, so each pixel size is tried from the full one down: a
// fraction measured to fit can round back up to a size that does not.
qreal yaziOlcegi(const QAbstractButton* d, qreal boyut, qreal yanBosluk) {
  if (d->width() <= 0) return 1;
  const int enKucuk = qRound(boyut * kEnKucukOlcek);
  for (int piksel = qRound(boyut); piksel >= enKucuk; --piksel) {
    const qreal olcek = piksel / boyut;
    const QFontMetricsF fm(tuval::yazi(d->font(), boyut, dugme_ciz::kYaziKalinligi, olcek));
    if (fm.horizontalAdvance(d->text()) + 2 * yanBosluk * olcek + 2 <= d->width()) return olcek;
  }
  return enKucuk / boyut;  // cut with an ellipsis from here
}

}  // namespace

bool Panel::uyarida(const PanelGirdileri& g) { return g.sureli && g.kalan.value_or(0) <= kUyariSn; }

qreal Panel::ilerlemeOrani(const PanelGirdileri& g) {
  if (!g.sureli) return 1;
  const std::int64_t kalan = g.kalan.value_or(0);
  const std::int64_t toplam = doygunTopla(kalan, g.gecen);
  if (toplam <= 0) return 1;
  return std::clamp(double(kalan) / double(toplam), 0.0, 1.0);
}

Panel::Panel(PanelGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("panel"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  kur();
  guncelle();
}

Panel::~Panel() = default;

// The window gives the height (the display's less kPanelAltPay); this is a 768 one.
QSize Panel::sizeHint() const {
  return {tema::kPanelEn, tema::kTuval.height() - tema::kPanelAltPay};
}

void Panel::kur() {
  // Header.
  baslik_ = new SuruklemeAlani(tema::kCubukArka, this);
  baslik_->setObjectName(QStringLiteral("panelBaslik"));
  masaYazi_ = etiket(baslik_, "panelMasaAdi", tema::yazilar::kPanelMasaAdi);
  rozet_ = new KesuRozet(baslik_);
  uyeYazi_ = etiket(baslik_, "panelUye", tema::yazilar::kPanelUye);
  kucult_ =
      new SimgeDugmesi(SimgeDugmesi::Tur::Yukari, Qt::white, QStringLiteral("Küçült"), {}, baslik_);
  kucult_->setObjectName(QStringLiteral("kucult"));

  Etiket::Bicim sb = Etiket::Bicim::yazidan(tema::yazilar::kUyariSeridi);
  sb.zemin = tema::kUyariZemin;
  sb.enFazlaSatir = 2;
  sb.icX = 18;
  sb.icY = 12;
  kopuk_ = new Etiket(sb, QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…"), this);
  kopuk_->setObjectName(QStringLiteral("baglantiKoptu"));

  sureBaslik_ = etiket(this, "sureBaslik", tema::yazilar::kPanelSureBasligi);
  Etiket::Bicim saat = Etiket::Bicim::yazidan(tema::yazilar::kPanelSaati);
  saat.esitRakam = true;
  saat_ = new Etiket(saat, {}, this);
  saat_->setObjectName(QStringLiteral("panelSaat"));
  ilerleme_ = new IlerlemeCubugu(tema::kIlerlemeIz, this);
  ilerleme_->setObjectName(QStringLiteral("ilerleme"));

  tutarKutu_ = kutu(this, "tutarKutusu", tema::kTutarZemin, Qt::transparent, 10);
  tutarBaslik_ = etiket(this, "tutarBaslik", tema::yazilar::kPanelTutarBasligi,
                        Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Tutar"));
  tutar_ = etiket(this, "tutar", tema::yazilar::kPanelTutar);
  bakiyeKutu_ = kutu(this, "bakiyeKutusu", tema::kTutarZemin, Qt::transparent, 10);
  bakiyeBaslik_ = etiket(this, "bakiyeBaslik", tema::yazilar::kPanelTutarBasligi,
                         Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Bakiye"));
  bakiye_ = etiket(this, "bakiye", tema::yazilar::kPanelTutar);

  Etiket::Bicim db = Etiket::Bicim::yazidan(tema::yazilar::kPanelDuyurusu);
  db.zemin = tema::kUyariZemin;
  db.cizgi = tema::kDuyuruKenar;
  db.kose = 10;
  db.icX = 10;
  db.icY = 10;
  db.enFazlaSatir = kDuyuruSatiri;
  db.hiza = Qt::AlignLeft | Qt::AlignTop;
  duyuru_ = new Etiket(db, {}, this);
  duyuru_->setObjectName(QStringLiteral("panelDuyuru"));
  izleniyor_ =
      etiket(this, "izleniyor", tema::yazilar::kPanelUyarisi, Qt::AlignLeft | Qt::AlignVCenter, 2,
             QStringLiteral("Ekranınız şu an kasadan görüntüleniyor."));

  siparis_ = new Dugme(QStringLiteral("Sipariş ver"), {}, kDugmeYukseklik, kSiparisYazisi, this);
  siparis_->setObjectName(QStringLiteral("siparisVer"));
  cagri_ = new Dugme(QStringLiteral("Yetkili çağır"), {}, kDugmeYukseklik, kIstekYazisi,
                     tema::kDinlenmeAcik, this);
  cagri_->setObjectName(QStringLiteral("yetkiliCagir"));
  mesaj_ = new Dugme(QStringLiteral("Kasaya yaz"), {}, kDugmeYukseklik, kIstekYazisi,
                     tema::kDinlenmeAcikDolgusuz, this);
  mesaj_->setObjectName(QStringLiteral("kasayaYaz"));
  mola_ = new Dugme(QStringLiteral("Mola iste"), {}, kDugmeYukseklik, kIstekYazisi,
                    tema::kDinlenmeAcik, this);
  mola_->setObjectName(QStringLiteral("molaIste"));
  oyunlar_ = new Dugme(QStringLiteral("Oyunlar"), {}, kDugmeYukseklik, kIstekYazisi,
                       tema::kDinlenmeAcik, this);
  oyunlar_->setObjectName(QStringLiteral("oyunlar"));
  molaRed_ = etiket(this, "molaRed", tema::yazilar::kPanelUyarisi, Qt::AlignLeft | Qt::AlignVCenter,
                    2, QStringLiteral("Kasa molayı şu an onaylamadı."));
  MetinBlogu::Bicim pb = MetinBlogu::Bicim::yazidan(tema::yazilar::kPanelCevrimdisi);
  pb.satirYuksekligi = 1.45;
  pb.enFazlaSatir = 6;
  cevrimdisi_ = new MetinBlogu(pb, {}, this);
  cevrimdisi_->setObjectName(QStringLiteral("cevrimdisi"));

  reklam_ = new ReklamAlani({}, this);
  altYazi_ =
      etiket(this, "panelAltYazi", tema::yazilar::kPanelAltYazi, Qt::AlignLeft | Qt::AlignVCenter,
             1, QStringLiteral("Panel birazdan kendiliğinden küçülür."));

  // Last, so that it watches every child above.
  dinleyici_ = new BasmaDinleyici(this, {});
}

void Panel::girdileriAyarla(PanelGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

void Panel::guncelle() {
  const PanelGirdileri& g = girdiler_;
  dinleyici_->ayarla(eylem(&girdiler_.onBasildi));
  baslik_->ayarla(eylem(&girdiler_.onSurukle));
  kucult_->eylemAyarla(eylem(&girdiler_.onKucult));

  masaYazi_->metinAyarla(g.masaAdi);
  uyeYazi_->metinAyarla(g.uye.isEmpty() ? QStringLiteral("Misafir")
                                        : g.uye + QStringLiteral(" · üye"));

  const bool uyari = uyarida(g);
  sureBaslik_->metinAyarla(g.sureli ? QStringLiteral("Kalan süre") : QStringLiteral("Geçen süre"));
  saat_->metinAyarla(saatYazi(gosterilenSure(g.sureli, g.kalan, g.gecen)));
  saat_->renkAyarla(uyari ? tema::kIkazPanelSaati : tema::yazilar::kPanelSaati.renk);
  ilerleme_->ayarla(ilerlemeOrani(g), uyari ? tema::kIkazKenar : tema::kAnaRenk);

  tutar_->metinAyarla(tl(g.toplam));
  bakiye_->metinAyarla(g.bakiye ? tl(*g.bakiye) : QString());
  duyuru_->metinAyarla(g.duyuru);

  const qint64 bekleyen = g.siparisBekliyor;
  siparis_->ayarla(bekleyen >= 1 ? QStringLiteral("Sipariş · ") + QString::number(bekleyen)
                                 : QStringLiteral("Sipariş ver"),
                   eylem(&girdiler_.onSiparis));
  cagri_->ayarla(
      g.cagri ? QStringLiteral("Yetkili geliyor · iptal") : QStringLiteral("Yetkili çağır"),
      eylem(&girdiler_.onCagri), g.cagri ? tema::kTalepAcik : tema::kDinlenmeAcik);
  mesaj_->ayarla(
      g.okunmamis >= 1
          ? QStringLiteral("Kasaya yaz · ") + QString::number(g.okunmamis) + QStringLiteral(" yeni")
          : QStringLiteral("Kasaya yaz"),
      eylem(&girdiler_.onMesaj), g.okunmamis >= 1 ? tema::kVurguAcik : tema::kDinlenmeAcikDolgusuz);
  mola_->ayarla(g.molaTalep ? QStringLiteral("Mola istendi · iptal") : QStringLiteral("Mola iste"),
                eylem(&girdiler_.onMola), g.molaTalep ? tema::kTalepAcik : tema::kDinlenmeAcik);
  oyunlar_->ayarla(QStringLiteral("Oyunlar"), eylem(&girdiler_.onOyunlar), tema::kDinlenmeAcik);
  cevrimdisi_->metinAyarla(
      QStringLiteral("Süreniz bu ") +
      (g.bilgisayarMi ? QStringLiteral("bilgisayarda") : QStringLiteral("simülatörde")) +
      QStringLiteral(" saymaya devam ediyor. Sipariş ve çağrı, bağlantı gelince açılır."));

  ReklamAlaniGirdileri r;
  r.salon = g.salon;
  r.duyuru = g.duyuru;
  r.koyu = false;
  r.yukseklik = kReklamYukseklik;
  r.liste = g.reklamlar;
  r.gorselBul = g.reklamGorseli;
  reklam_->girdileriAyarla(std::move(r));

  const Yerlesim yeni{g.bagli,
                      g.bakiye.has_value(),
                      g.izleniyor,
                      g.molaRed && !g.molaTalep,
                      static_cast<bool>(g.onOyunlar),
                      g.bilgisayarMi,
                      g.masaAdi,
                      g.duyuru};
  if (yeni != yerlesim_) {
    yerlesim_ = yeni;
    yerlestir();
  }
  sigdir();
}

void Panel::sigdir() {
  // The clock and the amounts scale down (never up) to their width: a figure is
  // never cut. Button captions shrink a little before they are cut.
  for (Etiket* e : {saat_, tutar_, bakiye_}) {
    const qreal en = e->width();
    const qreal dogal = e->dogalGenislik();
    e->olcekAyarla(dogal > en && en > 0 ? en / dogal : 1.0);
  }
  siparis_->olcekAyarla(yaziOlcegi(siparis_, kSiparisYazisi, 12));
  for (Dugme* d : {cagri_, mesaj_, mola_, oyunlar_})
    d->olcekAyarla(yaziOlcegi(d, kIstekYazisi, 14));
}

void Panel::resizeEvent(QResizeEvent*) {
  yerlestir();
  sigdir();
}

void Panel::paintEvent(QPaintEvent* olay) {
  QPainter p(this);
  p.fillRect(olay->rect(), tema::kPanelZemin);
}

void Panel::yerlestir() {
  // A short display (600 high, a notice or two and the games) cannot hold everything:
  // the parts give way in a fixed order, the promotion area and the footer first (in
  // govdeYerlestir), then the announcement, line by line. Below the height the rest
  // needs the column is cut at the foot, never drawn over itself.
  const int enFazla = girdiler_.duyuru.isEmpty() ? 0 : kDuyuruSatiri;
  for (int satir = enFazla; satir > 0; --satir) {
    if (govdeYerlestir(satir) + kIc <= height()) return;
  }
  govdeYerlestir(0);
}

qreal Panel::govdeYerlestir(int duyuruSatiri) {
  const PanelGirdileri& g = girdiler_;
  const int W = width();
  const int H = height();
  const int ic = W - 2 * kIc;  // the body's width
  auto koy = [](QWidget* w, qreal x, qreal y, qreal en, qreal yuk) {
    w->setGeometry(qRound(x), qRound(y), qRound(en), qRound(yuk));
  };
  auto gorun = [](std::initializer_list<QWidget*> ws, bool var) {
    for (QWidget* w : ws) w->setVisible(var);
  };

  // Header: the seat name with the badge right after it, the member line below, the
  // collapse icon at the right.
  const int simge = tema::kSimgeDugmeKenari;
  const qreal masaYuk = masaYazi_->yukseklikIcin(1000);
  const qreal uyeYuk = uyeYazi_->yukseklikIcin(1000);
  const qreal baslikYuk =
      std::max<qreal>(simge + 2 * kAra, 2 * kBaslikDikey + masaYuk + 2 + uyeYuk);
  koy(baslik_, 0, 0, W, baslikYuk);
  const qreal metinEn = W - kIc - kBaslikSag - simge - kAra;
  const QSize rozet = rozet_->sizeHint();
  const qreal masaEn =
      std::min<qreal>(masaYazi_->dogalGenislik(), metinEn - kRozetArasi - rozet.width());
  const qreal ust = (baslikYuk - masaYuk - 2 - uyeYuk) / 2;
  koy(masaYazi_, kIc, ust, std::max<qreal>(0, masaEn), masaYuk);
  koy(rozet_, kIc + std::max<qreal>(0, masaEn) + kRozetArasi, ust + (masaYuk - rozet.height()) / 2,
      rozet.width(), rozet.height());
  koy(uyeYazi_, kIc, ust + masaYuk + 2, metinEn, uyeYuk);
  koy(kucult_, W - kBaslikSag - simge, (baslikYuk - simge) / 2, simge, simge);

  qreal y = baslikYuk;
  kopuk_->setVisible(!g.bagli);
  if (!g.bagli) {
    const qreal yuk = kopuk_->yukseklikIcin(W);
    koy(kopuk_, 0, y, W, yuk);
    y += yuk;
  }
  y += kIc;

  const qreal etiketYuk = sureBaslik_->yukseklikIcin(ic);
  koy(sureBaslik_, kIc, y, ic, etiketYuk);
  y += etiketYuk;
  const qreal saatYuk = std::ceil(tema::yazilar::kPanelSaati.boyut * kSaatSatiri);
  koy(saat_, kIc, y, ic, saatYuk);
  y += saatYuk + 8;
  koy(ilerleme_, kIc, y, ic, kCubukYukseklik);
  y += kCubukYukseklik + 14;

  // Amounts: one box across, or two of the same width.
  const bool bakiyeVar = g.bakiye.has_value();
  const qreal kutuEn = bakiyeVar ? (ic - kAra) / 2.0 : ic;
  const qreal baslikSatir = tutarBaslik_->yukseklikIcin(kutuEn);
  const qreal degerSatir = tutar_->yukseklikIcin(kutuEn);
  const qreal kutuYuk = 2 * kKutuIcY + baslikSatir + degerSatir;
  auto kutuKoy = [&](Etiket* kutu, Etiket* baslik, Etiket* deger, qreal x) {
    koy(kutu, x, y, kutuEn, kutuYuk);
    koy(baslik, x + kKutuIcX, y + kKutuIcY, kutuEn - 2 * kKutuIcX, baslikSatir);
    koy(deger, x + kKutuIcX, y + kKutuIcY + baslikSatir, kutuEn - 2 * kKutuIcX, degerSatir);
  };
  kutuKoy(tutarKutu_, tutarBaslik_, tutar_, kIc);
  gorun({bakiyeKutu_, bakiyeBaslik_, bakiye_}, bakiyeVar);
  if (bakiyeVar) kutuKoy(bakiyeKutu_, bakiyeBaslik_, bakiye_, kIc + kutuEn + kAra);
  y += kutuYuk + 14;

  // The announcement gives way in a short column, after the promotion area and the
  // footer: fewer lines, then none (the promotion area shows it too where there is room).
  const bool duyuruVar = !g.duyuru.isEmpty() && duyuruSatiri > 0;
  duyuru_->setVisible(duyuruVar);
  if (duyuruVar) {
    duyuru_->enFazlaSatirAyarla(duyuruSatiri);
    const qreal yuk = duyuru_->yukseklikIcin(ic);
    koy(duyuru_, kIc, y, ic, yuk);
    y += yuk + kAra;
  }
  izleniyor_->setVisible(g.izleniyor);
  if (g.izleniyor) {
    const qreal yuk = izleniyor_->yukseklikIcin(ic);
    koy(izleniyor_, kIc, y, ic, yuk);
    y += yuk + kAra;
  }

  // The request buttons online, the offline text otherwise; the games entry below
  // either (and below the break refusal, which belongs to the button above it), as a
  // full-width row of the same outlined buttons.
  const qreal yarim = (ic - kAra) / 2.0;
  gorun({siparis_, cagri_, mesaj_, mola_}, g.bagli);
  const bool molaRedVar = g.bagli && g.molaRed && !g.molaTalep;
  molaRed_->setVisible(molaRedVar);
  cevrimdisi_->setVisible(!g.bagli);
  if (g.bagli) {
    koy(siparis_, kIc, y, yarim, kDugmeYukseklik);
    koy(cagri_, kIc + yarim + kAra, y, yarim, kDugmeYukseklik);
    y += kDugmeYukseklik + kAra;
    koy(mesaj_, kIc, y, yarim, kDugmeYukseklik);
    koy(mola_, kIc + yarim + kAra, y, yarim, kDugmeYukseklik);
    y += kDugmeYukseklik;
  } else {
    const qreal yuk = cevrimdisi_->yukseklikIcin(ic);
    koy(cevrimdisi_, kIc, y, ic, yuk);
    y += yuk;
  }
  if (molaRedVar) {
    y += kAra;
    const qreal yuk = molaRed_->yukseklikIcin(ic);
    koy(molaRed_, kIc, y, ic, yuk);
    y += yuk;
  }
  const bool oyunlarVar = static_cast<bool>(g.onOyunlar);
  oyunlar_->setVisible(oyunlarVar);
  if (oyunlarVar) {
    y += kAra;
    koy(oyunlar_, kIc, y, ic, kDugmeYukseklik);
    y += kDugmeYukseklik;
  }

  // Footer at the bottom when it fits below the body, the promotion area right above
  // it when there is room: nothing is ever drawn over the buttons.
  const qreal altYuk = altYazi_->yukseklikIcin(ic);
  const qreal altY = H - kIc - altYuk;
  const bool altVar = altY >= y + kAra;
  altYazi_->setVisible(altVar);
  if (altVar) koy(altYazi_, kIc, altY, ic, altYuk);
  const qreal reklamY = (altVar ? altY : H - kIc + kAra) - kAra - kReklamYukseklik;
  const bool reklamVar = reklamY >= y + kAra;
  reklam_->setVisible(reklamVar);
  if (reklamVar) koy(reklam_, kIc, reklamY, ic, kReklamYukseklik);
  return y;
}

}  // namespace vek
