/*
 * Shows the lock screen: seat state and announcement on the left, a card that changes with the
 * state on the right, and a bar above and below. kur() creates the widgets once; guncelle() turns
 * the stored inputs and the local choices (tab and duration) into texts, actions and visibility,
 * then asks the frame to lay out. yerlestir() reads that visibility and the text sizes, so
 * guncelle() must have run first. Both take the card's state from kartIcin(). A button either runs
 * an action from the inputs or changes a local choice and calls guncelle() again.
 */
#include "kilit.h"

#include "ekran_yardim.h"

#include "app/core/bicim.h"
#include "app/core/saat.h"
#include "app/screens/kit/bekleme_gostergesi.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/girdi.h"
#include "app/screens/kit/marka.h"
#include "reklam_alani.h"
#include "app/screens/kit/simge.h"
#include "tam_ekran.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include <QFontMetricsF>
#include <QLineEdit>

namespace vek {

namespace {

// Canvas layout, in units, on the grid of the two-column screens.
using iki_sutun::kCagirEn;
using iki_sutun::kCagirYukseklik;
using iki_sutun::kIcEn;
using iki_sutun::kIcX;
using iki_sutun::kKenar;
constexpr qreal kUstY = 44;  // top bar
constexpr qreal kUstYukseklik = 44;
constexpr qreal kOrtaUst = 112;  // middle band
constexpr qreal kOrtaAlt = 628;
constexpr qreal kDuyuruEn = 520;
constexpr qreal kAyracY = 644;
constexpr qreal kAltY = 660;  // bottom bar: the promotion area
constexpr qreal kKilitReklamYukseklik = 90;

// One duration button: its caption, the minutes that go with the request (nullopt for no limit)
// and its object name.
struct Secenek {
  const char* yazi;
  std::optional<int> dakika;
  const char* ad;
};
// The index in this table is also the index in secenekler_, so the order here is the order of the
// buttons on the card, row by row.
const std::array<Secenek, 4> kSecenekler{{{"30 dakika", 30, "sure30"},
                                          {"1 saat", 60, "sure60"},
                                          {"2 saat", 120, "sure120"},
                                          {"Süresiz", std::nullopt, "sureSuresiz"}}};

using ekran_yardim::calistir;
using ekran_yardim::etiket;
using ekran_yardim::kutu;

}  // namespace

// The checks are in order of priority. A machine being prepared shows that even when durum is
// "bitti", and a pending request shows only when durum is neither of the two texts tested. Any
// other durum without a request gives the idle card.
Kilit::Kart Kilit::kartIcin(const KilitGirdileri& g) {
  if (g.hazirlaniyor) return Kart::Hazirlaniyor;
  if (g.durum == QLatin1String("baglaniyor")) return Kart::Baglaniyor;
  if (g.durum == QLatin1String("bitti")) return Kart::Kapandi;
  if (g.talep) return Kart::TalepBekliyor;
  return Kart::Bos;
}

Kilit::Kilit(KilitGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("kilit"));
  cerceve_ =
      new KilitCercevesi(this, QStringLiteral("kilitTuvali"), [this](qreal s) { yerlestir(s); });
  // The frame must exist before this call, because the widgets are children of its canvas, and
  // guncelle() needs the widgets.
  kur();
  guncelle();
}

Kilit::~Kilit() = default;

