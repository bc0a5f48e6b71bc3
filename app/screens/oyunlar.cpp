#include "oyunlar.h"

#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/cip_sirasi.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

constexpr int kKenar = 16;
constexpr int kSatirUst = 12;
constexpr int kSatirYukseklik = 40;
constexpr int kAramaEn = 220;
constexpr int kIzgaraAralik = 12;
constexpr qreal kHucreOrani = 2.2;  // cell width : height
constexpr int kKartIc = 12;
constexpr int kAcYukseklik = 40;

template <typename F, typename... A>
void calistir(const F& is, A&&... argumanlar) {
  const F kopya = is;  // the action may redraw or replace the screen
  if (kopya) kopya(std::forward<A>(argumanlar)...);
}

void satirCiz(QPainter& p, const QFont& f, const QColor& renk, const QRectF& alan,
              const QString& metin) {
  const QFontMetricsF fm(f);
  p.setFont(f);
  p.setPen(renk);
  p.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             fm.elidedText(metin, Qt::ElideRight, alan.width()));
}

// A game card: name at the top, source label (or "not installed") and "Aç" at the
// bottom. A game that is not installed is dimmed and does not start.
class OyunKarti : public QWidget {
 public:
  explicit OyunKarti(QWidget* ebeveyn)
      : QWidget(ebeveyn), ac_(new Dugme(QStringLiteral("Aç"), {}, kAcYukseklik, 15, this)) {}

  void ayarla(const QString& id, const QString& ad, const QString& altYazi, bool kurulu,
              std::function<void()> onAc) {
    setObjectName(QStringLiteral("oyun:") + id);
    ac_->setObjectName(QStringLiteral("oyunAc:") + id);
    if (ad != ad_ || altYazi != altYazi_) {
      ad_ = ad;
      altYazi_ = altYazi;
      setAccessibleName(ad);
      update();
    }
    onAc_ = kurulu ? std::move(onAc) : std::function<void()>();
    ac_->ayarla(QStringLiteral("Aç"), onAc_);
    setCursor(kurulu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (kurulu != kurulu_) {
      kurulu_ = kurulu;
      if (kurulu) {
        setGraphicsEffect(nullptr);
      } else {
        auto* soluk = new QGraphicsOpacityEffect(this);
        soluk->setOpacity(tema::kKurulmamisOpakligi);
        setGraphicsEffect(soluk);
      }
    }
  }
  bool kurulu() const { return kurulu_; }
  const QString& ad() const { return ad_; }
  const QString& altYazi() const { return altYazi_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int en = std::max(56, ac_->sizeHint().width());
    ac_->setGeometry(width() - kKartIc - en, height() - kKartIc - kAcYukseklik, en, kAcYukseklik);
  }
  void mousePressEvent(QMouseEvent* olay) override {
    basili_ = olay->button() == Qt::LeftButton;
    olay->accept();
  }
  void mouseReleaseEvent(QMouseEvent* olay) override {
    const bool tik = basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->pos());
    basili_ = false;
    if (tik) calistir(onAc_);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tema::kKartCizgisi, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tema::kKartKoseYaricapi,
                      tema::kKartKoseYaricapi);
    const QFont adYazi = tuval::yazi(font(), 16, 700, 1);
    satirCiz(p, adYazi, tema::kYuzeyMetni,
             QRectF(kKartIc, kKartIc, width() - 2 * kKartIc, QFontMetricsF(adYazi).height()), ad_);
    const QRect d = ac_->geometry();
    satirCiz(p, tuval::yazi(font(), 13, 400, 1), tema::kIkincilMetin,
             QRectF(kKartIc, d.top(), d.left() - 8 - kKartIc, d.height()), altYazi_);
  }

 private:
  Dugme* ac_;
  QString ad_, altYazi_;
  bool kurulu_ = true;
  bool basili_ = false;
  std::function<void()> onAc_;
};

}  // namespace

// List rules.

QString Oyunlar::kimlikIcin(const Json& oyun) { return metinBicimi(oyun, "id"); }

QString Oyunlar::kategoriIcin(const Json& oyun) {
  return ekran_yardim::kategori(oyun, QStringLiteral("Oyun"));
}

