/*
 * Builds the pairing and rental forms as one widget tree and then only shows, hides, relabels and
 * reorders its parts. kur runs once and creates the widgets; guncelle brings them in line with
 * girdiler_ and the typed text, and runs again after new inputs and after each edit of the address
 * or code. User actions leave through the callbacks in girdiler_, with kaydet as the last check
 * before onKaydet. Typed text lives in the two line edits and the switch state in gevsek_, so new
 * inputs do not overwrite them.
 */
#include "kurulum.h"

#include "app/screens/kit/ac_kapa.h"
#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/akan_etiket.h"
#include "app/screens/kit/dugme.h"
#include "ekran_yardim.h"
#include "firma_kutusu.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/marka.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "app/screens/kit/yetkili_simgesi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vek {

namespace {

constexpr int kDisBosluk = 16;  // around the area when the window is smaller than it
constexpr int kKartIc = 28;
constexpr int kBaslikYuksekligi = 50;
// Sets the field's length limit and the counter's total. The pattern in kodGecerli spells out its
// own 6, so the two must change together.
constexpr int kKodUzunlugu = 6;

using ekran_yardim::calistir;

// The header and the card: a press on their free space drags the window. Presses on
// controls stay with the controls; labels let them through to here.
class SurukleAlani : public QWidget {
 public:
  // kart chooses the look only: true paints the white rounded card, false leaves the header
  // unpainted so that the dark screen shows through. Both react to presses in the same way.
  SurukleAlani(std::function<void()> onBas, bool kart, QWidget* ebeveyn)
      : QWidget(ebeveyn), onBas_(std::move(onBas)), kart_(kart) {}

 protected:
  void mousePressEvent(QMouseEvent* olay) override {
    // The base class ignores the event, so other buttons travel on to the parent widget.
    if (olay->button() != Qt::LeftButton) return QWidget::mousePressEvent(olay);
    olay->accept();
    calistir(onBas_);
  }
  void paintEvent(QPaintEvent*) override {
    if (!kart_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()), tema::kKartYaricapi, tema::kKartYaricapi);
  }

 private:
  std::function<void()> onBas_;
  bool kart_;
};

