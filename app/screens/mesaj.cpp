#include "mesaj.h"

#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/baslik_cubugu.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/kit/tema.h"
#include "ekran_yardim.h"
#include "liste_iskeleti.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>

namespace vek {

namespace {

constexpr int kListeIc = 14;
constexpr int kBaloncukEn = 260;
constexpr int kBaloncukAlti = 8;
constexpr int kHizliIc = 10;
constexpr int kHizliAralik = 6;
constexpr int kHizliYukseklik = 44;
constexpr int kGirdiYukseklik = 48;
constexpr int kGirdiYan = 10;
constexpr int kGirdiAlt = 12;

using ekran_yardim::calistir;

// Characters as the customer sees them (an emoji or a letter with its accent is one).
std::vector<qsizetype> karakterSinirlari(const QString& s) {
  std::vector<qsizetype> sinirlar;
  QTextBoundaryFinder b(QTextBoundaryFinder::Grapheme, s);
  for (qsizetype i = b.toNextBoundary(); i > 0; i = b.toNextBoundary()) sinirlar.push_back(i);
  return sinirlar;
}

}  // namespace

QStringList Mesaj::hizliMesajlar(bool bilgisayarMi) {
  if (bilgisayarMi) {
    return {QStringLiteral("Yetkili gelsin"), QStringLiteral("Bilgisayar dondu"),
            QStringLiteral("İnternet yok")};
  }
  return {QStringLiteral("Yetkili gelsin"), QStringLiteral("Direksiyon çalışmıyor"),
          QStringLiteral("Pedal çalışmıyor")};
}

Mesaj::Mesaj(MesajGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("mesaj"));
  kur();
  guncelle();
}

Mesaj::~Mesaj() = default;

QLineEdit* Mesaj::girdi() const { return girdi_->alan(); }

void Mesaj::kur() {
  baslik_ = baslikCubugu(this, QStringLiteral("mesaj"), tema::yazilar::kMesajBasligi,
                         QStringLiteral("Panele dön"));

  liste_ = new KaydirmaAlani(this);
  liste_->setObjectName(QStringLiteral("mesajListesi"));
  QScrollBar* cubuk = liste_->verticalScrollBar();
  // Anchored to the bottom: while the last message is in view, a longer list keeps it
  // there; a customer who scrolled up to read stays where they are.
  connect(cubuk, &QScrollBar::rangeChanged, this, [this, cubuk](int, int enFazla) {
    if (altta_) cubuk->setValue(enFazla);
  });
  connect(cubuk, &QScrollBar::valueChanged, this,
          [this, cubuk](int deger) { altta_ = deger >= cubuk->maximum() - 2; });
  liste_->yerlesimAyarla([this](int en, int boy) { return listeYerlestir(en, boy); });

  girdi_ =
      new AcikGirdi(QStringLiteral("Mesajınızı yazın"), tema::yazilar::kMesajGirdisi, false, this);
  girdi_->setObjectName(QStringLiteral("mesajGirdiKutusu"));
  girdi_->alan()->setObjectName(QStringLiteral("mesajGirdisi"));
  connect(girdi_->alan(), &QLineEdit::returnPressed, this, &Mesaj::gonder);
  connect(girdi_->alan(), &QLineEdit::textEdited, this, &Mesaj::sinirla);
  // textChanged comes after textEdited, also after the cut sinirla makes: the field's
  // text then, not the signal's (the uncut one), is what the next edit started from.
  connect(girdi_->alan(), &QLineEdit::textChanged, this,
          [this] { oncekiMetin_ = girdi_->alan()->text(); });
  gonderDugmesi_ =
      new Dugme(QStringLiteral("Gönder"), {}, kGirdiYukseklik, tema::dugme_yazisi::kOrta, this);
  gonderDugmesi_->setObjectName(QStringLiteral("mesajGonder"));
}

