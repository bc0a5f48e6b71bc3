/*
 * Drives the setup screen, its ownership box and the stolen-machine screen through their widgets,
 * and checks texts, colours, positions and the arguments of the callbacks. For the setup screen
 * Ortam keeps the recorders and the screen: girdiler builds inputs that write into them, kur
 * creates and shows the screen, and ayarla redraws it with a set built anew from the defaults. The
 * box and the stolen-machine screen are also built directly in tests of their own. Where positions
 * matter, queued events are processed first, because the layouts settle there.
 */
#include "app/screens/kurulum.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/screens/calinti_ekrani.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/firma_kutusu.h"
#include "app/screens/kit/qr_kod.h"
#include "app/screens/kit/tema.h"

#include "vek_config.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

namespace vek {
namespace {

// Saves a picture only when the variable names a folder, so a plain run writes nothing. A picture
// of the same name is overwritten.
void onizle(QWidget& w, const char* ad) {
  const QString klasor = qEnvironmentVariable("VEK_ONIZLEME_KLASORU");
  if (klasor.isEmpty()) return;
  QDir().mkpath(klasor);
  QCoreApplication::processEvents();  // let the layouts settle first
  w.grab().save(klasor + u'/' + QString::fromLatin1(ad) + QStringLiteral(".png"));
}

struct Kayit {
  QString adres, kod;
  bool gevsek;
  bool operator==(const Kayit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Kayit& k) {
  return os << k.adres.toStdString() << " / " << k.kod.toStdString() << " / " << k.gevsek;
}

// A setup screen with recording actions in the loose-mode window size.
struct Ortam {
  std::vector<Kayit> kayitlar;
  int vazgec = 0, yetkili = 0, surukle = 0;
  std::unique_ptr<Kurulum> k;

