#include "siparis.h"

#include "app/core/bicim.h"
#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/cip_sirasi.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

constexpr int kSepetIc = 16;  // space inside the basket column
constexpr int kIzgaraKenar = 16;
constexpr int kIzgaraAralik = 12;
constexpr qreal kHucreOrani = 2.1;  // cell width : height
constexpr int kKartIc = 12;
constexpr int kCipSirasiYuksekligi = 56;
constexpr int kSatirYuksekligi = 44;
constexpr int kSatirAralik = 4;

// Copies the action before running it: the action may redraw or replace the screen.
template <typename F, typename... A>
void calistir(const F& is, A&&... argumanlar) {
  const F kopya = is;
  if (kopya) kopya(std::forward<A>(argumanlar)...);
}

QFont yaziTipi(const QWidget& w, qreal boyut, int kalinlik) {
  // Digits of the screen fonts (Segoe UI, DejaVu Sans) are tabular by default; Qt 6.4
  // has no switch for the feature.
  return tuval::yazi(w.font(), boyut, kalinlik, 1);
}

// One line, cut with an ellipsis, vertically centred in alan.
void satirCiz(QPainter& p, const QFont& f, const QColor& renk, const QRectF& alan,
              const QString& metin, Qt::Alignment hiza = Qt::AlignLeft) {
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(renk);
  p.drawText(alan, hiza | Qt::AlignVCenter | Qt::TextSingleLine,
             fm.elidedText(metin, Qt::ElideRight, alan.width()));
}

Etiket* etiket(QWidget* ebeveyn, const char* ad, qreal boyut, int kalinlik, QColor renk,
               const QString& metin = {}, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
  Etiket::Bicim b;
  b.boyut = boyut;
  b.kalinlik = kalinlik;
  b.renk = renk;
  b.hiza = hiza;
  auto* e = new Etiket(b, metin, ebeveyn);
  e->setObjectName(QString::fromLatin1(ad));
  return e;
}

// A menu card: the name at the top, the price and "Ekle" at the bottom.
class UrunKarti : public QWidget {
 public:
  explicit UrunKarti(QWidget* ebeveyn)
      : QWidget(ebeveyn), ekle_(new Dugme(QStringLiteral("Ekle"), {}, 44, 15, this)) {}

  void ayarla(const QString& id, const QString& ad, const QString& fiyat,
              std::function<void()> onEkle) {
    setObjectName(QStringLiteral("urun:") + id);
    ekle_->setObjectName(QStringLiteral("ekle:") + id);
    if (ad != ad_ || fiyat != fiyat_) {
      ad_ = ad;
      fiyat_ = fiyat;
      setAccessibleName(ad);
      update();
    }
    ekle_->ayarla(QStringLiteral("Ekle"), std::move(onEkle));
  }
  const QString& ad() const { return ad_; }
  const QString& fiyat() const { return fiyat_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int en = std::max(80, ekle_->sizeHint().width());
    ekle_->setGeometry(width() - kKartIc - en, height() - kKartIc - 44, en, 44);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tema::kKartCizgisi, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tema::kKartKoseYaricapi,
                      tema::kKartKoseYaricapi);
    const QFont adYazi = yaziTipi(*this, 16, 700);
    const qreal adYuk = QFontMetricsF(adYazi).height();
    satirCiz(p, adYazi, tema::kYuzeyMetni, QRectF(kKartIc, kKartIc, width() - 2 * kKartIc, adYuk),
             ad_);
    const QRect d = ekle_->geometry();
    satirCiz(p, yaziTipi(*this, 15, 400), tema::kIkincilMetin,
             QRectF(kKartIc, d.top(), d.left() - 8 - kKartIc, d.height()), fiyat_);
  }

 private:
  Dugme* ekle_;
  QString ad_, fiyat_;
};