// A step heading: its number in a small round badge, then the title.
class AdimBasligi : public QWidget {
 public:
  AdimBasligi(QString numara, QString baslik, QWidget* ebeveyn)
      : QWidget(ebeveyn), numara_(std::move(numara)), baslik_(std::move(baslik)) {
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  const QString& baslik() const { return baslik_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 26 px badge sits 1 px from the top of the 28 px row. Its right edge is at 26, so the
    // title starts at 36 and gets the rest of the width.
    const QRectF rozet(0, (height() - 26) / 2.0, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(tema::kAnaRenk);
    p.drawEllipse(rozet);
    p.setPen(tema::yazilar::kAdimNumarasi.renk);
    p.setFont(tuval::yazi(font(), tema::yazilar::kAdimNumarasi));
    p.drawText(rozet, Qt::AlignCenter, numara_);
    p.setPen(tema::yazilar::kAdimBasligi.renk);
    p.setFont(tuval::yazi(font(), tema::yazilar::kAdimBasligi));
    p.drawText(QRectF(rozet.right() + 10, 0, width() - rozet.right() - 10, height()),
               Qt::AlignLeft | Qt::AlignVCenter, baslik_);
  }

 private:
  QString numara_;
  QString baslik_;
};

// The chips of the heard cashiers, in rows that wrap.
class CipKutusu : public QWidget {
 public:
  explicit CipKutusu(QWidget* ebeveyn) : QWidget(ebeveyn) {
    // Height depends on width here, because a narrower box needs more rows. The policy flag and
    // hasHeightForWidth tell the parent layout to ask heightForWidth.
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int genislik) const override { return diz(genislik, false); }
  // Measures at 320 px or more, so that a box still narrow before its first layout does not ask
  // for the height of one chip per row.
  QSize sizeHint() const override { return {320, heightForWidth(std::max(width(), 320))}; }
  // Call after the chips have changed. updateGeometry makes the parent layout ask for the height
  // again, and the direct diz call places the new chips even if the box keeps its size and gets no
  // resizeEvent.
  void yenile() {
    updateGeometry();
    diz(width(), true);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { diz(width(), true); }

 private:
  static constexpr int kAra = 8;
  // Measures and places with the same loop, so the reported height matches the real rows;
  // yerlestir false only measures. At width 320, chips of 150, 150 and 100 px, each 36 high, give
  // x 0 and 158, then a wrap to y 44, and the result is 80. Without chips it is 0.
  int diz(int genislik, bool yerlestir) const {
    int x = 0, y = 0, satir = 0;
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QSize h = c->sizeHint();
      // A chip wider than the box is cut to the box's width, and to 1 px at the least.
      const int en = std::min(h.width(), std::max(1, genislik));
      // The x > 0 test keeps the first chip of a row from wrapping, which would leave an empty row
      // above it.
      if (x > 0 && x + en > genislik) {
        x = 0;
        y += satir + kAra;
        satir = 0;
      }
      if (yerlestir) c->setGeometry(x, y, en, h.height());
      x += en + kAra;
      satir = std::max(satir, h.height());
    }
    return y + satir;
  }
};

AkanEtiket* yazi(QWidget* ebeveyn, const char* ad, const tema::YaziGorunumu& gorunum,
                 const QString& metin = {}) {
  return ekran_yardim::akanYazi(ebeveyn, ad, gorunum, 10, metin);
}

// Installs the layout on w, which then owns it. The margins start at zero, so callers that need an
// inset set it afterwards.
QVBoxLayout* blok(QWidget* w, int aralik) {
  auto* y = new QVBoxLayout(w);
  y->setContentsMargins(0, 0, 0, 0);
  y->setSpacing(aralik);
  return y;
}

}  // namespace

bool Kurulum::kodGecerli(const QString& kod) {
  // Static, so the pattern is compiled once although guncelle tests the code on every edit.
  // Trimming comes first: " 123456 " passes, while 5 or 7 digits or a blank in the middle fail.
  static const QRegularExpression kAltiRakam(QStringLiteral("^[0-9]{6}$"));
  return kAltiRakam.match(kod.trimmed()).hasMatch();
}

// Takes the address first although the text shows it last. Both arguments are QString, so the
// compiler would not notice a swap; the pairs in cipKasalari_ hold them in this same order.
QString Kurulum::cipYazisi(const QString& adres, const QString& salon) {
  return (salon.isEmpty() ? QStringLiteral("Kasa") : salon) + QStringLiteral(" · ") + adres;
}

// gevsek_ reads the member girdiler_, not the parameter, which has been moved from by then. This
// relies on girdiler_ being declared before gevsek_ in the class.
Kurulum::Kurulum(KurulumGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)), gevsek_(girdiler_.gevsek) {
  setObjectName(QStringLiteral("kurulum"));
  // Qt no longer clears the background before painting, so paintEvent has to fill the whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // kur must come first: guncelle uses the widgets without null checks.
  kur();
  guncelle();
}

Kurulum::~Kurulum() = default;

void Kurulum::surukle() { calistir(girdiler_.onSurukle); }