  // The defaults hold an address and a code to show when the screen uses them: the address fills
  // its field, the code only in staff settings. The callbacks capture this, so the Ortam must stay
  // in place and outlive the screen.
  KurulumGirdileri girdiler(const std::function<void(KurulumGirdileri&)>& degistir = {}) {
    KurulumGirdileri g;
    g.kasaAdres = QStringLiteral("10.0.0.5");
    g.kod = QStringLiteral("654321");
    g.onYetkili = [this] { ++yetkili; };
    g.onKaydet = [this](const QString& a, const QString& c, bool gv) {
      kayitlar.push_back({a, c, gv});
    };
    g.onSurukle = [this] { ++surukle; };
    if (degistir) degistir(g);
    return g;
  }
  Kurulum& kur(const std::function<void(KurulumGirdileri&)>& degistir = {},
               QSize boyut = olculer::kGevsekKurulumBoyutu) {
    k = std::make_unique<Kurulum>(girdiler(degistir));
    k->resize(boyut);
    k->show();
    return *k;
  }
  // What degistir does not set goes back to the defaults, so a redraw also ends an earlier
  // warning, list of cashiers or staff mode.
  void ayarla(const std::function<void(KurulumGirdileri&)>& degistir) {
    k->girdileriAyarla(girdiler(degistir));
  }
  template <typename T = QWidget>
  T* bul(const char* ad) {
    return k->findChild<T*>(QString::fromLatin1(ad));
  }
  bool gorunur(const char* ad) {
    QWidget* w = bul(ad);
    return w && w->isVisibleTo(k.get());
  }
  QLineEdit* adres() { return bul<QLineEdit>("kasaAdresi"); }
  QLineEdit* kod() { return bul<QLineEdit>("kurulumKod"); }
  bool baglanEtkin() { return bul("baglan")->isEnabled(); }
  // A chip counts as chosen when its outline has the colour of the chosen look; the chip must
  // exist. The byte array holding its name lives until the statement ends, long enough for the
  // search.
  bool cipSecili(int i) {
    auto* c = bul<Dugme>(QStringLiteral("kasaCipi%1").arg(i).toLatin1().constData());
    return c->gorunum().cizgi == tema::kSeciliAcik.cizgi;
  }
};

// "Bağlan" follows the code: exactly six ASCII digits once blanks around are removed.
TEST(Kurulum, BaglanYalnizcaAltiRakamla) {
  // The two rows in other scripts hold six real digits, which QChar::isDigit would accept; only 0
  // to 9 count here. A blank inside is not removed, so "123 456" fails although it has six digits.
  const std::pair<const char*, bool> durumlar[] = {
      {"123456", true},  {" 123456 ", true},      {"\t123456\n", true}, {"", false},
      {"12345", false},  {"1234567", false},      {"123 456", false},   {"12345a", false},
      {"١٢٣٤٥٦", false}, {"１２３４５６", false}, {"      ", false},
  };
  for (const auto& [metin, beklenen] : durumlar) {
    EXPECT_EQ(Kurulum::kodGecerli(QString::fromUtf8(metin)), beklenen) << metin;
  }

  // The same rule on the screen, typed key by key; the field takes at most six.
  Ortam o;
  o.kur();
  // girdiler passes 654321, so an empty field proves that the code was held back, not that there
  // was none.
  EXPECT_TRUE(o.kod()->text().isEmpty()) << "outside staff settings the code starts empty";
  EXPECT_FALSE(o.baglanEtkin());
  // The limit counts characters, blanks included. The seventh key of "1234567" is dropped, which
  // leaves a valid code; "12 345" fills the six places with five digits, and " 12345" trims to
  // five.
  const std::pair<const char*, bool> yazilanlar[] = {
      {"12345", false}, {"123456", true}, {"1234567", true}, {"12 345", false}, {" 12345", false}};
  for (const auto& [metin, beklenen] : yazilanlar) {
    o.kod()->clear();
    QTest::keyClicks(o.kod(), QString::fromLatin1(metin));
    EXPECT_EQ(o.baglanEtkin(), beklenen) << metin;
  }
  // The last row left its leading blank in the field, and the counter still shows 6/6: it counts
  // what is typed, not the digits that make a code valid.
  EXPECT_EQ(o.kod()->text(), QStringLiteral(" 12345"));
  EXPECT_EQ(o.bul<Etiket>("kodSayaci")->metin(), QStringLiteral("6/6"));
}

// A cashier heard while the screen is shown: its chip is laid out at the size of
// its label, not as an empty box.
TEST(Kurulum, SonradanDuyulanKasaninCipiYazisiKadar) {
  Ortam o;
  o.kur([](KurulumGirdileri& g) { g.kasaAdres.clear(); });
  // Lets the first layout finish without chips, so that the chip below arrives on a screen already
  // laid out.
  QCoreApplication::processEvents();
  o.ayarla([](KurulumGirdileri& g) {
    g.kasaAdres.clear();
    g.kasalar = {{QStringLiteral("10.0.0.5"), QStringLiteral("Demo Salon")}};
  });
  const QWidget* c = o.bul("kasaCipi0");
  ASSERT_NE(c, nullptr);
  // No events are processed after the redraw, so the chip must have its full width as soon as
  // ayarla returns.
  EXPECT_GE(c->width(), c->sizeHint().width());
}

// The chip of a heard cashier is chosen exactly while the address field holds its
// address; choosing a chip fills the field.
TEST(Kurulum, CipSecimiAdresiIzler) {
  Ortam o;
  o.kur([](KurulumGirdileri& g) {
    g.kasaAdres.clear();
    g.kasalar = {{QStringLiteral("10.0.0.5"), QStringLiteral("A")},
                 {QStringLiteral("10.0.0.7"), QString()}};
  });
  EXPECT_FALSE(o.gorunur("kasaAraniyor"));
  EXPECT_EQ(o.bul<QAbstractButton>("kasaCipi0")->text(), QStringLiteral("A · 10.0.0.5"));
  // A cashier without a name gets the word Kasa before its address.
  EXPECT_EQ(o.bul<QAbstractButton>("kasaCipi1")->text(), QStringLiteral("Kasa · 10.0.0.7"));
  EXPECT_FALSE(o.cipSecili(0) || o.cipSecili(1));

  QTest::keyClicks(o.adres(), QStringLiteral("10.0.0.5"));
  EXPECT_TRUE(o.cipSecili(0));
  EXPECT_FALSE(o.cipSecili(1));
  QTest::keyClick(o.adres(), Qt::Key_Backspace);
  EXPECT_FALSE(o.cipSecili(0));
  QTest::keyClicks(o.adres(), QStringLiteral("5 "));
  EXPECT_FALSE(o.cipSecili(0)) << "exact text, not trimmed";

  QTest::mouseClick(o.bul("kasaCipi1"), Qt::LeftButton);
  EXPECT_EQ(o.adres()->text(), QStringLiteral("10.0.0.7"));
  EXPECT_TRUE(o.cipSecili(1));
  EXPECT_FALSE(o.cipSecili(0));
  onizle(*o.k, "kurulum-cipler");

  // A redraw with a newly heard cashier keeps the typed address and the choice.
  o.ayarla([](KurulumGirdileri& g) {
    g.kasalar = {{QStringLiteral("10.0.0.5"), QStringLiteral("A")},
                 {QStringLiteral("10.0.0.7"), QString()},
                 {QStringLiteral("10.0.0.9"), QStringLiteral("B")}};
  });
  EXPECT_EQ(o.adres()->text(), QStringLiteral("10.0.0.7"));
  EXPECT_TRUE(o.cipSecili(1));
  EXPECT_EQ(o.bul<QAbstractButton>("kasaCipi2")->text(), QStringLiteral("B · 10.0.0.9"));

  o.ayarla([](KurulumGirdileri& g) { g.kasalar.clear(); });
  EXPECT_TRUE(o.gorunur("kasaAraniyor"));
  EXPECT_FALSE(o.gorunur("kasaCipleri"));
}

// Saving passes the trimmed address and code; the loose flag comes from the switch in
// staff settings and is the input's, unchanged, outside them.
TEST(Kurulum, KaydetmeArgumanlari) {
  struct Durum {
    const char* ad;
    bool yetkiliAyar;
    bool gevsek;         // the settings' value when the screen was built
    bool anahtaraBas;    // staff flip the switch (when shown)
    bool sonrakiGevsek;  // the settings' value at the redraw before saving
    Kayit beklenen;
  };
  const QString adres = QStringLiteral("192.168.1.20");
  // In the customer rows the saved flag is the one of the latest redraw. In the staff rows the
  // switch decides: it takes its start from the first inputs, and the later redraw with false does
  // not move it, so true left alone and false flipped once both save true.
  const Durum durumlar[] = {
      {"müşteri, açık", false, true, false, true, {adres, "246810", true}},
      {"müşteri, sonra kapandı", false, true, false, false, {adres, "246810", false}},
      {"yetkili, dokunmadı", true, true, false, false, {adres, "246810", true}},
      {"yetkili, açtı", true, false, true, false, {adres, "246810", true}},
  };
  for (const Durum& d : durumlar) {
    Ortam o;
    o.kur([&](KurulumGirdileri& g) {
      g.yetkiliAyar = d.yetkiliAyar;
      g.gevsek = d.gevsek;
    });
    EXPECT_EQ(o.gorunur("gevsekAnahtari"), d.yetkiliAyar) << d.ad;
    EXPECT_EQ(o.kod()->text(), d.yetkiliAyar ? QStringLiteral("654321") : QString()) << d.ad;
    // Replaces the address filled in at the start. The blanks and the tab are cut only when it is
    // passed on.
    o.adres()->setText(QStringLiteral("  192.168.1.20 \t"));
    o.kod()->setText(QStringLiteral("246810"));
    if (d.anahtaraBas) QTest::mouseClick(o.bul("gevsekAnahtari"), Qt::LeftButton);
    // Comes between typing and saving: it must keep the typed address and code, yet bring the new
    // gevsek value where no switch is shown.
    o.ayarla([&](KurulumGirdileri& g) {
      g.yetkiliAyar = d.yetkiliAyar;
      g.gevsek = d.sonrakiGevsek;
    });
    QTest::mouseClick(o.bul("baglan"), Qt::LeftButton);
    ASSERT_EQ(o.kayitlar.size(), 1u) << d.ad;
    EXPECT_EQ(o.kayitlar[0], d.beklenen) << d.ad;
  }

  // An empty address is passed as it is: the first cashier heard is used.
  Ortam o;
  o.kur([](KurulumGirdileri& g) { g.kasaAdres = QStringLiteral("   "); });
  QTest::keyClicks(o.kod(), QStringLiteral("135790"));
  QTest::mouseClick(o.bul("baglan"), Qt::LeftButton);
  ASSERT_EQ(o.kayitlar.size(), 1u);
  EXPECT_EQ(o.kayitlar[0], (Kayit{QString(), QStringLiteral("135790"), false}));
}

// The output row: shown when the inputs bring outputs (staff settings, several of
// them); "Otomatik" first, the chosen one marked; a press chooses at once, nothing else.
TEST(Kurulum, EkranSecimi) {
  Ortam o;
  QStringList secilenler;
  // The first part of each pair is the name onEkran gets back, the second the caption on the chip.
  const auto ekranlar = [&](KurulumGirdileri& g, const QString& secili) {
    g.yetkiliAyar = true;
    g.ekranlar = {{"DP-1", "DP-1 · 1920 × 1080"}, {"HDMI-A-1", "HDMI-A-1 · 2560 × 1440"}};
    g.ekran = secili;
    g.onEkran = [&](const QString& ad) { secilenler << ad; };
  };
  o.kur([&](KurulumGirdileri& g) { ekranlar(g, "HDMI-A-1"); }, QSize(1366, 1000));
  onizle(*o.k, "kurulum-ekran-secimi");
  ASSERT_TRUE(o.gorunur("ekranSatiri"));
  // Chip 0 is "Otomatik" and output i of the list has chip i + 1, so HDMI-A-1, at index 1, is chip
  // 2.
  const auto cip = [&](int i) { return o.bul<Dugme>(QStringLiteral("ekranCipi%1").arg(i).toLatin1().constData()); };
  ASSERT_TRUE(cip(0) && cip(1) && cip(2));
  EXPECT_EQ(cip(0)->gosterilenYazi(), "Otomatik");
  EXPECT_EQ(cip(2)->gosterilenYazi(), "HDMI-A-1 · 2560 × 1440");
  EXPECT_EQ(cip(2)->gorunum().cizgi, tema::kSeciliAcik.cizgi);
  EXPECT_EQ(cip(1)->gorunum().cizgi, tema::kDinlenmeAcik.cizgi);
  QTest::mouseClick(cip(1), Qt::LeftButton);
  QTest::mouseClick(cip(0), Qt::LeftButton);
  // The empty name stands for the automatic choice. "Bağlan" was not pressed, so no record is
  // saved along with it.
  EXPECT_EQ(secilenler, (QStringList{"DP-1", ""}));
  EXPECT_TRUE(o.kayitlar.empty());
  // The redraw after the choice marks it.
  o.ayarla([&](KurulumGirdileri& g) { ekranlar(g, ""); });
  EXPECT_EQ(cip(0)->gorunum().cizgi, tema::kSeciliAcik.cizgi);
  o.ayarla([](KurulumGirdileri&) {});
  EXPECT_FALSE(o.gorunur("ekranSatiri"));
}

// Which parts show for which inputs; redraws keep what is typed and where the focus is.
TEST(Kurulum, BolumlerVeYenidenCizim) {
  Ortam o;
  o.kur([](KurulumGirdileri& g) { g.uyari = QStringLiteral("Kasa bu kodu reddetti."); });
  EXPECT_EQ(o.bul<Etiket>("kurulumBaslik")->metin(), QStringLiteral("Kurulum"));
  EXPECT_TRUE(o.gorunur("kurulumAciklama"));
  EXPECT_TRUE(o.gorunur("kurulumUyari"));
  EXPECT_EQ(o.bul<Etiket>("kurulumUyari")->metin(), QStringLiteral("Kasa bu kodu reddetti."));
  // Both buttons follow their callbacks: girdiler sets onYetkili but not onVazgec, and the redraws
  // below turn that round.
  EXPECT_TRUE(o.gorunur("kurulumYetkili"));
  EXPECT_FALSE(o.gorunur("vazgec"));
  EXPECT_TRUE(o.gorunur("baglan"));
  EXPECT_EQ(o.bul<Etiket>("tamEkranIpucu")->metin(),
            QStringLiteral("Oyunları \"pencereli tam ekran (borderless)\" modunda çalıştırın; "
                           "gerçek tam ekranda kilit ve sayaç oyunun üstüne çıkamayabilir."));
  // Pairing: the ownership box sits above "Bağlan", below the steps.
  const auto y = [&](const char* ad) {
    QCoreApplication::processEvents();  // layouts settle from the event loop
    return o.bul(ad)->mapTo(o.bul("kurulumIcerik"), QPoint()).y();  // scrolling aside
  };
  EXPECT_GT(y("firmaKutusu"), y("kurulumKod"));
  EXPECT_GT(y("firmaKutusu"), y("tamEkranIpucu"));
  QTest::mouseClick(o.bul("kurulumYetkili"), Qt::LeftButton);
  EXPECT_EQ(o.yetkili, 1);
  onizle(*o.k, "kurulum-uyari");

  o.adres()->setFocus();
  QTest::keyClicks(o.adres(), QStringLiteral("x"));
  QTest::keyClicks(o.kod(), QStringLiteral("12"));
  o.adres()->setFocus();
  // Brings another address and turns staff mode on, which on a new screen would fill in the stored
  // code. Neither may overwrite what was typed.
  o.ayarla([](KurulumGirdileri& g) {
    g.kasaAdres = QStringLiteral("başka");
    g.yetkiliAyar = true;
    g.onYetkili = nullptr;
    g.onVazgec = [] {};
  });
  EXPECT_EQ(o.adres()->text(), QStringLiteral("10.0.0.5x"));
  EXPECT_EQ(o.kod()->text(), QStringLiteral("12"));
  // hasFocus needs an active window, which a test run may not give; then the focus widget the
  // window remembers is enough.
  EXPECT_TRUE(o.adres()->hasFocus() || o.k->focusWidget() == o.adres());
  EXPECT_FALSE(o.gorunur("kurulumUyari"));
  EXPECT_FALSE(o.gorunur("kurulumYetkili"));
  EXPECT_TRUE(o.gorunur("gevsekAnahtari"));
  int vazgec = 0;
  // The redraw replaces the callback, and the press must reach the new one, not the one that did
  // nothing.
  o.ayarla([&](KurulumGirdileri& g) {
    g.yetkiliAyar = true;
    g.onYetkili = nullptr;
    g.onVazgec = [&] { ++vazgec; };
  });
  ASSERT_TRUE(o.gorunur("vazgec"));
  QTest::mouseClick(o.bul("vazgec"), Qt::LeftButton);
  EXPECT_EQ(vazgec, 1);
  onizle(*o.k, "kurulum-yetkili");

  // The rental-simulator form: the box on top, no pairing fields, no "Bağlan".
  o.ayarla([](KurulumGirdileri& g) {
    // These inputs also leave out staff mode and onVazgec, so the switch and "Vazgeç" would be
    // gone from a pairing form too.
    g.elleEslesme = false;
    g.firmaKutusu.firma = QStringLiteral("Hız Kiralama");
  });
  EXPECT_EQ(o.bul<Etiket>("kurulumBaslik")->metin(), QStringLiteral("Kiralık simülatör"));
  for (const char* ad : {"kurulumAciklama", "adim1", "kasaAdresi", "kurulumKod", "baglan",
                         "gevsekAnahtari", "vazgec"})
    EXPECT_FALSE(o.gorunur(ad)) << ad;
  // y grows downwards, so the checks below give the order: title, then box, then hint.
  EXPECT_TRUE(o.gorunur("firmaKutusu"));
  EXPECT_LT(y("firmaKutusu"), y("tamEkranIpucu"));
  EXPECT_GT(y("firmaKutusu"), y("kurulumBaslik"));

  // Back to pairing (the firm let the machine go): the typed text is still there.
  o.ayarla({});
  EXPECT_EQ(o.adres()->text(), QStringLiteral("10.0.0.5x"));
  EXPECT_GT(y("firmaKutusu"), y("tamEkranIpucu"));
  EXPECT_GT(y("firmaKutusu"), y("kurulumKod"));
}

// A press on the header's or the card's free space, or on a text, drags the window;
// a press on a control does not.
TEST(Kurulum, BaslikVeKartSurukler) {
  Ortam o;
  o.kur();
  // The drag starts on the press, so no release is sent. The points miss the controls: free space
  // in the header here, then the title text, then the upper edge of the card.
  QTest::mousePress(o.bul("kurulumBaslikSatiri"), Qt::LeftButton, {}, QPoint(300, 25));
  EXPECT_EQ(o.surukle, 1);
  QTest::mousePress(o.bul("kurulumBaslik"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(o.surukle, 2);
  QWidget* kart = o.bul("kurulumKarti");
  QTest::mousePress(kart, Qt::LeftButton, {}, QPoint(kart->width() / 2, 3));
  EXPECT_EQ(o.surukle, 3);
  // From here on the counter has to stay at 3: the field and the two buttons keep the press for
  // themselves.
  QTest::mousePress(o.adres(), Qt::LeftButton, {}, QPoint(5, 5));
  // Six digits switch "Bağlan" on, so the press after this lands on an enabled button.
  QTest::keyClicks(o.kod(), QStringLiteral("123456"));
  QTest::mousePress(o.bul("baglan"), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(o.bul("kurulumYetkili"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(o.surukle, 3);
}

// The ownership box in its three looks, with the texts of each case.
TEST(FirmaKutusu, UcGorunum) {
  struct Durum {
    const char* ad;
    FirmaKutusuGirdileri g;
    FirmaKutusu::Gorunum gorunum;
    QColor zemin;
    const char* baslik;
    const char* metin;
    bool qr;
  };
  // The look follows the ownership state, and an unset state looks like an ownerless machine. A
  // code alone does not bring the picture: the ownerless machine with six characters gets none,
  // nor does the owned one with eight.
  const Durum durumlar[] = {
      {"firma-once",
       {std::nullopt, "", "", "", ""},
       FirmaKutusu::Gorunum::Serbest,
       tema::kTurkuazZemin,
       "tarvento KESU",
       "Kiralık simülatör firmasıysanız bu bilgisayarı internete bağlayın: eşleştirme kodu burada "
       "görünür.",
       false},
      {"firma-serbest-alti",
       {QString("sahipsiz"), "AB12CD", "", "", ""},
       FirmaKutusu::Gorunum::Serbest,
       tema::kTurkuazZemin,
       "tarvento KESU",
       "Kiralık simülatör firması mısınız? tarvento KESU'da Makineler → makine → \"Bilgisayarı "
       "eşleştir\"e dokunup bu kodu okutun. Eşleşen makine kiralandığı salonun kasasına "
       "kendiliğinden bağlanır.",
       false},
      {"firma-engelli",
       {QString("baskasinin"), "K7M2P9Q4", "X", "", ""},
       FirmaKutusu::Gorunum::Engelli,
       tema::kTuruncuZemin,
       "Kullanılamaz",
       "Bu bilgisayar X firmasına kayıtlı bir kiralık simülatör. Firma sahipliği bitirmeden "
       "hiçbir salonda kullanılamaz.\nSahibi sizseniz: tarvento KESU'da makineyi açın, "
       "\"Bilgisayarı eşleştir\"e dokunun ve bu kodu okutun.",
       true},
      {"firma-sahipli",
       {QString("sahipli"), "K7M2P9Q4", "", "X", "S1"},
       FirmaKutusu::Gorunum::Sahipli,
       tema::kTurkuazZemin,
       "tarvento KESU",
       "Bu makine X firmasına ait (S1). Kiralama onaylanınca salonun kasasına kendiliğinden "
       "bağlanır; salonda kod girilmez.",
       false},
  };
  for (const Durum& d : durumlar) {
    FirmaKutusu kutu(d.g);
    // The text wraps, so the height follows from the width; with a smaller height it could be cut
    // or reach the sampled corner.
    kutu.resize(560, kutu.heightForWidth(560));
    kutu.show();
    EXPECT_EQ(kutu.gorunum(), d.gorunum) << d.ad;
    const QImage resim = kutu.grab().toImage();
    EXPECT_EQ(resim.pixelColor(resim.width() - 8, resim.height() - 8), d.zemin) << d.ad;
    auto* baslik = kutu.findChild<Etiket*>(QStringLiteral("firmaBaslik"));
    EXPECT_EQ(baslik->metin(), QString::fromUtf8(d.baslik)) << d.ad;
    EXPECT_EQ(baslik->bicim().renk,
              d.gorunum == FirmaKutusu::Gorunum::Engelli ? tema::kTuruncuYazi : tema::kTurkuazYazi)
        << d.ad;
    EXPECT_EQ(kutu.findChild<Etiket*>(QStringLiteral("firmaMetni"))->metin(),
              QString::fromUtf8(d.metin))
        << d.ad;
    auto* qr = kutu.findChild<QrKod*>(QStringLiteral("firmaQr"));
    auto* kod = kutu.findChild<QLabel*>(QStringLiteral("firmaKodu"));
    EXPECT_EQ(qr->isVisibleTo(&kutu), d.qr) << d.ad;
    EXPECT_EQ(kod->isVisibleTo(&kutu), d.qr) << d.ad;
    if (d.qr) {
      EXPECT_EQ(qr->metin(), FirmaKutusu::eslestirmeAdresi(d.g.eslesmeKodu));
      // Shown in two groups, K7M2P9Q4 as K7M2-P9Q4, while the address in the picture is built from
      // the code without the dash.
      EXPECT_EQ(kod->text(), d.g.eslesmeKodu.left(4) + u'-' + d.g.eslesmeKodu.mid(4));
      EXPECT_EQ(qr->size(), QSize(116, 116));
    }
    onizle(kutu, d.ad);
  }
  // Without a machine name the brackets go as well, so no empty pair is left before the full stop.
  FirmaKutusuGirdileri makinesiz{QString("sahipli"), "", "", "X", ""};
  EXPECT_TRUE(FirmaKutusu::govdeMetni(makinesiz).startsWith(
      QStringLiteral("Bu makine X firmasına ait. Kiralama")));
}

// The QR code the box draws reads back as the pairing address with the code.
TEST(FirmaKutusu, QrKoduEslestirmeAdresineCozulur) {
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  // The second code has small letters, a dash and an underscore, to show that case and these signs
  // reach the address unchanged.
  const QString kodlar[] = {QStringLiteral("K7M2P9Q4"), QStringLiteral("ab-_9Z0x")};
  for (const QString& kod : kodlar) {
    // Eight characters give this ownerless machine a picture to read, unlike the six in the table
    // of looks.
    FirmaKutusu kutu({QString("sahipsiz"), kod, "", "", ""});
    kutu.resize(560, kutu.heightForWidth(560));
    QTemporaryDir dizin;
    const QString dosya = dizin.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(kutu.grab().save(dosya));
    QProcess zbar;
    // --raw leaves out the code type before the data and -q the summary; the line end that remains
    // is trimmed off.
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), dosya});
    ASSERT_TRUE(zbar.waitForFinished(20000));
    const QString okunan = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    EXPECT_EQ(okunan, QString::fromUtf8(yapi::kEslestirmeAdresi) + QStringLiteral("?k=") + kod);
  }
}

TEST(CalintiEkrani, SahipVeIletisimSatirlari) {
  // Starts without a firm name, where the text speaks of the owner in general; the later redraw
  // puts the name into the same label.
  CalintiEkrani e({QString()});
  e.resize(1366, 768);
  e.show();
  auto metin = [&](const char* ad) {
    return e.findChild<Etiket*>(QString::fromLatin1(ad))->metin();
  };
  EXPECT_EQ(metin("calintiBaslik"), QStringLiteral("Bu makine kilitli"));
  EXPECT_EQ(metin("calintiSahip"),
            QStringLiteral("Sahibi bu makineyi kayıp / çalıntı olarak bildirdi. Makine "
                           "tarvento'da kullanılamaz."));
  EXPECT_EQ(metin("calintiIletisim"), QStringLiteral("Makine sizdeyse sahibine ya da ") +
                                          QString::fromUtf8(yapi::kDestekEposta) +
                                          QStringLiteral(" adresine bildirin."));
  EXPECT_TRUE(e.findChildren<QAbstractButton*>().isEmpty()) << "no way out";
  e.girdileriAyarla({QStringLiteral("Hız Kiralama")});
  EXPECT_EQ(metin("calintiSahip"),
            QStringLiteral("Hız Kiralama firması bu makineyi kayıp / çalıntı olarak bildirdi. "
                           "Makine tarvento'da kullanılamaz."));
  onizle(e, "calinti");
}

// "Bağlan" and, in staff settings, "Vazgeç" are whole in view in every form at the full
// screen of a 1920 x 1080 and a 1366 x 768 display, however long the column above them.
TEST(Kurulum, DugmelerHerFormdaGorunur) {
  const auto yetkili = [](KurulumGirdileri& g) {
    g.yetkiliAyar = true;
    g.onYetkili = nullptr;
    g.onVazgec = [] {};
  };
  const struct {
    const char* ad;
    std::function<void(KurulumGirdileri&)> degistir;
  } formlar[] = {
      {"ilk kurulum", {}},
      {"red", [](KurulumGirdileri& g) { g.uyari = QStringLiteral("Kasa bu kodu reddetti."); }},
      {"yetkili, uyarı, kasalar, firma kodu",
       [&](KurulumGirdileri& g) {
         // Piles the extra parts up in one form: the staff parts, a warning, six chips and an
         // ownership code.
         yetkili(g);
         g.uyari = QStringLiteral("Eşleştirme kodu yanlış.");
         for (int i = 1; i <= 6; ++i)
           g.kasalar.push_back({QStringLiteral("192.168.1.%1").arg(i), QStringLiteral("Salon")});
         g.firmaKutusu.sahiplikDurumu = QStringLiteral("sahipsiz");
         g.firmaKutusu.eslesmeKodu = QStringLiteral("K7Q2M9XA");
       }},
      {"uzun uyarı",
       [&](KurulumGirdileri& g) {
         yetkili(g);
         g.uyari = QStringLiteral("Kasa bu kodu reddetti. ").repeated(20);
       }},
      {"kiralık, yetkili",
       [&](KurulumGirdileri& g) {
         yetkili(g);
         // Takes "Bağlan" away, so "Vazgeç" is the one button left to check in this form.
         g.elleEslesme = false;
         g.firmaKutusu = {QString("sahipli"), "", "", "Hız Kiralama", "Kabin 3"};
       }},
      {"başka firmanın, yetkili",
       [&](KurulumGirdileri& g) {
         yetkili(g);
         g.elleEslesme = false;
         g.firmaKutusu = {QString("baskasinin"), "K7M2P9Q4", "Hız Kiralama", "", ""};
       }},
  };
  for (const QSize ekran : {QSize(1920, 1080), QSize(1366, 768)}) {
    for (const auto& f : formlar) {
      Ortam o;
      o.kur(f.degistir, ekran);
      QCoreApplication::processEvents();  // layouts settle from the event loop
      const std::string ad = f.ad + std::string(" ") + std::to_string(ekran.height());
      // geometry is relative to the card's parent, so the buttons are mapped to that parent before
      // the two are compared.
      const QRect kart = o.bul("kurulumKarti")->geometry();
      int gorulen = 0;
      for (const char* dugme : {"baglan", "vazgec"}) {
        QWidget* d = o.bul(dugme);
        // Hidden buttons are passed over; gorulen makes a form that shows neither of them fail
        // instead of passing unchecked.
        if (!d->isVisibleTo(o.k.get())) continue;
        ++gorulen;
        // visibleRegion is cut by the ancestors, such as a scroll area, so it equals the whole
        // rectangle only when nothing is clipped.
        EXPECT_EQ(d->visibleRegion(), QRegion(d->rect())) << ad << " " << dugme;
        const QRect yer(d->mapTo(o.bul("kurulumKarti")->parentWidget(), QPoint()), d->size());
        EXPECT_TRUE(kart.contains(yer)) << ad << " " << dugme;
      }
      EXPECT_GE(gorulen, 1) << ad;
    }
  }
}

// What staff see at full screen: the rental form for a firm's machine.
TEST(Kurulum, KiralikFormuTamEkran) {
  Ortam o;
  o.kur(
      [](KurulumGirdileri& g) {
        g.elleEslesme = false;
        g.firmaKutusu = {QString("baskasinin"), "K7M2P9Q4", "Hız Kiralama", "", ""};
      },
      {1366, 768});
  // elleEslesme false removes the button, while "baskasinin" with an eight-character code brings
  // the picture.
  EXPECT_FALSE(o.gorunur("baglan"));
  EXPECT_TRUE(o.gorunur("firmaQr"));
  onizle(*o.k, "kurulum-kiralik");
}

}  // namespace
}  // namespace vek