// A basket line: "2 × name", the line amount and the minus button.
class SepetSatirGorunumu : public QWidget {
 public:
  explicit SepetSatirGorunumu(QWidget* ebeveyn)
      : QWidget(ebeveyn),
        azalt_(new SimgeDugmesi(SimgeDugmesi::Tur::Azalt, tema::kEksiSimgesi,
                                QStringLiteral("Azalt"), {}, this)) {}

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
    azalt_->setGeometry(width() - 44, (height() - 44) / 2, 44, 44);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont tutarYazi = yaziTipi(*this, 15, 700);
    const qreal tutarEn = std::ceil(QFontMetricsF(tutarYazi).horizontalAdvance(tutar_)) + 1;
    const qreal tutarSag = width() - 44 - 4;
    satirCiz(p, tutarYazi, tema::kYuzeyMetni, QRectF(tutarSag - tutarEn, 0, tutarEn, height()),
             tutar_, Qt::AlignRight);
    satirCiz(p, yaziTipi(*this, 15, 400), tema::kYuzeyMetni,
             QRectF(0, 0, std::max<qreal>(0, tutarSag - tutarEn - 10), height()), metin_);
  }

 private:
  SimgeDugmesi* azalt_;
  QString metin_, tutar_;
};

}  // namespace

// Basket.

void Sepet::ekle(const QString& id) {
  for (auto& [k, adet] : kalemler_) {
    if (k == id) {
      ++adet;
      return;
    }
  }
  kalemler_.emplace_back(id, 1);
}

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

std::vector<SepetSatiri> Sepet::satirlar(const std::vector<Json>& urunler) const {
  std::vector<SepetSatiri> sonuc;
  for (const auto& kalem : kalemler_) {
    const QString& id = kalem.first;  // not a structured binding: clang 14 cannot capture those
    const std::int64_t adet = kalem.second;
    const auto urun = std::find_if(urunler.begin(), urunler.end(),
                                   [&](const Json& u) { return Siparis::kimlikIcin(u) == id; });
    if (urun == urunler.end()) continue;  // left the menu: kept, not shown, not sent
    sonuc.push_back({id, metinBicimi(*urun, "ad"), adet, sayi(*urun, "fiyat")});
  }
  return sonuc;
}

// Menu rules.

QString Siparis::kimlikIcin(const Json& urun) { return metinBicimi(urun, "id"); }

QString Siparis::kategoriIcin(const Json& urun) {
  return ekran_yardim::kategori(urun, QStringLiteral("Diğer"));
}

QStringList Siparis::kategorilerIcin(const std::vector<Json>& urunler) {
  return ekran_yardim::kategoriler(urunler, QStringLiteral("Diğer"));
}

std::int64_t Siparis::toplamIcin(const std::vector<SepetSatiri>& satirlar) {
  std::int64_t toplam = 0;
  for (const SepetSatiri& s : satirlar) toplam += s.fiyat * s.adet;
  return toplam;
}

// Screen.

Siparis::Siparis(SiparisGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("siparis"));
  kur();
  guncelle();
}

Siparis::~Siparis() = default;

void Siparis::kur() {
  baslik_ = new BaslikCubugu(20, QStringLiteral("Kapat"), this);
  baslik_->baslik()->setObjectName(QStringLiteral("siparisBaslik"));
  baslik_->kapat()->setObjectName(QStringLiteral("siparisKapat"));

  bekleniyor_ = etiket(this, "urunBekleniyor", 15, 400, tema::kIkincilMetin,
                       QStringLiteral("Ürün listesi kasadan bekleniyor…"), Qt::AlignCenter);
  cipler_ = new CipSirasi(kIzgaraKenar, this);
  cipler_->setObjectName(QStringLiteral("siparisKategorileri"));
  izgara_ = new KaydirmaAlani(this);
  izgara_->setObjectName(QStringLiteral("urunIzgarasi"));

  sepetBaslik_ = etiket(this, "sepetBaslik", 16, 800, tema::kYuzeyMetni, QStringLiteral("Sepet"));
  satirAlani_ = new KaydirmaAlani(this);
  satirAlani_->setObjectName(QStringLiteral("sepetSatirlari"));
  sepetBos_ = etiket(satirAlani_->icerik(), "sepetBos", 15, 400, tema::kIkincilMetin,
                     QStringLiteral("Henüz ürün eklenmedi."), Qt::AlignLeft | Qt::AlignTop);
  toplamYazi_ = etiket(this, "toplamYazi", 18, 800, tema::kYuzeyMetni, QStringLiteral("Toplam"));
  toplamTutar_ = etiket(this, "siparisToplam", 18, 800, tema::kYuzeyMetni, {},
                        Qt::AlignRight | Qt::AlignVCenter);
  gonderDugmesi_ = new Dugme(QStringLiteral("Siparişi gönder"), {}, 52, 16, this);
  gonderDugmesi_->setObjectName(QStringLiteral("siparisGonder"));
  MetinBlogu::Bicim nb;
  nb.boyut = 13;
  nb.renk = tema::kIkincilMetin;
  nb.satirYuksekligi = 1.4;
  not_ = new MetinBlogu(
      nb, QStringLiteral("Sipariş kasaya gider. Onaylanınca hesabınıza eklenir ve getirilir."),
      this);
  not_->setObjectName(QStringLiteral("siparisNotu"));

  izgara_->yerlesimAyarla([this](int en, int) { return izgaraYerlestir(en); });
  satirAlani_->yerlesimAyarla([this](int en, int) { return sepetYerlestir(en); });
}