// Builds every widget for both forms, whatever the inputs say; guncelle decides what is visible.
// The order of the addWidget calls is the order on screen, except for firmaKutusu_, which guncelle
// moves.
void Kurulum::kur() {
  alan_ = new QWidget(this);
  auto* dis = blok(alan_, 14);

  // Header: brand mark and the staff icon.
  auto* baslikSatiri = new SurukleAlani([this] { surukle(); }, false, alan_);
  baslikSatiri->setObjectName(QStringLiteral("kurulumBaslikSatiri"));
  baslikSatiri->setFixedHeight(kBaslikYuksekligi);
  auto* ust = new QHBoxLayout(baslikSatiri);
  ust->setContentsMargins(4, 0, 0, 0);
  marka_ = new Marka(tema::yazilar::kMarkaKucuk, baslikSatiri);
  // Lets presses on the brand mark fall through to the header, so that dragging works there too.
  marka_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ust->addWidget(marka_, 0, Qt::AlignVCenter);
  ust->addStretch(1);
  // Created without an action; guncelle supplies it and hides the icon when there is no onYetkili.
  yetkiliSimgesi_ = new YetkiliSimgesi({}, baslikSatiri);
  yetkiliSimgesi_->setObjectName(QStringLiteral("kurulumYetkili"));
  yetkiliSimgesi_->setFixedSize(yetkiliSimgesi_->sizeHint());
  ust->addWidget(yetkiliSimgesi_, 0, Qt::AlignVCenter);
  dis->addWidget(baslikSatiri);

  // The card with its scrollable column.
  auto* kart = new SurukleAlani([this] { surukle(); }, true, alan_);
  kart->setObjectName(QStringLiteral("kurulumKarti"));
  blok(kart, 0);
  kaydirma_ = new QScrollArea(kart);
  kaydirma_->setFrameShape(QFrame::NoFrame);
  // The column takes the viewport's width, so texts and chips wrap instead of running out
  // sideways, where no scroll bar is offered.
  kaydirma_->setWidgetResizable(true);
  kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  KaydirmaAlani::inceCubuk(kaydirma_->verticalScrollBar());
  // Neither the viewport nor the scroll area may fill its background, or it would cover the white
  // card painted beneath.
  kaydirma_->viewport()->setAutoFillBackground(false);
  kaydirma_->setAutoFillBackground(false);
  kart->layout()->setContentsMargins(0, 8, 0, 8);  // keeps the scroll bar off the corners
  kart->layout()->addWidget(kaydirma_);
  dis->addWidget(kart, 1);

  // Has no parent yet; setWidget below hands it to the scroll area, which then owns it.
  auto* icerik = new QWidget;
  icerik->setObjectName(QStringLiteral("kurulumIcerik"));
  sutun_ = blok(icerik, 16);
  // 20 px here plus the card's own 8 give the same 28 px at the top as at the sides.
  sutun_->setContentsMargins(kKartIc, kKartIc - 8, kKartIc, kKartIc - 8);
  QWidget* s = icerik;

  baslik_ = yazi(s, "kurulumBaslik", tema::yazilar::kKurulumBasligi);
  sutun_->addWidget(baslik_);
  aciklama_ = yazi(s, "kurulumAciklama", tema::yazilar::kKurulumAciklamasi,
                   QStringLiteral("Bu bilgisayarı kasadaki simülatör ya da PC masasına bağlayın."));
  sutun_->addWidget(aciklama_);
  firmaKutusu_ = new FirmaKutusu(girdiler_.firmaKutusu, s);
  sutun_->addWidget(firmaKutusu_);

  // Step 1: the cashier.
  adim1_ = new AdimBasligi(QStringLiteral("1"), QStringLiteral("Kasa"), s);
  adim1_->setObjectName(QStringLiteral("adim1"));
  sutun_->addWidget(adim1_);
  araniyor_ =
      yazi(s, "kasaAraniyor", tema::yazilar::kKurulumBilgisi,
           QStringLiteral("Ağda kasa aranıyor… Bulunamazsa kasanın adresini aşağıya yaz (kasada "
                          "Masalar ve odalar → tarvento VEK bağlantısı bölümünde yazar)."));
  sutun_->addWidget(araniyor_);
  cipler_ = new CipKutusu(s);
  cipler_->setObjectName(QStringLiteral("kasaCipleri"));
  sutun_->addWidget(cipler_);
  adresBlok_ = new QWidget(s);
  auto* ab = blok(adresBlok_, 6);
  ab->addWidget(yazi(adresBlok_, "kasaAdresiBaslik", tema::yazilar::kAlanBasligiAcik,
                     QStringLiteral("Kasa adresi (boş bırakılırsa ağda bulunan kasa)")));
  adres_ = new AcikGirdi(QStringLiteral("örn. 192.168.1.20"), AcikGirdi::Bicim{}, adresBlok_);
  adres_->setFixedHeight(48);
  adres_->alan()->setObjectName(QStringLiteral("kasaAdresi"));
  // Full screen like the lock: no context menu (a popup) that would end the key grab.
  adres_->alan()->setContextMenuPolicy(Qt::NoContextMenu);
  // Read from the inputs only here. Later inputs with another address leave the field alone, so a
  // redraw cannot wipe out what staff are typing.
  adres_->alan()->setText(girdiler_.kasaAdres);
  ab->addWidget(adres_);
  sutun_->addWidget(adresBlok_);

  // Step 2: the pairing code.
  adim2_ = new AdimBasligi(QStringLiteral("2"), QStringLiteral("Eşleşme kodu"), s);
  adim2_->setObjectName(QStringLiteral("adim2"));
  sutun_->addWidget(adim2_);
  kodBlok_ = new QWidget(s);
  auto* kb = blok(kodBlok_, 6);
  kb->addWidget(
      yazi(kodBlok_, "kodBaslik", tema::yazilar::kAlanBasligiAcik, QStringLiteral("6 haneli kod")));
  kod_ = new AcikGirdi({}, AcikGirdi::Bicim::yazidan(tema::yazilar::kKodGirdisi), kodBlok_);
  kod_->setFixedHeight(58);
  QLineEdit* kodAlani = kod_->alan();
  kodAlani->setContextMenuPolicy(Qt::NoContextMenu);
  kodAlani->setObjectName(QStringLiteral("kurulumKod"));
  kodAlani->setMaxLength(kKodUzunlugu);
  kodAlani->setInputMethodHints(Qt::ImhDigitsOnly);
  // Filled only in staff settings: after a rejection the code is typed again.
  if (girdiler_.yetkiliAyar) kodAlani->setText(girdiler_.kod);
  kb->addWidget(kod_);
  auto* kodAlt = new QHBoxLayout;
  kodAlt->setSpacing(12);
  kodAlt->addWidget(yazi(kodBlok_, "kodAciklama", tema::yazilar::kKurulumNotu,
                         QStringLiteral("Kasada Masalar ve odalar → tarvento VEK bağlantısı, bu "
                                        "masanın satırında yazar.")),
                    1);
  Etiket::Bicim sb = Etiket::Bicim::yazidan(tema::yazilar::kKodSayaci);
  sb.hiza = Qt::AlignRight | Qt::AlignTop;
  sayac_ = new Etiket(sb, {}, kodBlok_);
  sayac_->setObjectName(QStringLiteral("kodSayaci"));
  // A fixed size keeps the note beside it from rewrapping as the count changes.
  sayac_->setFixedSize(36, 18);
  kodAlt->addWidget(sayac_, 0, Qt::AlignTop);
  kb->addLayout(kodAlt);
  sutun_->addWidget(kodBlok_);

  // The loose lock, in staff settings only.
  gevsekSatir_ = new QWidget(s);
  auto* gs = new QHBoxLayout(gevsekSatir_);
  gs->setContentsMargins(0, 4, 0, 4);
  gs->setSpacing(16);
  auto* gsYazi = new QVBoxLayout;
  gsYazi->setSpacing(2);
  gsYazi->addWidget(yazi(gevsekSatir_, "gevsekBaslik", tema::yazilar::kSecenekBasligi,
                         QStringLiteral("Kasa da bu bilgisayarda")));
  gsYazi->addWidget(yazi(gevsekSatir_, "gevsekAciklama", tema::yazilar::kKurulumNotu,
                         QStringLiteral("Açıksa kilit alta alınabilir. Salondaki simülatör ve "
                                        "PC'lerde kapalı olmalı.")));
  gs->addLayout(gsYazi, 1);
  // Starts from the saved value that the constructor copied into gevsek_.
  gevsekAnahtari_ = new AcKapa(gevsek_, gevsekSatir_);
  gevsekAnahtari_->setObjectName(QStringLiteral("gevsekAnahtari"));
  gs->addWidget(gevsekAnahtari_, 0, Qt::AlignVCenter);
  sutun_->addWidget(gevsekSatir_);

  // Which output the seat's views use, in staff settings on a seat with several.
  ekranSatir_ = new QWidget(s);
  ekranSatir_->setObjectName(QStringLiteral("ekranSatiri"));
  auto* es = blok(ekranSatir_, 6);
  es->addWidget(yazi(ekranSatir_, "ekranBaslik", tema::yazilar::kSecenekBasligi,
                     QStringLiteral("Kilit ve sayaç ekranı")));
  es->addWidget(yazi(ekranSatir_, "ekranAciklama", tema::yazilar::kKurulumNotu,
                     QStringLiteral("Otomatik: ana ekran (Wayland'de sol üstteki). Seçim hemen "
                                    "uygulanır.")));
  ekranCipleri_ = new CipKutusu(ekranSatir_);
  ekranCipleri_->setObjectName(QStringLiteral("ekranCipleri"));
  es->addWidget(ekranCipleri_);
  sutun_->addWidget(ekranSatir_);

  // guncelle never hides this hint, so both forms show it.
  ipucu_ = yazi(s, "tamEkranIpucu", tema::yazilar::kKurulumNotu,
                QStringLiteral("Oyunları \"pencereli tam ekran (borderless)\" modunda "
                               "çalıştırın; gerçek tam ekranda kilit ve sayaç oyunun üstüne "
                               "çıkamayabilir."));
  sutun_->addWidget(ipucu_);
  Etiket::Bicim ub = Etiket::Bicim::yazidan(tema::yazilar::kKurulumUyarisi);
  ub.zemin = tema::kTuruncuZemin;
  ub.kose = tema::kKoseYaricapi;
  ub.icX = 14;
  ub.icY = 10;
  ub.hiza = Qt::AlignLeft | Qt::AlignTop;
  ub.enFazlaSatir = 8;
  uyari_ = new AkanEtiket(ub, {}, s);
  uyari_->setObjectName(QStringLiteral("kurulumUyari"));
  sutun_->addWidget(uyari_);

  sutun_->addStretch(1);  // what follows sits at the bottom of the card

  kaydirma_->setWidget(icerik);
  icerik->setAutoFillBackground(false);  // setWidget turned it on; the card paints white

  // The buttons below the scrolled column, so that they stay in view in every form.
  ayak_ = new QWidget(kart);
  ayak_->setObjectName(QStringLiteral("kurulumAyak"));
  auto* ayak = blok(ayak_, 12);
  // The bottom 20 px add to the card's 8 to make 28, matching the sides.
  ayak->setContentsMargins(kKartIc, 12, kKartIc, kKartIc - 8);
  baglan_ = new Dugme(QStringLiteral("Bağlan"), {}, 52, tema::dugme_yazisi::kBuyuk, ayak_);
  baglan_->simgeAyarla(Simge::Tur::Baglanti);
  baglan_->setObjectName(QStringLiteral("baglan"));
  baglan_->setFixedHeight(52);
  ayak->addWidget(baglan_);
  vazgec_ = new Dugme(QStringLiteral("Vazgeç"), {}, 48, tema::dugme_yazisi::kOrta,
                      tema::kDinlenmeAcik, ayak_);
  vazgec_->setObjectName(QStringLiteral("vazgec"));
  vazgec_->setFixedHeight(48);
  ayak->addWidget(vazgec_);
  kart->layout()->addWidget(ayak_);
  // The buttons keep the column's width: narrower by the scroll bar while it shows.
  QScrollBar* cubuk = kaydirma_->verticalScrollBar();
  // Runs whenever the scroll range changes; a maximum of 0 means that everything fits and no bar
  // shows. With a bar 8 px wide the right margin goes from 28 to 36. ayak_ is the context object,
  // so the connection ends with it.
  connect(cubuk, &QScrollBar::rangeChanged, ayak_, [ayak, cubuk](int, int enFazla) {
    const int sag = kKartIc + (enFazla > 0 ? cubuk->sizeHint().width() : 0);
    ayak->setContentsMargins(kKartIc, 12, sag, kKartIc - 8);
  });

  // Connected last, after the fields have been filled, so those first setText calls do not run
  // guncelle on a half-built screen.
  connect(adres_->alan(), &QLineEdit::textChanged, this, [this] { guncelle(); });
  connect(kodAlani, &QLineEdit::textChanged, this, [this] { guncelle(); });
  // Only remembers the choice. Nothing else on the screen depends on it, so no guncelle is needed,
  // and it goes out with kaydet.
  connect(gevsekAnahtari_, &QAbstractButton::toggled, this, [this](bool acik) { gevsek_ = acik; });
}

