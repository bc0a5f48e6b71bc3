#include "oyunlar.h"

#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/cip_sirasi.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"
#include "ekran_yardim.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vek {

namespace {

using ekran_yardim::calistir;

constexpr int kOyunlarKenar = 16;
constexpr int kSatirUst = 12;
constexpr int kOyunSatirYukseklik = 40;
constexpr int kAramaEn = 220;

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
  baslik_ = baslikCubugu(this, QStringLiteral("oyunlar"), tema::yazilar::kListeBasligi,
                         QStringLiteral("Kapat"));

  cipler_ = new CipSirasi(0, this);
  cipler_->setObjectName(QStringLiteral("oyunKategorileri"));
  aramaKutusu_ = new AcikGirdi(QStringLiteral("Ara"), tema::yazilar::kAramaGirdisi, true, this);
  aramaKutusu_->setObjectName(QStringLiteral("oyunAramaKutusu"));
  aramaKutusu_->alan()->setObjectName(QStringLiteral("oyunAra"));
  connect(aramaKutusu_->alan(), &QLineEdit::textChanged, this, [this](const QString& s) {
    arama_ = s;
    guncelle();
  });

  KartIzgarasi::Bicim kart;
  kart.sutun = 3;
  kart.hucreOrani = 2.2;
  kart.ust = 8;
  kart.kartAdi = QStringLiteral("oyun:");
  kart.dugmeAdi = QStringLiteral("oyunAc:");
  kart.dugmeYazisi = QStringLiteral("Aç");
  kart.dugmeYuksekligi = 40;
  kart.dugmeEnAz = 56;
  kart.altYazi = tema::yazilar::kOyunAltYazisi;
  kart.kartBasilir = true;
  izgara_ = new KartIzgarasi(kart, this);
  izgara_->setObjectName(QStringLiteral("oyunIzgarasi"));

  bos_ = ekran_yardim::etiket(this, "oyunYok", tema::yazilar::kListeBos, Qt::AlignCenter, 1,
                              QStringLiteral("Bu listede oyun yok."));
}

void Oyunlar::girdileriAyarla(OyunlarGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

std::vector<Json> Oyunlar::gosterilenOyunlar() const {
  return gosterilecekler(girdiler_.oyunlar, seciliKategori(), arama_, girdiler_.kurulu);
}

void Oyunlar::guncelle() {
  kategori_.kategorilerAyarla(kategorilerIcin(girdiler_.oyunlar));
  const auto secili = seciliKategori();
  baslik_->ayarla(girdiler_.masaAdi + QStringLiteral(" · oyunlar"),
                  [this] { calistir(girdiler_.onKapat); });
  cipler_->ayarla(kategoriler(), secili, [this](const QString& k) {
    if (kategori_.sec(k)) guncelle();
  });

  const std::vector<Json> oyunlar = gosterilenOyunlar();
  std::vector<KartIzgarasi::Kart> kartlar;
  for (const Json& o : oyunlar) {
    const bool kurulu = kuruluMu(o, girdiler_.kurulu);
    kartlar.push_back({kimlikIcin(o), metinBicimi(o, "ad"),
                       kurulu ? kaynakAdi(o) : QStringLiteral("Bu bilgisayarda kurulu değil"),
                       [this, oyun = o] { calistir(girdiler_.onAc, oyun); }, kurulu});
  }
  izgara_->kartlarAyarla(kartlar);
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
  const int aramaX = en - kOyunlarKenar - kAramaEn;
  aramaKutusu_->setGeometry(aramaX, satirY, kAramaEn, kOyunSatirYukseklik);
  cipler_->setGeometry(kOyunlarKenar, satirY, std::max(0, aramaX - 16 - kOyunlarKenar), kOyunSatirYukseklik);

  const int izgaraY = satirY + kOyunSatirYukseklik + 4;
  izgara_->setGeometry(0, izgaraY, en, std::max(0, boy - izgaraY));
  izgara_->yenile();
  bos_->setGeometry(kOyunlarKenar, izgaraY, std::max(0, en - 2 * kOyunlarKenar), std::max(0, boy - izgaraY));
}

}  // namespace vek