void Siparis::girdileriAyarla(SiparisGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

std::optional<QString> Siparis::seciliKategori() const {
  if (kategori_ && kategoriler_.contains(*kategori_)) return kategori_;
  if (kategoriler_.isEmpty()) return std::nullopt;
  return kategoriler_.front();
}

std::vector<Json> Siparis::gosterilenUrunler() const {
  std::vector<Json> sonuc;
  const auto secili = seciliKategori();
  if (!secili) return sonuc;
  for (const Json& u : girdiler_.urunler) {
    if (kategoriIcin(u) == *secili) sonuc.push_back(u);
  }
  return sonuc;
}

std::vector<SepetSatiri> Siparis::sepetSatirlari() const {
  return sepet_.satirlar(girdiler_.urunler);
}

void Siparis::kategoriSec(const QString& kategori) {
  if (seciliKategori() == kategori) return;
  kategori_ = kategori;
  guncelle();
}

void Siparis::gonder() {
  std::vector<std::pair<QString, std::int64_t>> kalemler;
  for (const SepetSatiri& s : sepetSatirlari()) kalemler.emplace_back(s.id, s.adet);
  if (kalemler.empty()) return;
  calistir(girdiler_.onGonder, kalemler);
}

void Siparis::guncelle() {
  kategoriler_ = kategorilerIcin(girdiler_.urunler);
  const auto secili = seciliKategori();
  baslik_->ayarla(girdiler_.masaAdi + QStringLiteral(" · sipariş"),
                  [this] { calistir(girdiler_.onKapat); });

  const bool menuBos = girdiler_.urunler.empty();
  bekleniyor_->setVisible(menuBos);
  cipler_->setVisible(kategoriler_.size() >= 2);
  cipler_->ayarla(kategoriler_, secili, [this](const QString& k) { kategoriSec(k); });
  izgara_->setVisible(!menuBos);

  const std::vector<Json> urunler = gosterilenUrunler();
  while (kartlar_.size() < urunler.size()) kartlar_.push_back(new UrunKarti(izgara_->icerik()));
  for (std::size_t i = 0; i < kartlar_.size(); ++i) {
    auto* kart = static_cast<UrunKarti*>(kartlar_[i]);
    if (i >= urunler.size()) {
      kart->hide();
      kart->setObjectName({});
      kart->ayarla({}, {}, {}, {});
      continue;
    }
    const Json& u = urunler[i];
    const QString id = kimlikIcin(u);
    kart->ayarla(id, metinBicimi(u, "ad"), tl(sayi(u, "fiyat")), [this, id] {
      sepet_.ekle(id);
      guncelle();
    });
    kart->show();
  }
  if (secili != gosterilenKategori_) {
    gosterilenKategori_ = secili;
    izgara_->verticalScrollBar()->setValue(0);
  }

  const std::vector<SepetSatiri> satirlar = sepetSatirlari();
  while (satirlar_.size() < satirlar.size())
    satirlar_.push_back(new SepetSatirGorunumu(satirAlani_->icerik()));
  for (std::size_t i = 0; i < satirlar_.size(); ++i) {
    auto* satir = static_cast<SepetSatirGorunumu*>(satirlar_[i]);
    if (i >= satirlar.size()) {
      satir->hide();
      satir->setObjectName({});
      satir->ayarla({}, {}, {}, {});
      continue;
    }
    const SepetSatiri& s = satirlar[i];
    satir->ayarla(s.id, QString::number(s.adet) + QStringLiteral(" × ") + s.ad,
                  tl(s.fiyat * s.adet), [this, id = s.id] {
                    sepet_.azalt(id);
                    guncelle();
                  });
    satir->show();
  }
  sepetBos_->setVisible(satirlar.empty());
  toplamTutar_->metinAyarla(tl(toplamIcin(satirlar)));
  gonderDugmesi_->ayarla(
      QStringLiteral("Siparişi gönder"),
      satirlar.empty() ? std::function<void()>() : [this] { gonder(); });

  yerlestir();
}

void Siparis::resizeEvent(QResizeEvent*) { yerlestir(); }

void Siparis::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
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
  if (cipler_->isVisibleTo(this)) {
    cipler_->setGeometry(0, y, solEn, kCipSirasiYuksekligi);
    y += kCipSirasiYuksekligi;
  }
  izgara_->setGeometry(0, y, solEn, std::max(0, boy - y));
  izgara_->yenile();

  // Right column: the basket, from the foot up.
  const int x = solEn + 1 + kSepetIc;
  const int icEn = std::max(0, en - x - kSepetIc);
  const int notYuk = qCeil(not_->yukseklikIcin(icEn));
  const int notY = boy - kSepetIc - notYuk;
  not_->setGeometry(x, notY, icEn, notYuk);
  const int gonderY = notY - 10 - 52;
  gonderDugmesi_->setGeometry(x, gonderY, icEn, 52);
  const int toplamY = gonderY - 14 - 30;
  toplamYazi_->setGeometry(x, toplamY, icEn / 2, 30);
  toplamTutar_->setGeometry(x + icEn / 2, toplamY, icEn - icEn / 2, 30);
  sepetBaslik_->setGeometry(x, ust + kSepetIc, icEn, 24);
  const int satirY = ust + kSepetIc + 24 + 8;
  // The lines run to the column's right edge so that a scroll bar sits at the edge.
  satirAlani_->setGeometry(x, satirY, en - x, std::max(0, toplamY - 10 - satirY));
  satirAlani_->yenile();
}