void Mesaj::girdileriAyarla(MesajGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

std::vector<MetinBlogu*> Mesaj::baloncuklar() const {
  std::vector<MetinBlogu*> sonuc;
  for (MetinBlogu* b : baloncuklar_)
    if (!b->isHidden()) sonuc.push_back(b);
  return sonuc;
}

void Mesaj::guncelle() {
  const MesajGirdileri& g = girdiler_;
  baslik_->ayarla(QStringLiteral("Kasaya yaz"), [this] { calistir(girdiler_.onKapat); });

  // Bubbles, reused in list order; a hidden one keeps its text.
  yenidenKullan(
      baloncuklar_, g.mesajlar.size(),
      [this] {
        MetinBlogu::Bicim b = MetinBlogu::Bicim::yazidan(tema::yazilar::kBaloncuk);
        b.satirYuksekligi = 1.35;
        b.kose = 12;
        b.icX = 12;
        b.icY = 9;
        auto* balon = new MetinBlogu(b, {}, liste_->icerik());
        balon->setObjectName(QStringLiteral("baloncuk"));
        return balon;
      },
      [&](MetinBlogu* balon, std::size_t i) {
        const Json& m = g.mesajlar[i];
        const bool kasadan = bayrak(m, "kasadan");
        balon->metinAyarla(metinBicimi(m, "metin"));
        balon->renklerAyarla(kasadan ? QColor(Qt::white) : tema::kAnaRenk,
                             kasadan ? tema::kYuzeyMetni : QColor(Qt::white));
        balon->setProperty("kasadan", kasadan);
      },
      [](MetinBlogu*) {});

  // Quick messages of the seat kind; usable only while the link is up.
  const QStringList hizli = hizliMesajlar(g.bilgisayarMi);
  while (hizli_.size() < static_cast<std::size_t>(hizli.size())) {
    auto* d = new Dugme({}, {}, kHizliYukseklik, tema::dugme_yazisi::kKucuk, tema::kDinlenmeAcikBos,
                        this);
    d->setObjectName(QStringLiteral("hizliMesaj") + QString::number(hizli_.size()));
    hizli_.push_back(d);
  }
  for (std::size_t i = 0; i < hizli_.size(); ++i) {
    const QString metin = hizli[static_cast<qsizetype>(i)];
    hizli_[i]->ayarla(
        metin,
        g.bagli ? std::function<void()>([this, metin] { calistir(girdiler_.onGonder, metin); })
                : nullptr,
        tema::kDinlenmeAcikBos);
  }

  gonderDugmesi_->ayarla(QStringLiteral("Gönder"),
                         g.bagli ? std::function<void()>([this] { gonder(); }) : nullptr);
  yerlestir();
}

void Mesaj::gonder() {
  QLineEdit* alan = girdi_->alan();
  const QString metin = alan->text().trimmed();
  if (metin.isEmpty() || !girdiler_.bagli) return;  // the text stays for later
  alan->clear();                                    // before the action, which may already redraw
  calistir(girdiler_.onGonder, metin);
}

void Mesaj::sinirla(const QString& yeni) {
  const auto sinirlar = karakterSinirlari(yeni);
  if (sinirlar.size() <= static_cast<std::size_t>(kEnFazlaKarakter)) return;
  QLineEdit* alan = girdi_->alan();
  // A full field takes nothing more; a longer paste is cut to the limit.
  if (karakterSinirlari(oncekiMetin_).size() >= static_cast<std::size_t>(kEnFazlaKarakter)) {
    const int imlec =
        std::max(0, alan->cursorPosition() - static_cast<int>(yeni.size() - oncekiMetin_.size()));
    alan->setText(oncekiMetin_);
    alan->setCursorPosition(imlec);
  } else {
    alan->setText(yeni.left(sinirlar[kEnFazlaKarakter - 1]));
  }
}

void Mesaj::showEvent(QShowEvent* olay) {
  QWidget::showEvent(olay);
  if (!odaklandi_) {
    odaklandi_ = true;  // the window gets the focus for this screen: typing goes in here
    girdi_->alan()->setFocus(Qt::OtherFocusReason);
  }
}

void Mesaj::resizeEvent(QResizeEvent*) { yerlestir(); }

void Mesaj::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
  p.fillRect(QRect(0, ust, width(), hizliUst_ - ust), tema::kSayfaArka);
  p.fillRect(QRect(0, hizliUst_, width(), 1), tema::kKartCizgisi);
}