// Buttons start with an empty action, and guncelle() gives them their real one. Those actions look
// up girdiler_ when pressed, so they run what the latest inputs hold.
void Kilit::kur() {
  QWidget* t = cerceve_->tuval();
  marka_ = new Marka(tema::yazilar::kMarka, t);
  salonYazi_ = etiket(t, "kilitSalon", tema::yazilar::kSalonAdi, Qt::AlignRight | Qt::AlignVCenter);
  saatYazi_ = etiket(t, "kilitSaat", tema::yazilar::kUstSaat, Qt::AlignRight | Qt::AlignVCenter);
  saatYazi_->esitRakamAyarla(true);

  masaBasligi_ = MasaBasligi::kur(t, "kilitRozet", "kilitMasaAdi", "kilitAciklama");
  duyuruKutu_ = kutu(t, "kilitDuyuru", tema::kUyariZemin, tema::kIkazKenar, 12);
  duyuruSimge_ = new Simge(Simge::Tur::Megafon, tema::kUyariYazi, t);
  duyuruYazi_ = etiket(t, "kilitDuyuruMetni", tema::yazilar::kKilitDuyurusu,
                       Qt::AlignLeft | Qt::AlignVCenter, 6);

  kartKutu_ = kutu(t, "kilitKart", tema::kKartZemin, tema::kKartKenar, 18);
  donen_ = new BeklemeGostergesi(BeklemeGostergesi::Tur::Daire, tema::kLogo, t);
  bekleniyor_ = etiket(t, "kasaBekleniyor", tema::yazilar::kKartDurumu, Qt::AlignCenter, 2,
                       QStringLiteral("Kasa bekleniyor"));
  hazirlaniyor_ = etiket(t, "hazirlaniyor", tema::yazilar::kKartDurumu, Qt::AlignCenter, 2,
                         QStringLiteral("Hazırlanıyor…"));
  bayrak_ = new Simge(Simge::Tur::Bayrak, tema::kLogo, t);
  odeme_ = etiket(t, "odemeKasada", tema::yazilar::kKartDurumu, Qt::AlignCenter, 3,
                  QStringLiteral("Ödemenizi kasaya yapabilirsiniz."));
  talepYazi_ = etiket(t, "talebinizKasada", tema::yazilar::kKartTalebi, Qt::AlignCenter, 2,
                      QStringLiteral("Talebiniz kasada"));
  cubuk_ = new BeklemeGostergesi(BeklemeGostergesi::Tur::Cubuk, tema::kIkazKenar, t);
  geriAl_ = new Dugme(QStringLiteral("Talebi geri al"), {}, 48, tema::dugme_yazisi::kBuyuk,
                      tema::kDinlenmeKoyu, t);
  geriAl_->setObjectName(QStringLiteral("talepGeriAl"));

  sekmeUye_ = new Dugme(QStringLiteral("Üye girişi"), {}, 44, tema::dugme_yazisi::kOrta,
                        tema::kSekmeSecili, t);
  sekmeUye_->setObjectName(QStringLiteral("sekmeUye"));
  sekmeSure_ = new Dugme(QStringLiteral("Süre iste"), {}, 44, tema::dugme_yazisi::kOrta,
                         tema::kDinlenmeKoyu, t);
  sekmeSure_->setObjectName(QStringLiteral("sekmeSure"));

  uyeNoBaslik_ = etiket(t, "uyeNoBaslik", tema::yazilar::kAlanBasligiKoyu,
                        Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Üye no"));
  uyeNo_ = new Girdi(QStringLiteral("Üye numaranız"), false, t);
  uyeNo_->alan()->setObjectName(QStringLiteral("uyeNo"));
  sifreBaslik_ = etiket(t, "sifreBaslik", tema::yazilar::kAlanBasligiKoyu,
                        Qt::AlignLeft | Qt::AlignVCenter, 1, QStringLiteral("Şifre"));
  sifre_ = new Girdi(QStringLiteral("Şifreniz"), true, t);
  sifre_->alan()->setObjectName(QStringLiteral("sifre"));
  // Enter in the password submits in every state; Enter in the member number does not.
  connect(sifre_->alan(), &QLineEdit::returnPressed, this, &Kilit::giris);
  // Tab leads from the member number straight to the password.
  setTabOrder(uyeNo_->alan(), sifre_->alan());
  // A context menu is a popup that ends the keyboard grab when it closes.
  uyeNo_->alan()->setContextMenuPolicy(Qt::NoContextMenu);
  sifre_->alan()->setContextMenuPolicy(Qt::NoContextMenu);
  girisDugmesi_ = new Dugme(QStringLiteral("Giriş yap"), {}, 52, tema::dugme_yazisi::kBuyuk, t);
  girisDugmesi_->setObjectName(QStringLiteral("girisYap"));
  uyeBilgi_ = etiket(t, "uyeBilgi", tema::yazilar::kKartBilgisi, Qt::AlignCenter, 2);

  soru_ = etiket(t, "sureSorusu", tema::yazilar::kSureSorusu, Qt::AlignLeft | Qt::AlignVCenter, 1,
                 QStringLiteral("Ne kadar süre istiyorsunuz?"));
  for (std::size_t i = 0; i < kSecenekler.size(); ++i) {
    const Secenek& s = kSecenekler[i];
    secenekler_[i] = new Dugme(QString::fromUtf8(s.yazi), {}, 50, tema::dugme_yazisi::kBuyuk,
                               tema::kDinlenmeKoyu, t);
    secenekler_[i]->setObjectName(QString::fromLatin1(s.ad));
  }
  gonder_ = new Dugme(QStringLiteral("Kasaya gönder"), {}, 52, tema::dugme_yazisi::kBuyuk, t);
  gonder_->setObjectName(QStringLiteral("kasayaGonder"));
  talepBilgi_ = etiket(t, "talepBilgi", tema::yazilar::kKartBilgisi, Qt::AlignCenter, 2);

  ayrac_ = kutu(t, "kilitAyrac", tema::kAyracKoyu, Qt::transparent, 0);
  reklam_ = new ReklamAlani({}, t);
  cagir_ = iki_sutun::cagriDugmesi(t);
}

void Kilit::girdileriAyarla(KilitGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

// Puts the screen back for the next customer: member tab, 60 minutes, empty fields and no focus.
// The local choices are reset before girdileriAyarla(), since its redraw already uses them.
void Kilit::bastanAl(KilitGirdileri girdiler) {
  uyeSekmesi_ = true;
  dakika_ = 60;
  for (Girdi* g : {uyeNo_, sifre_}) {
    if (g) g->alan()->clear();
  }
  // focusWidget() names the child that last took the focus inside this screen, or null if there is
  // none.
  if (QWidget* odak = focusWidget()) odak->clearFocus();
  girdileriAyarla(std::move(girdiler));
  kabuk()->bastanAl();
  reklam_->bastanAl();
}

// The screen keeps the pointer and reads it at later refreshes, so the clock must stay alive while
// it is set. Null switches to the system's local time.
void Kilit::saatAyarla(const Saat* saat) {
  saat_ = saat;
  saatiYaz();
}

void Kilit::saatiYaz() {
  const QTime simdi = (saat_ ? saat_->simdi() : QDateTime::currentDateTime()).time();
  saatYazi_->metinAyarla(iki(simdi.hour()) + QLatin1Char(':') + iki(simdi.minute()));
}

// Sets the widgets of every state, hidden ones included, so nothing from an earlier state is left
// when a card comes back. The tab and duration buttons call it as well, after changing their
// choice.
void Kilit::guncelle() {
  const KilitGirdileri& g = girdiler_;
  const Kart kart = kartIcin(g);
  // While the last session's programs end, not even the staff dialog takes typing.
  kabuk()->girdileriAyarla({g.uyari, kart == Kart::Hazirlaniyor ? Eylem() : g.onYetkili});

  // Top bar.
  salonYazi_->metinAyarla(g.salon);
  salonYazi_->setVisible(!g.salon.isEmpty());
  saatiYaz();

  // Left column.
  const QString kelime = MasaBasligi::kelime(g.bilgisayarMi);
  const QString kucukKelime =
      g.bilgisayarMi ? QStringLiteral("bilgisayar") : QStringLiteral("simülatör");
  QString rozet, aciklama;
  // Only a pending request turns the badge amber; the other states keep the neutral colours.
  bool amber = false;
  switch (kart) {
    case Kart::Hazirlaniyor:
      rozet = QStringLiteral("Hazırlanıyor");
      aciklama = QStringLiteral("Açık kalan programlar kapatılıyor. Birkaç saniye sürer.");
      break;
    case Kart::Baglaniyor:
      rozet = QStringLiteral("Bağlanıyor");
      aciklama = QStringLiteral("Kasaya bağlanılıyor. Lütfen bekleyin.");
      break;
    case Kart::Kapandi:
      rozet = QStringLiteral("Süre kapandı");
      aciklama = QStringLiteral("Teşekkür ederiz, yine bekleriz. Hesabınız kasada.");
      break;
    case Kart::TalepBekliyor:
      rozet = QStringLiteral("Talep gönderildi");
      aciklama = QStringLiteral("Görevli onaylayınca süreniz başlar.");
      amber = true;
      break;
    case Kart::Bos:
      rozet = kelime + QStringLiteral(" boşta");
      aciklama = (g.uyeAcik ? QStringLiteral("Üye girişi yapın ya da kasadan süre isteyin. ")
                            : QStringLiteral("Kasadan süre isteyin. ")) +
                 QStringLiteral("Süre başlayınca ") + kucukKelime + QStringLiteral(" açılır.");
      break;
  }
  masaBasligi_.rozetAyarla(rozet, amber ? tema::kRozetAmberYazi : tema::kRozetNotrYazi,
                           amber ? tema::kRozetAmberZemin : tema::kRozetNotrZemin);
  masaBasligi_.masaAdiAyarla(g.masaAdi, g.bilgisayarMi);
  masaBasligi_.aciklama->metinAyarla(aciklama);
  const bool duyuruVar = !g.duyuru.isEmpty();
  duyuruYazi_->metinAyarla(g.duyuru);
  for (QWidget* w : {static_cast<QWidget*>(duyuruKutu_), static_cast<QWidget*>(duyuruSimge_),
                     static_cast<QWidget*>(duyuruYazi_)})
    w->setVisible(duyuruVar);

  // The card.
  donen_->setVisible(kart == Kart::Baglaniyor || kart == Kart::Hazirlaniyor);
  bekleniyor_->setVisible(kart == Kart::Baglaniyor);
  hazirlaniyor_->setVisible(kart == Kart::Hazirlaniyor);
  bayrak_->setVisible(kart == Kart::Kapandi);
  odeme_->setVisible(kart == Kart::Kapandi);
  talepYazi_->setVisible(kart == Kart::TalepBekliyor);
  cubuk_->setVisible(kart == Kart::TalepBekliyor);
  geriAl_->setVisible(kart == Kart::TalepBekliyor);
  geriAl_->ayarla(
      QStringLiteral("Talebi geri al"), [this] { calistir(girdiler_.onTalepIptal); },
      tema::kDinlenmeKoyu);

  const bool bos = kart == Kart::Bos;
  const bool sekmeler = bos && g.uyeAcik;
  const bool uyeFormu = sekmeler && uyeSekmesi_;
  // In the idle state exactly one of the two forms shows. With uyeAcik false it is the duration
  // form, even while uyeSekmesi_ is still true; that choice is kept and applies again once member
  // login is open.
  const bool sureFormu = bos && !uyeFormu;
  sekmeUye_->setVisible(sekmeler);
  sekmeSure_->setVisible(sekmeler);
  // Passes the tab its own caption back, so only the action and the colour change. The inner
  // action copies uye, because the parameter is gone by the time the tab is pressed.
  const auto sekmeAyarla = [this](Dugme* sekme, bool uye) {
    sekme->ayarla(
        sekme->text(),
        [this, uye] {
          uyeSekmesi_ = uye;
          guncelle();
        },
        uyeSekmesi_ == uye ? tema::kSekmeSecili : tema::kDinlenmeKoyu);
  };
  sekmeAyarla(sekmeUye_, true);
  sekmeAyarla(sekmeSure_, false);

  for (QWidget* w : {static_cast<QWidget*>(uyeNoBaslik_), static_cast<QWidget*>(uyeNo_),
                     static_cast<QWidget*>(sifreBaslik_), static_cast<QWidget*>(sifre_),
                     static_cast<QWidget*>(girisDugmesi_), static_cast<QWidget*>(uyeBilgi_)})
    w->setVisible(uyeFormu);
  if (g.uyeBekliyor) {
    // While a login is being checked the button has no action, so another press of it sends
    // nothing.
    girisDugmesi_->ayarla(QStringLiteral("Kontrol ediliyor…"), {});
  } else {
    girisDugmesi_->ayarla(QStringLiteral("Giriş yap"),
                          g.bagli ? std::function<void()>([this] { giris(); }) : nullptr);
  }
  // One label serves both the hint and the error. The look is therefore set on every refresh, or
  // the error colour would stay after the error is gone.
  uyeBilgi_->metinAyarla(
      g.uyeHata.value_or(QStringLiteral("Bakiyeniz varsa süre kendiliğinden başlar.")));
  ekran_yardim::gorunumAyarla(uyeBilgi_,
                              g.uyeHata ? tema::yazilar::kKartHatasi : tema::yazilar::kKartBilgisi);

  soru_->setVisible(sureFormu);
  for (std::size_t i = 0; i < kSecenekler.size(); ++i) {
    // Copied into the action below, which runs long after this loop has ended.
    const std::optional<int> dk = kSecenekler[i].dakika;
    secenekler_[i]->setVisible(sureFormu);
    secenekler_[i]->ayarla(
        QString::fromUtf8(kSecenekler[i].yazi),
        [this, dk] {
          dakika_ = dk;
          guncelle();
        },
        dk == dakika_ ? tema::kSeciliKoyu : tema::kDinlenmeKoyu);
  }
  gonder_->setVisible(sureFormu);
  // dakika_ is read when the button is pressed, so the request carries the duration chosen last.
  // Without a connection the action is null.
  gonder_->ayarla(QStringLiteral("Kasaya gönder"), g.bagli ? std::function<void()>([this] {
                    calistir(girdiler_.onSureIste, dakika_);
                  })
                                                           : nullptr);
  talepBilgi_->setVisible(sureFormu);
  talepBilgi_->metinAyarla(
      g.talepRed ? QStringLiteral("Kasa talebinizi şu an onaylamadı. Bilgi için kasaya başvurun.")
                 : QStringLiteral("Görevli onaylayınca süreniz başlar."));
  ekran_yardim::gorunumAyarla(
      talepBilgi_, g.talepRed ? tema::yazilar::kKartHatasi : tema::yazilar::kKartBilgisi);

  // Bottom bar.
  ReklamAlaniGirdileri r;
  r.salon = g.salon;
  // The announcement goes to the promotion area as well as to the box in the left column.
  r.duyuru = g.duyuru;
  r.koyu = true;
  r.yukseklik = kKilitReklamYukseklik;
  r.liste = g.reklamlar;
  r.gorselBul = g.reklamGorseli;
  reklam_->girdileriAyarla(std::move(r));
  // The call button is hidden while connecting or preparing, and yerlestir() then gives its room
  // to the promotions.
  cagir_->setVisible(kart != Kart::Baglaniyor && kart != Kart::Hazirlaniyor);
  iki_sutun::cagriAyarla(
      cagir_, g.cagri,
      g.bagli ? std::function<void()>([this] { calistir(girdiler_.onCagri); }) : nullptr);

  // Comes last because the layout measures the texts and reads the visibility set above.
  cerceve_->yerlestir();
}

// Reached from the login button and from Enter in the password field, so the checks for empty
// input sit here and not with the button.
void Kilit::giris() {
  QLineEdit* no = uyeNo_->alan();
  QLineEdit* sifre = sifre_->alan();
  const QString uyeNo = no->text();
  const QString parola = sifre->text();
  // Trimming is for the test alone: a number of blanks stops here, but " 42" is passed on as
  // typed. The password is not trimmed, so blanks count as input. When this returns, both fields
  // keep their text.
  if (uyeNo.trimmed().isEmpty() || parola.isEmpty()) return;
  // uyeNo and parola hold their own copies, so clearing the field does not empty what the action
  // receives.
  sifre->clear();  // before the action, which may already redraw
  calistir(girdiler_.onGiris, uyeNo, parola);
}

// Works in canvas units throughout; koy() turns a rectangle into pixels for the scale s. Widgets
// with an olcekAyarla() get the scale first, before their sizes are read below.
void Kilit::yerlestir(qreal s) {
  auto koy = [s](QWidget* w, const QRectF& r) { w->setGeometry(tuval::piksel(r, s)); };
  for (Girdi* d : {uyeNo_, sifre_}) d->olcekAyarla(s);
  for (BeklemeGostergesi* b : {donen_, cubuk_}) b->olcekAyarla(s);
  marka_->olcekAyarla(s);
  reklam_->olcekAyarla(s);

  const qreal genislik = tema::kTuval.width();
  const qreal sag = genislik - kKenar;

  // Top bar: brand on the left; salon name and clock on the right.
  const QSizeF marka = marka_->birimBoyut();
  koy(marka_,
      QRectF(kKenar, kUstY + (kUstYukseklik - marka.height()) / 2, marka.width(), marka.height()));
  // Two units more than the measured width leave the text a little room.
  const qreal saatEn = saatYazi_->dogalGenislik() + 2;
  koy(saatYazi_, QRectF(sag - saatEn, kUstY, saatEn, kUstYukseklik));
  if (salonYazi_->isVisibleTo(this)) {
    // The salon name sits to the left of the clock and grows leftwards, up to 520 units.
    const qreal en = std::min<qreal>(520, salonYazi_->dogalGenislik() + 2);
    koy(salonYazi_, QRectF(sag - saatEn - 24 - en, kUstY, en, kUstYukseklik));
  }

  // Left column, centred vertically in the middle band.
  const bool duyuruVar = duyuruKutu_->isVisibleTo(this);
  constexpr qreal kDuyuruIc = 16, kSimge = 26, kSimgeArasi = 12;
  qreal duyuruEn = 0, duyuruYuk = 0, duyuruYaziYuk = 0;
  if (duyuruVar) {
    // The box hugs its text up to 520 units. Its fixed parts take 2 * 16 + 26 + 12 = 70, plus 2
    // spare: a text 300 wide gives 372, and from 448 on the box stays at 520 and the text has 450
    // to wrap in.
    duyuruEn = std::min(kDuyuruEn,
                        2 * kDuyuruIc + kSimge + kSimgeArasi + duyuruYazi_->dogalGenislik() + 2);
    duyuruYaziYuk = duyuruYazi_->yukseklikIcin(duyuruEn - 2 * kDuyuruIc - kSimge - kSimgeArasi);
    // The icon sets the least height: a text 20 units high still gives 26 + 32 = 58.
    duyuruYuk = std::max(kSimge, duyuruYaziYuk) + 2 * kDuyuruIc;
  }
  const qreal solToplam =
      masaBasligi_.yukseklik() + (duyuruVar ? MasaBasligi::kAltBosluk + duyuruYuk : 0);
  // The band is 516 units high, so a column of 300 starts at 112 + 108 = 220. A column taller than
  // the band starts at 112 and runs over at the bottom.
  qreal y = std::max(kOrtaUst, kOrtaUst + (kOrtaAlt - kOrtaUst - solToplam) / 2);
  // The returned height is where the announcement box begins.
  y = masaBasligi_.koy(s, y);
  if (duyuruVar) {
    koy(duyuruKutu_, QRectF(kKenar, y, duyuruEn, duyuruYuk));
    koy(duyuruSimge_, QRectF(kKenar + kDuyuruIc, y + (duyuruYuk - kSimge) / 2, kSimge, kSimge));
    koy(duyuruYazi_,
        QRectF(kKenar + kDuyuruIc + kSimge + kSimgeArasi, y + kDuyuruIc,
               duyuruEn - 2 * kDuyuruIc - kSimge - kSimgeArasi, duyuruYuk - 2 * kDuyuruIc));
  }

  // The card in the right column; its height follows its state, except that both
  // idle forms share one height so that switching tabs moves nothing.
  const qreal bilgiYuk =
      2 * QFontMetricsF(tuval::yazi(font(), tema::yazilar::kKartBilgisi, s)).lineSpacing() / s;
  qreal icerikYuk = 0;
  const Kart kart = kartIcin(girdiler_);
  // This switch adds up the height of the card's content, and the one after kartKoy() places the
  // same parts. The two must agree: 52 + 18 here is the y + 70 there.
  switch (kart) {
    case Kart::Hazirlaniyor:
      icerikYuk = 52 + 18 + hazirlaniyor_->yukseklikIcin(kIcEn);
      break;
    case Kart::Baglaniyor:
      icerikYuk = 52 + 18 + bekleniyor_->yukseklikIcin(kIcEn);
      break;
    case Kart::Kapandi:
      icerikYuk = 52 + 18 + odeme_->yukseklikIcin(kIcEn);
      break;
    case Kart::TalepBekliyor:
      icerikYuk = talepYazi_->yukseklikIcin(kIcEn) + 20 + 6 + 26 + 48;
      break;
    case Kart::Bos: {
      // bilgiYuk is always two lines, whatever the message, so a longer error does not change the
      // card's height. With bilgiYuk at 40 the member form needs 246 + 40 = 286 and the duration
      // form 232 + 40 = 272. With tabs the card uses 66 + 286 = 352 for both forms; without them
      // it uses 272.
      const qreal uye = 20 + 6 + 48 + 14 + 20 + 6 + 48 + 20 + 52 + 12 + bilgiYuk;
      const qreal sure = 24 + 14 + 50 + 10 + 50 + 20 + 52 + 12 + bilgiYuk;
      icerikYuk = (girdiler_.uyeAcik ? 44 + 22 + std::max(uye, sure) : sure);
      break;
    }
  }
  // From here on y is the top of the card's content, no longer a position in the left column.
  y = iki_sutun::kartKoy(kartKutu_, icerikYuk, kOrtaUst, kOrtaAlt, s);
  switch (kart) {
    case Kart::Hazirlaniyor:
      koy(donen_, QRectF(kIcX + (kIcEn - 52) / 2, y, 52, 52));
      koy(hazirlaniyor_, QRectF(kIcX, y + 70, kIcEn, hazirlaniyor_->yukseklikIcin(kIcEn)));
      break;
    case Kart::Baglaniyor:
      koy(donen_, QRectF(kIcX + (kIcEn - 52) / 2, y, 52, 52));
      koy(bekleniyor_, QRectF(kIcX, y + 70, kIcEn, bekleniyor_->yukseklikIcin(kIcEn)));
      break;
    case Kart::Kapandi:
      koy(bayrak_, QRectF(kIcX + (kIcEn - 52) / 2, y, 52, 52));
      koy(odeme_, QRectF(kIcX, y + 70, kIcEn, odeme_->yukseklikIcin(kIcEn)));
      break;
    case Kart::TalepBekliyor: {
      const qreal baslik = talepYazi_->yukseklikIcin(kIcEn);
      koy(talepYazi_, QRectF(kIcX, y, kIcEn, baslik));
      // The steps follow the sum above: message, 20, bar of 6, 26, button of 48.
      y += baslik + 20;
      koy(cubuk_, QRectF(kIcX, y, kIcEn, 6));
      y += 6 + 26;
      koy(geriAl_, QRectF(kIcX, y, kIcEn, 48));
      break;
    }
    case Kart::Bos:
      if (girdiler_.uyeAcik) {
        // Two equal columns with a gap of 10; the duration buttons below use the same split.
        const qreal en = (kIcEn - 10) / 2;
        koy(sekmeUye_, QRectF(kIcX, y, en, 44));
        koy(sekmeSure_, QRectF(kIcX + en + 10, y, en, 44));
        y += 44 + 22;
      }
      // The form is chosen by the visibility guncelle() has set, so the rule for the active tab
      // stands in one place.
      if (uyeNo_->isVisibleTo(this)) {
        koy(uyeNoBaslik_, QRectF(kIcX, y, kIcEn, 20));
        koy(uyeNo_, QRectF(kIcX, y + 26, kIcEn, 48));
        y += 26 + 48 + 14;
        koy(sifreBaslik_, QRectF(kIcX, y, kIcEn, 20));
        koy(sifre_, QRectF(kIcX, y + 26, kIcEn, 48));
        y += 26 + 48 + 20;
        koy(girisDugmesi_, QRectF(kIcX, y, kIcEn, 52));
        y += 52 + 12;
        koy(uyeBilgi_, QRectF(kIcX, y, kIcEn, bilgiYuk));
      } else {
        koy(soru_, QRectF(kIcX, y, kIcEn, 24));
        y += 24 + 14;
        const qreal en = (kIcEn - 10) / 2;
        for (std::size_t i = 0; i < secenekler_.size(); ++i) {
          // i % 2 is the column and i / 2, a whole-number division, the row. Rows are 60 apart, 50
          // for the button and 10 for the gap, so i = 3 lands on the right, 60 below the first
          // row.
          koy(secenekler_[i], QRectF(kIcX + (i % 2) * (en + 10), y + (i / 2) * 60, en, 50));
        }
        // Skips the two button rows with the gap between them, then leaves 20 before the send
        // button. A third row would need this step and the sum in sure changed.
        y += 50 + 10 + 50 + 20;
        koy(gonder_, QRectF(kIcX, y, kIcEn, 52));
        y += 52 + 12;
        koy(talepBilgi_, QRectF(kIcX, y, kIcEn, bilgiYuk));
      }
      break;
  }

  // Bottom bar: separator, promotions, call-staff button (left of the shell's icon).
  koy(ayrac_, QRectF(kKenar, kAyracY, genislik - 2 * kKenar, 1));
  const qreal simgeSol = genislik - tema::kYetkiliSagBosluk - tema::kYetkiliKenari;
  const qreal cagirSag = simgeSol - 24;
  const bool cagirVar = cagir_->isVisibleTo(this);
  // With the call button hidden the promotions reach up to its right edge; otherwise they end 20
  // units before its left edge.
  const qreal reklamSag = cagirVar ? cagirSag - kCagirEn - 20 : cagirSag;
  koy(reklam_, QRectF(kKenar, kAltY, reklamSag - kKenar, kKilitReklamYukseklik));
  if (cagirVar) {
    // Centred in the height of the promotion area, so the two stay aligned if either height
    // changes.
    koy(cagir_, QRectF(cagirSag - kCagirEn, kAltY + (kKilitReklamYukseklik - kCagirYukseklik) / 2,
                       kCagirEn, kCagirYukseklik));
  }
}

}  // namespace vek
