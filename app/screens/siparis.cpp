/*
 * Shows the menu as a card grid on the left and the basket on the right, and sends the basket as
 * an order. kur creates the fixed widgets once; after that new inputs, a category choice and the
 * add and minus buttons all go through guncelle, which refills the widgets and ends in yerlestir,
 * while a resize runs just the latter. The basket stores ids and quantities; names and prices are
 * looked up in the current inputs whenever lines are needed, so they follow the menu.
 */
#include "siparis.h"

#include "app/core/bicim.h"
#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/cip_sirasi.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/kit/rakam.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "ekran_yardim.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

using ekran_yardim::calistir;
using ekran_yardim::etiket;

constexpr int kSepetIc = 16;  // space inside the basket column
constexpr int kIzgaraKenar = 16;
constexpr int kCipSirasiYuksekligi = 56;
constexpr int kSatirYuksekligi = 44;
constexpr int kSatirAralik = 4;

QFont yaziTipi(const QWidget& w, const tema::YaziGorunumu& yazi) {
  // Prices line up: tabular figures, asked for where Qt can (6.7 and later); the digits
  // of the screen fonts (Segoe UI, DejaVu Sans) are tabular anyway.
  return rakam::esitRakamli(tuval::yazi(w.font(), yazi));
}

// A basket line: "2 × name", the line amount and the minus button.
class SepetSatirGorunumu : public QWidget {
 public:
  explicit SepetSatirGorunumu(QWidget* ebeveyn)
      : QWidget(ebeveyn),
        azalt_(new SimgeDugmesi(SimgeDugmesi::Tur::Azalt, tema::kEksiSimgesi,
                                QStringLiteral("Azalt"), {}, this)) {}

  // A row is reused for other products, so its object names follow the id. The repaint depends on
  // the texts, but the action is replaced each time because it carries the product's id.
  void ayarla(const QString& id, const QString& metin, const QString& tutar,
              std::function<void()> onAzalt) {
    setObjectName(QStringLiteral("sepetSatiri:") + id);
    azalt_->setObjectName(QStringLiteral("azalt:") + id);
    if (metin != metin_ || tutar != tutar_) {
      metin_ = metin;
      tutar_ = tutar;
      update();
    }
    azalt_->eylemAyarla(std::move(onAzalt));
  }
  const QString& metin() const { return metin_; }
  const QString& tutar() const { return tutar_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // paintEvent keeps the same 44 pixels free on the right; change both together.
    azalt_->setGeometry(width() - 44, (height() - 44) / 2, 44, 44);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont tutarYazi = yaziTipi(*this, tema::yazilar::kSepetTutari);
    // The amount is measured first and the name gets the rest. In a 300 wide row the amount ends
    // at 252; if it measures 50.2 it takes 52, which leaves 190 for the name after the gap of 10.
    const qreal tutarEn = std::ceil(QFontMetricsF(tutarYazi).horizontalAdvance(tutar_)) + 1;
    const qreal tutarSag = width() - 44 - 4;
    satirCiz(p, tutarYazi, tema::yazilar::kSepetTutari.renk,
             QRectF(tutarSag - tutarEn, 0, tutarEn, height()), tutar_, Qt::AlignRight);
    satirCiz(p, yaziTipi(*this, tema::yazilar::kSepetSatiri), tema::yazilar::kSepetSatiri.renk,
             QRectF(0, 0, std::max<qreal>(0, tutarSag - tutarEn - 10), height()), metin_);
  }

 private:
  SimgeDugmesi* azalt_;
  QString metin_, tutar_;
};

}  // namespace

// Basket.

void Sepet::ekle(const QString& id) {
  // A known product only gains quantity, so lines keep the order in which they were first added.
  for (auto& [k, adet] : kalemler_) {
    if (k == id) {
      ++adet;
      return;
    }
  }
  kalemler_.emplace_back(id, 1);
}

// A quantity of 3 becomes 2, and a quantity of 1 removes the line, so no line with zero pieces
// remains. An unknown id is ignored.
void Sepet::azalt(const QString& id) {
  const auto it = std::find_if(kalemler_.begin(), kalemler_.end(),
                               [&](const auto& k) { return k.first == id; });
  if (it == kalemler_.end()) return;
  if (it->second <= 1) {
    kalemler_.erase(it);
  } else {
    --it->second;
  }
}