void Mesaj::yerlestir() {
  const int en = width(), boy = height();
  const int ust = qRound(tema::kBaslikCubuguYuksekligi);
  baslik_->setGeometry(0, 0, en, ust);

  // From the foot up: the input row, then the quick messages flowing into rows.
  const int girdiY = boy - kGirdiAlt - kGirdiYukseklik;
  const int gonderEn = gonderDugmesi_->sizeHint().width();
  gonderDugmesi_->setGeometry(en - kGirdiYan - gonderEn, girdiY, gonderEn, kGirdiYukseklik);
  girdi_->setGeometry(kGirdiYan, girdiY, std::max(0, en - 2 * kGirdiYan - gonderEn - 8),
                      kGirdiYukseklik);

  const int icEn = std::max(0, en - 2 * kHizliIc);
  std::vector<std::pair<int, int>> konum;  // row, x
  int satir = 0, x = 0;
  for (Dugme* d : hizli_) {
    const int w = std::min(icEn, d->sizeHint().width());
    if (x > 0 && x + w > icEn) {
      ++satir;
      x = 0;
    }
    konum.emplace_back(satir, x);
    x += w + kHizliAralik;
  }
  const int satirSayisi = hizli_.empty() ? 0 : satir + 1;
  const int hizliYuk = 1 + 2 * kHizliIc + satirSayisi * kHizliYukseklik +
                       std::max(0, satirSayisi - 1) * kHizliAralik;
  const int hizliUst = girdiY - hizliYuk;
  if (hizliUst != hizliUst_) {
    hizliUst_ = hizliUst;
    update();  // the fill and the border line move
  }
  for (std::size_t i = 0; i < hizli_.size(); ++i) {
    const int w = std::min(icEn, hizli_[i]->sizeHint().width());
    hizli_[i]->setGeometry(
        kHizliIc + konum[i].second,
        hizliUst_ + 1 + kHizliIc + konum[i].first * (kHizliYukseklik + kHizliAralik), w,
        kHizliYukseklik);
  }

  liste_->setGeometry(0, ust, en, std::max(0, hizliUst_ - ust));
  liste_->yenile();
}

int Mesaj::listeYerlestir(int genislik, int gorunurYukseklik) {
  const int enFazla = std::max(40, std::min(kBaloncukEn, genislik - 2 * kListeIc));
  std::vector<QSize> boyutlar;
  int toplam = 0;
  for (MetinBlogu* b : baloncuklar()) {
    const int w = qCeil(std::min<qreal>(enFazla, b->dogalGenislik(enFazla)));
    const int h = qCeil(b->yukseklikIcin(w));
    boyutlar.emplace_back(w, h);
    toplam += h + kBaloncukAlti;
  }
  const int gereken = toplam + 2 * kListeIc;
  // The list sits at the bottom of the area: a short one leaves the space above.
  int y = std::max(gereken, gorunurYukseklik) - kListeIc - toplam;
  std::size_t i = 0;
  for (MetinBlogu* b : baloncuklar()) {
    const QSize s = boyutlar[i++];
    const bool kasadan = b->property("kasadan").toBool();
    const int x = kasadan ? kListeIc : genislik - kListeIc - s.width();
    b->setGeometry(x, y, s.width(), s.height());
    y += s.height() + kBaloncukAlti;
  }
  return gereken;
}

}  // namespace vek