QStringList Oyunlar::kategorilerIcin(const std::vector<Json>& oyunlar) {
  return ekran_yardim::kategoriler(oyunlar, QStringLiteral("Oyun"));
}

QString Oyunlar::kaynakAdi(const Json& oyun) {
  const QString k = metinBicimi(oyun, "kaynak");
  if (k == u"steam") return QStringLiteral("Steam");
  if (k == u"epic") return QStringLiteral("Epic Games");
  if (k == u"riot") return QStringLiteral("Riot");
  if (k == u"battlenet") return QStringLiteral("Battle.net");
  if (k == u"program") return QStringLiteral("Program");
  return QStringLiteral("Bağlantı");
}

QString Oyunlar::kucukHarf(const QString& metin) {
  // The simple one-to-one mapping, code point by code point. QString::toLower would
  // turn İ into i followed by a combining dot, which a typed "i" never matches; Qt's
  // per-character table leaves İ alone, so that one letter is mapped here.
  QString sonuc;
  sonuc.reserve(metin.size());
  for (const char32_t c : metin.toUcs4()) {
    const char32_t k = c == U'\u0130' ? U'i' : QChar::toLower(c);
    sonuc.append(QString::fromUcs4(&k, 1));
  }
  return sonuc;
}

bool Oyunlar::kuruluMu(const Json& oyun, const std::optional<QSet<QString>>& kurulu) {
  return !kurulu || kurulu->contains(kimlikIcin(oyun));
}

std::vector<Json> Oyunlar::gosterilecekler(const std::vector<Json>& oyunlar,
                                           const std::optional<QString>& kategori,
                                           const QString& arama,
                                           const std::optional<QSet<QString>>& kurulu) {
  struct Aday {
    const Json* oyun;
    bool kurulu;
    QString ad;
  };
  std::vector<Aday> adaylar;
  if (!kategori) return {};
  const QString anahtar = kucukHarf(arama.trimmed());
  for (const Json& o : oyunlar) {
    if (kategoriIcin(o) != *kategori) continue;
    QString ad = kucukHarf(metinBicimi(o, "ad"));
    if (!anahtar.isEmpty() && !ad.contains(anahtar)) continue;
    adaylar.push_back({&o, kuruluMu(o, kurulu), std::move(ad)});
  }
  std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) {
    if (a.kurulu != b.kurulu) return a.kurulu;
    return a.ad < b.ad;  // UTF-16 code units, like character codes
  });
  std::vector<Json> sonuc;
  sonuc.reserve(adaylar.size());
  for (const Aday& a : adaylar) sonuc.push_back(*a.oyun);
  return sonuc;
}

// Screen.

Oyunlar::Oyunlar(OyunlarGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("oyunlar"));
  kur();
  guncelle();
}

Oyunlar::~Oyunlar() = default;

QLineEdit* Oyunlar::arama() const { return aramaKutusu_->alan(); }

void Oyunlar::kur() {
  baslik_ = new BaslikCubugu(20, QStringLiteral("Kapat"), this);
  baslik_->baslik()->setObjectName(QStringLiteral("oyunlarBaslik"));
  baslik_->kapat()->setObjectName(QStringLiteral("oyunlarKapat"));

  cipler_ = new CipSirasi(0, this);
  cipler_->setObjectName(QStringLiteral("oyunKategorileri"));
  aramaKutusu_ = new AcikGirdi(QStringLiteral("Ara"), 14, true, this);
  aramaKutusu_->setObjectName(QStringLiteral("oyunAramaKutusu"));
  aramaKutusu_->alan()->setObjectName(QStringLiteral("oyunAra"));
  connect(aramaKutusu_->alan(), &QLineEdit::textChanged, this, [this](const QString& s) {
    arama_ = s;
    guncelle();
  });

  izgara_ = new KaydirmaAlani(this);
  izgara_->setObjectName(QStringLiteral("oyunIzgarasi"));
  izgara_->yerlesimAyarla([this](int en, int) { return izgaraYerlestir(en); });

  Etiket::Bicim b;
  b.boyut = 15;
  b.renk = tema::kIkincilMetin;
  b.hiza = Qt::AlignCenter;
  bos_ = new Etiket(b, QStringLiteral("Bu listede oyun yok."), this);
  bos_->setObjectName(QStringLiteral("oyunYok"));
}