// Replaces all inputs and callbacks at once. The address, code and switch keep their state,
// because guncelle does not write to them.
void Kurulum::girdileriAyarla(KurulumGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

// Can run any number of times with the same result, and does so on each keystroke. It reads the
// two line edits but never sets them, so it cannot trigger itself through textChanged.
void Kurulum::guncelle() {
  const KurulumGirdileri& g = girdiler_;
  const bool elle = g.elleEslesme;

  yetkiliSimgesi_->setVisible(static_cast<bool>(g.onYetkili));
  // Looks up girdiler_.onYetkili at the press, so the callback of the latest inputs is the one
  // that runs.
  yetkiliSimgesi_->ayarla([this] { calistir(girdiler_.onYetkili); });

  baslik_->metinAyarla(elle ? QStringLiteral("Kurulum") : QStringLiteral("Kiralık simülatör"));
  aciklama_->setVisible(elle);

  // The ownership box: at the top of the rental-simulator form, at the foot of the
  // column (right above "Bağlan") otherwise.
  const int simdiki = sutun_->indexOf(firmaKutusu_);
  // The column has 14 items, the stretch included. In the pairing form the target is index 13,
  // after the stretch; in the other form it is 2, right after aciklama_. A hidden aciklama_ still
  // counts, since hiding does not take it out of the layout.
  const int hedef = elle ? sutun_->count() - 1 : sutun_->indexOf(aciklama_) + 1;
  if (simdiki != hedef) {
    sutun_->removeWidget(firmaKutusu_);
    // The index is worked out again because the removal shortened the list: with 13 items left,
    // inserting at 13 appends. The box is then at its target, and the next call leaves it alone.
    sutun_->insertWidget(elle ? sutun_->count() : sutun_->indexOf(aciklama_) + 1, firmaKutusu_);
  }
  firmaKutusu_->girdileriAyarla(g.firmaKutusu);

  // Must run before the loop below, which reads cipDugmeleri_ and cipKasalari_ by the same index.
  ciplariKur();
  const bool kasaVar = !g.kasalar.empty();
  for (QWidget* w : {adim1_, adresBlok_, adim2_, kodBlok_, static_cast<QWidget*>(baglan_)})
    w->setVisible(elle);
  araniyor_->setVisible(elle && !kasaVar);
  cipler_->setVisible(elle && kasaVar);
  const QString adres = adres_->alan()->text();
  for (std::size_t i = 0; i < cipDugmeleri_.size(); ++i) {
    const QString& cipAdresi = cipKasalari_[i].first;
    cipDugmeleri_[i]->ayarla(
        cipYazisi(cipAdresi, cipKasalari_[i].second),
        [this, cipAdresi] { adres_->alan()->setText(cipAdresi); },
        adres == cipAdresi ? tema::kSeciliAcik : tema::kDinlenmeAcik);
  }

  const QString kod = kod_->alan()->text();
  sayac_->metinAyarla(QStringLiteral("%1/%2").arg(kod.size()).arg(kKodUzunlugu));
  gevsekSatir_->setVisible(elle && g.yetkiliAyar);
  ekranCipleriniKur();
  ekranSatir_->setVisible(!g.ekranlar.empty());
  for (std::size_t i = 0; i < ekranDugmeleri_.size(); ++i) {
    // Chip 0 is "Otomatik" and stands for an empty output name, so it is the selected one while
    // g.ekran is empty. Chip i belongs to output i - 1.
    const QString ad = i == 0 ? QString() : cipEkranlari_[i - 1].first;
    const QString yazi = i == 0 ? QStringLiteral("Otomatik") : cipEkranlari_[i - 1].second;
    ekranDugmeleri_[i]->ayarla(
        yazi, [this, ad] { calistir(girdiler_.onEkran, ad); },
        g.ekran == ad ? tema::kSeciliAcik : tema::kDinlenmeAcik);
  }

  uyari_->setVisible(g.uyari.has_value());
  uyari_->metinAyarla(g.uyari.value_or(QString()));

  // The action is empty until the code is valid, and it is set anew on each edit, so the button
  // follows the typing.
  baglan_->ayarla(QStringLiteral("Bağlan"),
                  elle && kodGecerli(kod) ? std::function<void()>([this] { kaydet(); }) : nullptr);
  vazgec_->setVisible(static_cast<bool>(g.onVazgec));
  // With both buttons hidden the footer would still take up 32 px of margins, so it is hidden as a
  // whole.
  ayak_->setVisible(elle || g.onVazgec);
  vazgec_->ayarla(
      QStringLiteral("Vazgeç"), [this] { calistir(girdiler_.onVazgec); }, tema::kDinlenmeAcik);
}

void Kurulum::ekranCipleriniKur() {
  // Keeps the chips while the outputs are the same, so that typing does not rebuild them. If both
  // lists are empty the code runs on, finds nothing to delete and returns below.
  if (girdiler_.ekranlar == cipEkranlari_ && !ekranDugmeleri_.empty()) return;
  for (Dugme* d : ekranDugmeleri_) delete d;
  ekranDugmeleri_.clear();
  cipEkranlari_ = girdiler_.ekranlar;
  if (cipEkranlari_.empty()) return;
  // Runs one step past the outputs to make room for "Otomatik": two outputs give three chips.
  for (std::size_t i = 0; i <= cipEkranlari_.size(); ++i) {
    auto* d = new Dugme(i == 0 ? QStringLiteral("Otomatik") : cipEkranlari_[i - 1].second, {}, 36,
                        tema::dugme_yazisi::kKucuk, tema::kDinlenmeAcik, ekranCipleri_);
    d->setObjectName(QStringLiteral("ekranCipi%1").arg(i));
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    d->show();
    ekranDugmeleri_.push_back(d);
  }
  // The header knows this member only as a QWidget, because CipKutusu is local to this file. The
  // cast holds as long as kur creates it as a CipKutusu.
  static_cast<CipKutusu*>(ekranCipleri_)->yenile();
}

// Rebuilds the cashier chips only when the list has changed. The old ones are deleted at once and
// so leave the box's child list before yenile lays out the new ones. Actions and the selected
// colour are added by the loop in guncelle.
void Kurulum::ciplariKur() {
  if (girdiler_.kasalar == cipKasalari_) return;
  for (Dugme* d : cipDugmeleri_) delete d;
  cipDugmeleri_.clear();
  cipKasalari_ = girdiler_.kasalar;
  for (std::size_t i = 0; i < cipKasalari_.size(); ++i) {
    // Labelled at once: the row is laid out from the chips' sizes right below.
    auto* d = new Dugme(cipYazisi(cipKasalari_[i].first, cipKasalari_[i].second), {}, 36,
                        tema::dugme_yazisi::kKucuk, tema::kDinlenmeAcik, cipler_);
    d->setObjectName(QStringLiteral("kasaCipi%1").arg(i));
    d->show();
    cipDugmeleri_.push_back(d);
  }
  static_cast<CipKutusu*>(cipler_)->yenile();
}

void Kurulum::kaydet() {
  const QString kod = kod_->alan()->text().trimmed();
  // Repeats the condition that guncelle sets for the button, so no other form and no invalid code
  // gets through to onKaydet. The address is not checked: an empty one is passed on as it is.
  if (!girdiler_.elleEslesme || !kodGecerli(kod)) return;
  const QString adres = adres_->alan()->text().trimmed();
  // Outside staff settings the switch is not offered: the saved value stays.
  const bool gevsek = girdiler_.yetkiliAyar ? gevsek_ : girdiler_.gevsek;
  calistir(girdiler_.onKaydet, adres, kod, gevsek);
}

void Kurulum::resizeEvent(QResizeEvent*) {
  // A 600 x 800 window leaves 568 x 768 inside the borders, so the area is 568 x 768 at (16, 16);
  // a large window gives the full 640 x 780, centred. The lower bound 0 prevents negative sizes in
  // tiny windows.
  const int en = std::max(0, std::min(tema::kKurulumAlani.width(), width() - 2 * kDisBosluk));
  const int yuk = std::max(0, std::min(tema::kKurulumAlani.height(), height() - 2 * kDisBosluk));
  alan_->setGeometry((width() - en) / 2, (height() - yuk) / 2, en, yuk);
}

void Kurulum::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tema::kKoyuZemin); }

}  // namespace vek