int Siparis::izgaraYerlestir(int genislik) {
  const qreal kartEn = (genislik - 2 * kIzgaraKenar - kIzgaraAralik) / 2.0;
  const qreal kartBoy = std::floor(kartEn / kHucreOrani);
  const int ust = cipler_->isVisibleTo(this) ? 4 : kIzgaraKenar;
  std::size_t n = 0;
  for (QWidget* k : kartlar_) {
    if (k->isHidden()) continue;
    const qreal x = kIzgaraKenar + (n % 2) * (kartEn + kIzgaraAralik);
    const qreal y = ust + (n / 2) * (kartBoy + kIzgaraAralik);
    k->setGeometry(QRectF(x, y, kartEn, kartBoy).toRect());
    ++n;
  }
  if (n == 0) return 0;
  const std::size_t satir = (n + 1) / 2;
  return qCeil(ust + satir * kartBoy + (satir - 1) * kIzgaraAralik + kIzgaraKenar);
}

int Siparis::sepetYerlestir(int genislik) {
  const int icEn = std::max(0, genislik - kSepetIc);  // the column's inner space on the right
  sepetBos_->setGeometry(0, 0, icEn, 24);
  int y = 0;
  for (QWidget* s : satirlar_) {
    if (s->isHidden()) continue;
    s->setGeometry(0, y, icEn, kSatirYuksekligi);
    y += kSatirYuksekligi + kSatirAralik;
  }
  return y;
}

}  // namespace vek