void Oyunlar::girdileriAyarla(OyunlarGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

std::optional<QString> Oyunlar::seciliKategori() const {
  if (kategori_ && kategoriler_.contains(*kategori_)) return kategori_;
  if (kategoriler_.isEmpty()) return std::nullopt;
  return kategoriler_.front();
}

std::vector<Json> Oyunlar::gosterilenOyunlar() const {
  return gosterilecekler(girdiler_.oyunlar, seciliKategori(), arama_, girdiler_.kurulu);
}

void Oyunlar::kategoriSec(const QString& kategori) {
  if (seciliKategori() == kategori) return;
  kategori_ = kategori;
  guncelle();
}

void Oyunlar::guncelle() {
  kategoriler_ = kategorilerIcin(girdiler_.oyunlar);
  const auto secili = seciliKategori();
  baslik_->ayarla(girdiler_.masaAdi + QStringLiteral(" · oyunlar"),
                  [this] { calistir(girdiler_.onKapat); });
  cipler_->ayarla(kategoriler_, secili, [this](const QString& k) { kategoriSec(k); });

  const std::vector<Json> oyunlar = gosterilenOyunlar();
  while (kartlar_.size() < oyunlar.size()) kartlar_.push_back(new OyunKarti(izgara_->icerik()));
  for (std::size_t i = 0; i < kartlar_.size(); ++i) {
    auto* kart = static_cast<OyunKarti*>(kartlar_[i]);
    if (i >= oyunlar.size()) {
      kart->hide();
      kart->setObjectName({});
      kart->ayarla({}, {}, {}, true, {});
      continue;
    }
    const Json& o = oyunlar[i];
    const bool kurulu = kuruluMu(o, girdiler_.kurulu);
    kart->ayarla(kimlikIcin(o), metinBicimi(o, "ad"),
                 kurulu ? kaynakAdi(o) : QStringLiteral("Bu bilgisayarda kurulu değil"), kurulu,
                 [this, oyun = o] { calistir(girdiler_.onAc, oyun); });
    kart->show();
  }
  bos_->setVisible(oyunlar.empty());
  const std::pair<QString, QString> secim{secili.value_or(QString()), arama_.trimmed()};
  if (secim != gosterilenSecim_) {
    gosterilenSecim_ = secim;
    izgara_->verticalScrollBar()->setValue(0);
  }
  yerlestir();
}

void Oyunlar::resizeEvent(QResizeEvent*) { yerlestir(); }

void Oyunlar::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::white); }

void Oyunlar::yerlestir() {
  const int en = width(), boy = height();
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
  baslik_->setGeometry(0, 0, en, ust);

  // The chips on the left, the search box at the right end of the row.
  const int satirY = ust + kSatirUst;
  const int aramaX = en - kKenar - kAramaEn;
  aramaKutusu_->setGeometry(aramaX, satirY, kAramaEn, kSatirYukseklik);
  cipler_->setGeometry(kKenar, satirY, std::max(0, aramaX - 16 - kKenar), kSatirYukseklik);

  const int izgaraY = satirY + kSatirYukseklik + 4;
  izgara_->setGeometry(0, izgaraY, en, std::max(0, boy - izgaraY));
  izgara_->yenile();
  bos_->setGeometry(kKenar, izgaraY, std::max(0, en - 2 * kKenar), std::max(0, boy - izgaraY));
}

int Oyunlar::izgaraYerlestir(int genislik) {
  const qreal kartEn = (genislik - 2 * kKenar - 2 * kIzgaraAralik) / 3.0;
  const qreal kartBoy = std::floor(kartEn / kHucreOrani);
  constexpr int ust = 8;
  std::size_t n = 0;
  for (QWidget* k : kartlar_) {
    if (k->isHidden()) continue;
    const qreal x = kKenar + (n % 3) * (kartEn + kIzgaraAralik);
    const qreal y = ust + (n / 3) * (kartBoy + kIzgaraAralik);
    k->setGeometry(QRectF(x, y, kartEn, kartBoy).toRect());
    ++n;
  }
  if (n == 0) return 0;
  const std::size_t satir = (n + 2) / 3;
  return qCeil(ust + satir * kartBoy + (satir - 1) * kIzgaraAralik + kKenar);
}

}  // namespace vek