// Joins the basket with the menu in basket order, taking name and price from the menu passed in.
std::vector<SepetSatiri> Sepet::satirlar(const std::vector<Json>& urunler) const {
  std::vector<SepetSatiri> sonuc;
  for (const auto& kalem : kalemler_) {
    const QString& id = kalem.first;  // not a structured binding: clang 14 cannot capture those
    const std::int64_t adet = kalem.second;
    const auto urun = std::find_if(urunler.begin(), urunler.end(),
                                   [&](const Json& u) { return Siparis::kimlikIcin(u) == id; });
    if (urun == urunler.end()) continue;  // left the menu: kept, not shown, not sent
    sonuc.push_back({id, metinBicimi(*urun, "ad"), adet, sinirliSayi(*urun, "fiyat")});
  }
  return sonuc;
}

// Menu rules.

QString Siparis::kimlikIcin(const Json& urun) { return metinBicimi(urun, "id"); }

QString Siparis::kategoriIcin(const Json& urun) {
  // The fallback name has to match the one in kategorilerIcin: gosterilenUrunler compares this
  // result with the selected category, and products under a different name would not show.
  return ekran_yardim::kategori(urun, QStringLiteral("Diğer"));
}

QStringList Siparis::kategorilerIcin(const std::vector<Json>& urunler) {
  return ekran_yardim::kategoriler(urunler, QStringLiteral("Diğer"));
}

std::int64_t Siparis::satirTutari(const SepetSatiri& satir) {
  return doygunCarp(satir.fiyat, satir.adet);
}

// Adds up satirTutari, the same amount guncelle prints on the lines, so lines and total agree. An
// empty basket gives 0.
std::int64_t Siparis::toplamIcin(const std::vector<SepetSatiri>& satirlar) {
  std::int64_t toplam = 0;
  for (const SepetSatiri& s : satirlar) toplam = doygunTopla(toplam, satirTutari(s));
  return toplam;
}

// Screen.

Siparis::Siparis(SiparisGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("siparis"));
  // guncelle uses the widgets that kur creates, so this order matters.
  kur();
  guncelle();
}

Siparis::~Siparis() = default;

void Siparis::kur() {
  baslik_ = baslikCubugu(this, QStringLiteral("siparis"), tema::yazilar::kListeBasligi,
                         QStringLiteral("Kapat"));

  bekleniyor_ = etiket(this, "urunBekleniyor", tema::yazilar::kListeBos, Qt::AlignCenter, 1,
                       QStringLiteral("Ürün listesi kasadan bekleniyor…"));
  cipler_ = new CipSirasi(kIzgaraKenar, this);
  cipler_->setObjectName(QStringLiteral("siparisKategorileri"));
  KartIzgarasi::Bicim kart;
  kart.sutun = 2;
  kart.hucreOrani = 2.1;
  kart.kartAdi = QStringLiteral("urun:");
  kart.dugmeAdi = QStringLiteral("ekle:");
  kart.dugmeYazisi = QStringLiteral("Ekle");
  kart.dugmeYuksekligi = 44;
  kart.dugmeEnAz = 80;
  kart.altYazi = tema::yazilar::kUrunAltYazisi;
  izgara_ = new KartIzgarasi(kart, this);
  izgara_->setObjectName(QStringLiteral("urunIzgarasi"));

  sepetBaslik_ = etiket(this, "sepetBaslik", tema::yazilar::kSepetBasligi,
                        Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Sepet"));
  satirAlani_ = new KaydirmaAlani(this);
  satirAlani_->setObjectName(QStringLiteral("sepetSatirlari"));
  // A child of the scroll area's content, unlike the other labels; sepetYerlestir places it, not
  // yerlestir.
  sepetBos_ = etiket(satirAlani_->icerik(), "sepetBos", tema::yazilar::kListeBos,
                     Qt::AlignLeft | Qt::AlignTop, 1, QStringLiteral("Henüz ürün eklenmedi."));
  toplamYazi_ = etiket(this, "toplamYazi", tema::yazilar::kSepetToplami,
                       Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Toplam"));
  toplamTutar_ = etiket(this, "siparisToplam", tema::yazilar::kSepetToplami,
                        Qt::AlignRight | Qt::AlignVCenter);
  // Built without an action; guncelle supplies one when there is something to send.
  gonderDugmesi_ =
      new Dugme(QStringLiteral("Siparişi gönder"), {}, 52, tema::dugme_yazisi::kBuyuk, this);
  gonderDugmesi_->setObjectName(QStringLiteral("siparisGonder"));
  MetinBlogu::Bicim nb = MetinBlogu::Bicim::yazidan(tema::yazilar::kSiparisNotu);
  nb.satirYuksekligi = 1.4;
  not_ = new MetinBlogu(nb, {}, this);
  not_->setObjectName(QStringLiteral("siparisNotu"));

  // The callback places the empty text and the lines and returns the height they take. It uses
  // sepetBos_, so it is set once that exists.
  satirAlani_->yerlesimAyarla([this](int en, int) { return sepetYerlestir(en); });
}

// The basket and the category choice are kept outside the inputs, so replacing these does not
// empty the basket.
void Siparis::girdileriAyarla(SiparisGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

std::vector<Json> Siparis::gosterilenUrunler() const {
  std::vector<Json> sonuc;
  const auto secili = seciliKategori();
  // Without a selected category the grid gets no cards.
  if (!secili) return sonuc;
  for (const Json& u : girdiler_.urunler) {
    if (kategoriIcin(u) == *secili) sonuc.push_back(u);
  }
  return sonuc;
}

std::vector<SepetSatiri> Siparis::sepetSatirlari() const {
  return sepet_.satirlar(girdiler_.urunler);
}

// Sends ids and quantities without prices, and just the lines still on the menu. The basket is not
// emptied here.
void Siparis::gonder() {
  if (!girdiler_.bagli) return;  // the basket stays for the link's return
  std::vector<std::pair<QString, std::int64_t>> kalemler;
  for (const SepetSatiri& s : sepetSatirlari()) kalemler.emplace_back(s.id, s.adet);
  if (kalemler.empty()) return;
  calistir(girdiler_.onGonder, kalemler);
}

void Siparis::guncelle() {
  // Comes first: the selection and the chip list read below must already belong to the new menu.
  kategori_.kategorilerAyarla(kategorilerIcin(girdiler_.urunler));
  const auto secili = seciliKategori();
  baslik_->ayarla(girdiler_.masaAdi + QStringLiteral(" · sipariş"),
                  [this] { calistir(girdiler_.onKapat); });

  const bool menuBos = girdiler_.urunler.empty();
  bekleniyor_->setVisible(menuBos);
  // With a single category there is nothing to choose, and yerlestir gives the chip row's space to
  // the grid.
  cipler_->setVisible(kategoriler().size() >= 2);
  cipler_->ayarla(kategoriler(), secili, [this](const QString& k) {
    if (kategori_.sec(k)) guncelle();
  });
  izgara_->setVisible(!menuBos);

  std::vector<KartIzgarasi::Kart> kartlar;
  for (const Json& u : gosterilenUrunler()) {
    const QString id = kimlikIcin(u);
    // The id is captured by value, because u refers into a temporary list that is gone when the
    // button is pressed.
    kartlar.push_back({id, metinBicimi(u, "ad"), tl(sinirliSayi(u, "fiyat")), [this, id] {
                         sepet_.ekle(id);
                         guncelle();
                       }});
  }
  izgara_->kartlarAyarla(kartlar);
  // Scrolls to the top on a change of category alone; adding a product also comes through here and
  // must leave the grid where it is.
  if (secili != gosterilenKategori_) {
    gosterilenKategori_ = secili;
    izgara_->verticalScrollBar()->setValue(0);
  }

  const std::vector<SepetSatiri> satirlar = sepetSatirlari();
  // Existing row widgets are refilled and new ones created as needed; the last callback strips a
  // row of its texts and its action. satirlar is local to this call, so the minus action holds its
  // own copy of the id.
  yenidenKullan(
      satirlar_, satirlar.size(),
      [this]() -> QWidget* { return new SepetSatirGorunumu(satirAlani_->icerik()); },
      [&](QWidget* w, std::size_t i) {
        const SepetSatiri& s = satirlar[i];
        static_cast<SepetSatirGorunumu*>(w)->ayarla(
            s.id, QString::number(s.adet) + QStringLiteral(" × ") + s.ad, tl(satirTutari(s)),
            [this, id = s.id] {
              sepet_.azalt(id);
              guncelle();
            });
      },
      [](QWidget* w) { static_cast<SepetSatirGorunumu*>(w)->ayarla({}, {}, {}, {}); });
  sepetBos_->setVisible(satirlar.empty());
  toplamTutar_->metinAyarla(tl(toplamIcin(satirlar)));
  // No action is given when the basket has no lines to show or the link is down, the same two
  // cases in which gonder returns early.
  gonderDugmesi_->ayarla(
      QStringLiteral("Siparişi gönder"),
      satirlar.empty() || !girdiler_.bagli ? std::function<void()>() : [this] { gonder(); });
  const QString notMetni =
      girdiler_.bagli
          ? QStringLiteral("Sipariş kasaya gider. Onaylanınca hesabınıza eklenir ve getirilir.")
          : QStringLiteral("Kasa bağlantısı yok. Sepetiniz duruyor; bağlantı gelince "
                           "gönderebilirsiniz.");
  not_->metinAyarla(notMetni);
  not_->renklerAyarla(Qt::transparent, girdiler_.bagli ? tema::kIkincilMetin : tema::kUyariYazi);

  // Comes last, as the layout depends on which widgets are visible and on the height of the note
  // just set.
  yerlestir();
}

void Siparis::resizeEvent(QResizeEvent*) { yerlestir(); }

void Siparis::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
  // Must match the split in yerlestir. At a width of 1000 the basket column starts at 600 with a 1
  // pixel line, and its content at 600 + 1 + 16 = 617.
  const int solEn = width() * 3 / 5;
  p.fillRect(QRect(solEn, ust, width() - solEn, height() - ust), tema::kSayfaArka);
  p.fillRect(QRect(solEn, ust, 1, height() - ust), tema::kKartCizgisi);
}

void Siparis::yerlestir() {
  const int en = width(), boy = height();
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
  baslik_->setGeometry(0, 0, en, ust);

  // Left column (3 of 5 parts): chips and the grid, or the waiting text.
  const int solEn = en * 3 / 5;
  bekleniyor_->setGeometry(16, ust, std::max(0, solEn - 32), boy - ust);
  int y = ust;
  // isVisibleTo also holds before the screen itself is shown, when isVisible would still be false
  // and the chip row would get no space.
  if (cipler_->isVisibleTo(this)) {
    cipler_->setGeometry(0, y, solEn, kCipSirasiYuksekligi);
    y += kCipSirasiYuksekligi;
  }
  izgara_->ustAyarla(cipler_->isVisibleTo(this) ? 4 : kIzgaraKenar);  // close below the chip row
  izgara_->setGeometry(0, y, solEn, std::max(0, boy - y));
  izgara_->yenile();

  // Right column: the basket, from the foot up.
  const int x = solEn + 1 + kSepetIc;
  const int icEn = std::max(0, en - x - kSepetIc);
  // The note's height depends on how it wraps at this width, so it is measured first and the rest
  // stacked above it. With a height of 700 and a 40 pixel note, the note starts at 644, the button
  // at 582 and the total at 538.
  const int notYuk = qCeil(not_->yukseklikIcin(icEn));
  const int notY = boy - kSepetIc - notYuk;
  not_->setGeometry(x, notY, icEn, notYuk);
  const int gonderY = notY - 10 - 52;
  gonderDugmesi_->setGeometry(x, gonderY, icEn, 52);
  const int toplamY = gonderY - 14 - 30;
  toplamYazi_->setGeometry(x, toplamY, icEn / 2, 30);
  // The second half takes the odd pixel: 367 splits into 183 and 184.
  toplamTutar_->setGeometry(x + icEn / 2, toplamY, icEn - icEn / 2, 30);
  sepetBaslik_->setGeometry(x, ust + kSepetIc, icEn, 24);
  // The lines get what is left between the heading and the total; in a low window that is clamped
  // to 0.
  const int satirY = ust + kSepetIc + 24 + 8;
  // The lines run to the column's right edge so that a scroll bar sits at the edge.
  satirAlani_->setGeometry(x, satirY, en - x, std::max(0, toplamY - 10 - satirY));
  satirAlani_->yenile();
}

// genislik reaches to the screen's right edge, so the inner space is taken off here. Lines are 48
// apart, the last gap included: two lines return 96.
int Siparis::sepetYerlestir(int genislik) {
  const int icEn = std::max(0, genislik - kSepetIc);  // the column's inner space on the right
  sepetBos_->setGeometry(0, 0, icEn, 24);
  int y = 0;
  for (QWidget* s : satirlar_) {
    // Tests the row's own hidden flag, so rows are also placed while the screen is not shown yet.
    if (s->isHidden()) continue;
    s->setGeometry(0, y, icEn, kSatirYuksekligi);
    y += kSatirYuksekligi + kSatirAralik;
  }
  return y;
}

}  // namespace vek
