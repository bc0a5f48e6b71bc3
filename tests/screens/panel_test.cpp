/*
 * Checks the customer's session panel by its texts, visibility, geometry, painted pixels and the
 * actions it calls. The fixture builds a complete input record from fixed defaults, lets the test
 * change it, and hands it to a new panel (kur) or to the existing one (ayarla). Since ayarla
 * starts from the defaults again, a change lasts only until the next call, and ayarla({}) restores
 * the plain state. The actions do nothing but count themselves by name, which shows both that the
 * right one ran and that no other did.
 */
#include "app/screens/panel.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/ilerleme_cubugu.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/reklam_alani.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "tests/screens/onizleme.h"

#include <gtest/gtest.h>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace vek {
namespace {

// A panel with counting actions, shown at the size of a 1366 x 768 display.
struct Ortam {
  // A name enters the map only when its action first runs, so the map's size is the number of
  // different actions called. Declared before the panel so that it outlives the callbacks that
  // write to it.
  std::map<std::string, int> sayac;
  std::unique_ptr<Panel> panel;

  Eylem say(const char* ad) {
    // Keeps the pointer, not a copy of the text, so the name must outlive the action, as a string
    // literal does. The fixture must not move either, because this is captured.
    return [this, ad] { ++sayac[ad]; };
  }
  PanelGirdileri girdiler(const std::function<void(PanelGirdileri&)>& degistir = {}) {
    PanelGirdileri g;
    g.salon = QStringLiteral("Kuzey Salon");
    g.masaAdi = QStringLiteral("PC 7");
    g.sureli = true;
    g.kalan = 3600;
    g.gecen = 1200;
    g.toplam = 4500;
    g.bagli = true;
    g.onSiparis = say("siparis");
    g.onCagri = say("cagri");
    g.onMesaj = say("mesaj");
    g.onMola = say("mola");
    g.onKucult = say("kucult");
    g.onBasildi = say("basildi");
    g.onSurukle = say("surukle");
    // Runs last, so the test's values win over the defaults. An empty function tests false and
    // leaves the defaults as they are.
    if (degistir) degistir(g);
    return g;
  }
  Panel& kur(const std::function<void(PanelGirdileri&)>& degistir = {}) {
    panel = std::make_unique<Panel>(girdiler(degistir));
    panel->resize(tema::kPanelEn, 768 - tema::kPanelAltPay);
    panel->show();
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    return *panel;
  }
  void ayarla(const std::function<void(PanelGirdileri&)>& degistir) {
    // Sends a whole record: a flag or action set by an earlier call is gone unless this change
    // sets it again.
    panel->girdileriAyarla(girdiler(degistir));
  }
  template <typename T = QWidget>
  T* bul(const char* ad) {
    T* w = panel->findChild<T*>(QString::fromLatin1(ad));
    // A missing widget fails the test under its own name. gorunur below looks it up separately,
    // since there a missing widget is just a "no".
    EXPECT_TRUE(w) << ad;
    return w;
  }
  bool gorunur(const char* ad) {
    QWidget* w = panel->findChild<QWidget*>(QString::fromLatin1(ad));
    return w && w->isVisibleTo(panel.get());
  }
  QString metin(const char* ad) { return bul<Etiket>(ad)->metin(); }
  void tikla(const char* ad) { QTest::mouseClick(bul(ad), Qt::LeftButton); }
  int kac(const std::string& ad) const {
    // Uses find because operator[] would add a zero entry and upset the checks that compare the
    // whole map or its size.
    auto it = sayac.find(ad);
    return it == sayac.end() ? 0 : it->second;
  }
};

// Warning from 300 s (whatever the mini counter's threshold), progress value, clock.
TEST(Panel, UyariIlerlemeVeSaat) {
  struct Durum {
    const char* ad;
    std::function<void(PanelGirdileri&)> degistir;
    bool uyari;
    qreal oran;
    const char* baslik;
    const char* saat;
  };
  // The ratio is the remaining time over remaining plus elapsed: with the default 1200 s elapsed,
  // 300 s left gives 300 / 1500 = 0.2. The warning starts at exactly 300, so 301 must not show it.
  const Durum durumlar[] = {
      {"301 s left", [](PanelGirdileri& g) { g.kalan = 301; }, false, 301.0 / 1501, "Kalan süre",
       "00:05:01"},
      {"300 s left, mini threshold 120",
       [](PanelGirdileri& g) {
         g.kalan = 300;
         g.uyariSn = 120;
       },
       true, 300.0 / 1500, "Kalan süre", "00:05:00"},
      {"no remaining time", [](PanelGirdileri& g) { g.kalan.reset(); }, true, 0, "Kalan süre",
       "00:00:00"},
      {"nothing elapsed, nothing left",
       [](PanelGirdileri& g) {
         // Zero over zero has no ratio: the bar counts as full, yet the warning still applies
         // because no time is left.
         g.kalan = 0;
         g.gecen = 0;
       },
       true, 1, "Kalan süre", "00:00:00"},
      {"open session",
       [](PanelGirdileri& g) {
         // An open session ignores the 5 s of remaining time: no warning, a full bar, and a clock
         // that counts up. 3661 s is one hour, one minute and one second.
         g.sureli = false;
         g.kalan = 5;
         g.gecen = 3661;
       },
       false, 1, "Geçen süre", "01:01:01"},
  };
  Ortam o;
  // One panel goes through every row, so each update must also undo the colours and titles of the
  // row before.
  o.kur();
  for (const Durum& d : durumlar) {
    o.ayarla(d.degistir);
    // Builds the same record again for the static functions, so the calculation and the display
    // are checked on equal input.
    const PanelGirdileri g = o.girdiler(d.degistir);
    EXPECT_EQ(Panel::uyarida(g), d.uyari) << d.ad;
    EXPECT_NEAR(Panel::ilerlemeOrani(g), d.oran, 1e-9) << d.ad;
    EXPECT_EQ(o.metin("sureBaslik"), QString::fromUtf8(d.baslik)) << d.ad;
    EXPECT_EQ(o.metin("panelSaat"), QString::fromUtf8(d.saat)) << d.ad;
    EXPECT_EQ(o.bul<Etiket>("panelSaat")->bicim().renk,
              d.uyari ? tema::kIkazPanelSaati : tema::kYuzeyMetni)
        << d.ad;
    // The bar's fill shows at its left end (empty bars show the track).
    const QImage cubuk = o.bul("ilerleme")->grab().toImage();
    // The smallest ratio above zero in the table is about 0.2, so three pixels from the left lies
    // within the fill whenever there is one.
    const QColor sol = cubuk.pixelColor(3, cubuk.height() / 2);
    // An empty bar is tested first: with no remaining time the panel does warn, but there is no
    // fill to carry the warning colour.
    EXPECT_EQ(sol, d.oran == 0 ? tema::kIlerlemeIz : (d.uyari ? tema::kIkazKenar : tema::kAnaRenk))
        << d.ad;
  }
}

// What the customer sees of a control: the panel grabbed over its rectangle.
QImage gorunen(Panel& p, QWidget* w) { return p.grab(w->geometry()).toImage(); }
// Far enough in to miss the left border, and still before the caption.
QColor ortaSol(const QImage& r) { return r.pixelColor(6, r.height() / 2); }
// The middle of the top row, away from the corners.
QColor ustKenar(const QImage& r) { return r.pixelColor(r.width() / 2, 0); }
// Lets each channel differ by up to 23, since a thin border may be painted blended with what lies
// next to it.
bool yakin(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
         std::abs(a.blue() - b.blue()) < 24;
}

// Each request button: its caption and look follow the record, and it calls its own
// action (the message toggles decide in the controller).
TEST(Panel, IstekDugmeleri) {
  struct Durum {
    const char* dugme;
    std::function<void(PanelGirdileri&)> degistir;
    const char* yazi;
    QColor dolgu;  // at the left of the middle line (the panel is white under no fill)
    QColor kenar;  // the top border line; invalid = not checked
    const char* eylem;
  };
  // A default QColor is invalid, which switches off the border check for the rows that use it.
  const QColor yok;
  const Durum durumlar[] = {
      {"siparisVer", {}, "Sipariş ver", tema::kAnaRenk, yok, "siparis"},
      {"siparisVer", [](PanelGirdileri& g) { g.siparisBekliyor = 2; }, "Sipariş · 2",
       tema::kAnaRenk, yok, "siparis"},
      {"yetkiliCagir", {}, "Yetkili çağır", Qt::white, tema::kDinlenmeAcik.cizgi, "cagri"},
      {"yetkiliCagir", [](PanelGirdileri& g) { g.cagri = true; }, "Yetkili geliyor · iptal",
       tema::kTalepAcik.zemin, tema::kTalepAcik.cizgi, "cagri"},
      {"kasayaYaz", {}, "Kasaya yaz", Qt::white, tema::kDinlenmeAcik.cizgi, "mesaj"},
      {"kasayaYaz", [](PanelGirdileri& g) { g.okunmamis = 3; }, "Kasaya yaz · 3 yeni", Qt::white,
       tema::kAnaRenk, "mesaj"},
      {"molaIste", {}, "Mola iste", Qt::white, tema::kDinlenmeAcik.cizgi, "mola"},
      {"molaIste", [](PanelGirdileri& g) { g.molaTalep = true; }, "Mola istendi · iptal",
       tema::kTalepAcik.zemin, tema::kTalepAcik.cizgi, "mola"},
  };
  int i = 0;
  for (const Durum& d : durumlar) {
    // A new fixture for each row starts the counters empty, which the count of two actions below
    // depends on.
    Ortam o;
    o.kur(d.degistir);
    QAbstractButton* b = o.bul<QAbstractButton>(d.dugme);
    const std::string ad = std::string(d.dugme) + " / " + d.yazi;
    EXPECT_EQ(b->text(), QString::fromUtf8(d.yazi)) << ad;
    EXPECT_EQ(b->height(), 52) << ad;
    EXPECT_TRUE(b->isEnabled()) << ad;
    // Grabs the panel and not the button, so a button without a fill shows the panel's white
    // behind it. The rectangle is relative to the button's parent, so this works only for direct
    // children of the panel.
    const QImage resim = gorunen(*o.panel, b);
    EXPECT_EQ(ortaSol(resim), d.dolgu) << ad << ": " << ortaSol(resim).name().toStdString();
    if (d.kenar.isValid()) {
      EXPECT_TRUE(yakin(ustKenar(resim), d.kenar))
          << ad << ": " << ustKenar(resim).name().toStdString();
    }
    o.tikla(d.dugme);
    EXPECT_EQ(o.kac(d.eylem), 1) << ad;
    EXPECT_EQ(o.sayac.size(), 2u) << ad << ": one action and the press";
    // The running number gives each state its own picture, as several rows share a button.
    test::onizle(*o.panel, QStringLiteral("panel_dugme_%1").arg(i++));
  }
}

// Long captions of the half-width buttons shrink to fit rather than lose the count or
// "iptal" to the ellipsis; short ones keep their size.
TEST(Panel, UzunDugmeYazilariSigar) {
  Ortam o;
  o.kur([](PanelGirdileri& g) {
    g.cagri = true;
    g.okunmamis = 12;
    g.molaTalep = true;
  });
  for (const char* ad : {"yetkiliCagir", "kasayaYaz", "molaIste"}) {
    QWidget* b = o.bul(ad);
    // The size hint reflects the text size in use, so a hint that fits the width means the caption
    // has been made small enough.
    EXPECT_LE(b->sizeHint().width(), b->width()) << ad;
    EXPECT_LT(b->sizeHint().height(), 52) << ad;  // drawn smaller, still 52 high
    EXPECT_EQ(b->height(), 52) << ad;
  }
  // Back to short captions on the same panel: the reduced size must not stick.
  o.ayarla({});
  for (const char* ad : {"siparisVer", "yetkiliCagir", "kasayaYaz", "molaIste"})
    EXPECT_EQ(o.bul(ad)->sizeHint().height(), 52) << ad;
}

// Every caption is drawn whole, as painted (a fraction of a size that fit can round back
// up to a pixel size that does not): 0 to 99 unread messages and waiting orders, each
// request state, on the panel of a 1920 x 1080 and a 1366 x 768 display.
TEST(Panel, DugmeYazilariHerDurumdaTamCizilir) {
  for (const int ekranBoyu : {1080, 768}) {
    Ortam o;
    o.kur();
    // kur has already sized the panel for a 768 display; this sets the height under test.
    o.panel->resize(tema::kPanelEn, ekranBoyu - tema::kPanelAltPay);
    for (const bool talep : {false, true}) {
      // Goes through all 100 counts, since one more digit or a wider one may be what makes a
      // caption too long.
      for (int n = 0; n <= 99; ++n) {
        o.ayarla([&](PanelGirdileri& g) {
          g.cagri = talep;
          g.molaTalep = talep;
          g.okunmamis = n;
          g.siparisBekliyor = n;
          // An empty action is enough to bring up the games button, so its caption is checked too.
          g.onOyunlar = [] {};
        });
        for (Dugme* d : o.panel->findChildren<Dugme*>()) {
          // Hidden buttons are left out; only what the customer can see has to be whole.
          if (!d->isVisibleTo(o.panel.get())) continue;
          // The text as painted must equal the full text, so any shortening with an ellipsis shows
          // up as a difference.
          EXPECT_EQ(d->gosterilenYazi(), d->text())
              << ekranBoyu << " " << d->objectName().toStdString() << " " << n;
        }
      }
    }
  }
}

// At every height from the shortest display up, with every part that can appear at
// once, online and offline: no two parts of the column overlap and all lie inside it
// (the amount boxes hold their texts). The clock and the actions always show; what gives
// way does so in order: the promotion area, the footer, then the announcement.
TEST(Panel, KisaEkrandaParcalarUstUsteBinmez) {
  const QString uzunDuyuru = QStringLiteral(
      "Bu hafta sonu büyük turnuva var! Kayıt için kasaya uğrayın; ilk otuz oyuncuya içecek "
      "bizden. Ayrıntılar salonun duvarındaki afişte ve kasadaki ekranda yazıyor.");
  struct Icerik {
    const char* ad;
    std::function<void(PanelGirdileri&)> degistir;
  };
  const Icerik icerikler[] = {
      {"yalın", {}},
      {"hepsi",
       [&](PanelGirdileri& g) {
         g.duyuru = uzunDuyuru;
         g.izleniyor = true;
         g.molaRed = true;
         g.bakiye = 5000;
         g.uye = QStringLiteral("Demo Üye");
         g.onOyunlar = [] {};
       }},
      {"çevrimdışı",
       [&](PanelGirdileri& g) {
         // The offline text takes the place of the request buttons, so this column has different
         // parts to fit from the one above.
         g.bagli = false;
         g.duyuru = uzunDuyuru;
         g.izleniyor = true;
         g.onOyunlar = [] {};
       }},
  };
  // The amount texts are siblings of their boxes and lie on top of them, so these pairs overlap by
  // design.
  const std::set<std::pair<std::string, std::string>> icIce = {{"tutarKutusu", "tutarBaslik"},
                                                               {"tutarKutusu", "tutar"},
                                                               {"bakiyeKutusu", "bakiyeBaslik"},
                                                               {"bakiyeKutusu", "bakiye"}};
  // The heights must rise: each step compares the announcement with the one at the height before.
  const int boylar[] = {Panel::kEnKucukYukseklik, 600, 640, 700, 736, 800, 900, 1048};
  for (const Icerik& c : icerikler) {
    Ortam o;
    o.kur(c.degistir);
    // Starts again at zero for each content, as heights from another content say nothing about
    // this one.
    int oncekiDuyuru = 0;
    for (const int boy : boylar) {
      SCOPED_TRACE(std::string(c.ad) + " " + std::to_string(boy));
      o.panel->resize(tema::kPanelEn, boy);
      std::vector<QWidget*> parcalar;
      // Only direct children share the panel's coordinates; anything deeper would overlap its own
      // parent anyway.
      for (QWidget* w : o.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(o.panel.get()) && !w->geometry().isEmpty()) parcalar.push_back(w);
      for (std::size_t i = 0; i < parcalar.size(); ++i) {
        const QRect a = parcalar[i]->geometry();
        const std::string an = parcalar[i]->objectName().toStdString();
        EXPECT_TRUE(o.panel->rect().contains(a)) << an;
        // Starting at i + 1 compares each pair once. The names may therefore come in either order,
        // which is why the exception is looked up both ways.
        for (std::size_t j = i + 1; j < parcalar.size(); ++j) {
          const std::string bn = parcalar[j]->objectName().toStdString();
          if (icIce.count({an, bn}) || icIce.count({bn, an})) continue;
          EXPECT_FALSE(a.intersects(parcalar[j]->geometry())) << an << " / " << bn;
        }
      }
      const PanelGirdileri g = o.girdiler(c.degistir);
      EXPECT_TRUE(o.gorunur("panelSaat"));
      EXPECT_EQ(o.gorunur("siparisVer"), g.bagli);
      EXPECT_EQ(o.gorunur("molaIste"), g.bagli);
      EXPECT_EQ(o.gorunur("cevrimdisi"), !g.bagli);
      EXPECT_EQ(o.gorunur("izleniyor"), g.izleniyor);
      EXPECT_EQ(o.gorunur("molaRed"), g.bagli && g.molaRed);
      // The games entry depends on its action alone, not on the connection.
      EXPECT_EQ(o.gorunur("oyunlar"), static_cast<bool>(g.onOyunlar));
      // Taller never shows less: the announcement grows back, the footer and the
      // promotion area come back once it is whole.
      const int duyuru = o.gorunur("panelDuyuru") ? o.bul("panelDuyuru")->height() : 0;
      EXPECT_GE(duyuru, oncekiDuyuru);
      oncekiDuyuru = duyuru;
      // The footer gives way before the announcement, so a visible footer means that an
      // announcement, if there is one, must be visible as well.
      if (o.gorunur("panelAltYazi") && !g.duyuru.isEmpty()) {
        EXPECT_TRUE(o.gorunur("panelDuyuru"));
      }
    }
    // The panel is now at its last and greatest height, where even the fullest content leaves room
    // for the footer and the promotion area.
    EXPECT_TRUE(o.gorunur("panelAltYazi"));
    EXPECT_TRUE(o.gorunur("reklamAlani"));
  }
}

TEST(Panel, MolaRedSatiri) {
  Ortam o;
  o.kur([](PanelGirdileri& g) { g.molaRed = true; });
  EXPECT_TRUE(o.gorunur("molaRed"));
  EXPECT_EQ(o.metin("molaRed"), QStringLiteral("Kasa molayı şu an onaylamadı."));
  // QRect::bottom() is the last row inside the rectangle, so a greater y means that the line
  // starts wholly below the button.
  EXPECT_GT(o.bul("molaRed")->y(), o.bul("molaIste")->geometry().bottom());
  // A new request outranks the old refusal: with both flags set, the refusal line is hidden.
  o.ayarla([](PanelGirdileri& g) {
    g.molaRed = true;
    g.molaTalep = true;
  });
  EXPECT_FALSE(o.gorunur("molaRed"));
  o.ayarla({});
  EXPECT_FALSE(o.gorunur("molaRed"));
}

// Offline: the strip, no request buttons, the text naming the seat kind; the clock
// keeps showing.
TEST(Panel, BaglantiYok) {
  for (const bool bilgisayar : {true, false}) {
    Ortam o;
    o.kur([bilgisayar](PanelGirdileri& g) {
      g.bagli = false;
      // Set on purpose, to show that being offline hides the refusal line even when there is one.
      g.molaRed = true;
      g.bilgisayarMi = bilgisayar;
    });
    EXPECT_TRUE(o.gorunur("baglantiKoptu"));
    EXPECT_EQ(o.metin("baglantiKoptu"),
              QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…"));
    for (const char* ad : {"siparisVer", "yetkiliCagir", "kasayaYaz", "molaIste", "molaRed"})
      EXPECT_FALSE(o.gorunur(ad)) << ad;
    EXPECT_TRUE(o.gorunur("cevrimdisi"));
    EXPECT_EQ(o.bul<MetinBlogu>("cevrimdisi")->metin(),
              bilgisayar ? QStringLiteral("Süreniz bu bilgisayarda saymaya devam ediyor. Sipariş "
                                          "ve çağrı, bağlantı gelince açılır.")
                         : QStringLiteral("Süreniz bu simülatörde saymaya devam ediyor. Sipariş "
                                          "ve çağrı, bağlantı gelince açılır."));
    EXPECT_TRUE(o.gorunur("panelSaat"));
    // The strip takes its place at the top and moves the clock's title down, rather than covering
    // it.
    EXPECT_GT(o.bul("sureBaslik")->y(), o.bul("baglantiKoptu")->geometry().bottom());
    test::onizle(*o.panel, bilgisayar ? QStringLiteral("panel_bagsiz")
                                      : QStringLiteral("panel_bagsiz_simulator"));
  }
  // Losing and regaining the connection on one panel: the strip and the text must go, and the
  // buttons must come back.
  Ortam o;
  o.kur([](PanelGirdileri& g) { g.bagli = false; });
  o.ayarla({});
  EXPECT_FALSE(o.gorunur("baglantiKoptu"));
  EXPECT_FALSE(o.gorunur("cevrimdisi"));
  EXPECT_TRUE(o.gorunur("siparisVer"));
}

// The games entry exists only while the cashier lists games; it is one more
// outlined button of the panel, a full-width row under the request buttons.
TEST(Panel, OyunlarDugmesi) {
  Ortam o;
  o.kur();
  // The defaults set no games action, and without one the entry is hidden rather than disabled.
  EXPECT_FALSE(o.gorunur("oyunlar"));
  o.ayarla([&](PanelGirdileri& g) { g.onOyunlar = o.say("oyunlar"); });
  ASSERT_TRUE(o.gorunur("oyunlar"));
  auto* oyunlar = o.bul<Dugme>("oyunlar");
  EXPECT_EQ(oyunlar->text(), QStringLiteral("Oyunlar"));
  EXPECT_EQ(oyunlar->gorunum().cizgi, tema::kDinlenmeAcik.cizgi);
  const QRect siparis = o.bul("siparisVer")->geometry();
  const QRect mola = o.bul("molaIste")->geometry();
  // QRect edges are inclusive, hence the two + 1: bottom() + 1 is the first free row, followed by
  // a gap of 8, and a left of 10 with a right of 109 is 100 pixels wide.
  EXPECT_EQ(oyunlar->geometry(),
            QRect(siparis.left(), mola.bottom() + 1 + 8, mola.right() - siparis.left() + 1, 52));
  o.tikla("oyunlar");
  EXPECT_EQ(o.kac("oyunlar"), 1);
  test::onizle(*o.panel, QStringLiteral("panel_oyunlar"));

  // Games start without the cashier: the entry stays offline.
  o.ayarla([&](PanelGirdileri& g) {
    g.onOyunlar = o.say("oyunlar");
    g.bagli = false;
  });
  EXPECT_TRUE(o.gorunur("oyunlar"));
  EXPECT_GT(o.bul("oyunlar")->y(), o.bul("cevrimdisi")->geometry().bottom());
  // Without the action the entry disappears again, also after it has been shown.
  o.ayarla({});
  EXPECT_FALSE(o.gorunur("oyunlar"));
}

TEST(Panel, BaslikTutarlarVeDuyuru) {
  Ortam o;
  // Amounts are whole numbers in hundredths of a lira: 123450 is shown as 1.234,50 TL.
  o.kur([](PanelGirdileri& g) { g.toplam = 123450; });
  EXPECT_EQ(o.metin("panelMasaAdi"), QStringLiteral("PC 7"));
  EXPECT_EQ(o.metin("panelUye"), QStringLiteral("Misafir"));
  EXPECT_EQ(o.metin("tutar"), QStringLiteral("1.234,50 TL"));
  EXPECT_FALSE(o.gorunur("bakiyeKutusu"));
  // With no balance, the amount box has the row to itself: the panel's width less 36 for the
  // margins.
  EXPECT_EQ(o.bul("tutarKutusu")->width(), o.panel->width() - 36);
  EXPECT_FALSE(o.gorunur("panelDuyuru"));
  EXPECT_FALSE(o.gorunur("izleniyor"));
  auto* kucult = o.bul<SimgeDugmesi>("kucult");
  EXPECT_EQ(kucult->toolTip(), QStringLiteral("Küçült"));
  EXPECT_EQ(kucult->tur(), SimgeDugmesi::Tur::Yukari);
  EXPECT_GE(kucult->width(), 44);

  o.ayarla([](PanelGirdileri& g) {
    g.uye = QStringLiteral("Ayşe");
    // A balance of zero is still a balance: the box appears and shows "0 TL", unlike the unset
    // value above.
    g.bakiye = 0;
    g.duyuru = QStringLiteral("Bu akşam 21:00'de turnuva var.");
    g.izleniyor = true;
  });
  EXPECT_EQ(o.metin("panelUye"), QStringLiteral("Ayşe · üye"));
  ASSERT_TRUE(o.gorunur("bakiyeKutusu"));
  EXPECT_EQ(o.metin("bakiye"), QStringLiteral("0 TL"));
  EXPECT_EQ(o.metin("bakiyeBaslik"), QStringLiteral("Bakiye"));
  const QRect tutar = o.bul("tutarKutusu")->geometry();
  const QRect bakiye = o.bul("bakiyeKutusu")->geometry();
  EXPECT_EQ(tutar.width(), bakiye.width());
  // Counts the free pixels between the boxes: a right edge at 99 and a left edge at 108 leave 8.
  EXPECT_EQ(bakiye.left() - tutar.right() - 1, 8);
  EXPECT_TRUE(o.gorunur("panelDuyuru"));
  EXPECT_EQ(o.metin("izleniyor"), QStringLiteral("Ekranınız şu an kasadan görüntüleniyor."));
  // Top to bottom: amounts, announcement, watched line, buttons; promotions, footer.
  const int sira[] = {o.bul("tutarKutusu")->y(), o.bul("panelDuyuru")->y(),
                      o.bul("izleniyor")->y(),   o.bul("siparisVer")->y(),
                      o.bul("reklamAlani")->y(), o.bul("panelAltYazi")->y()};
  // is_sorted also accepts equal values, so this checks the order of the parts and not the gaps
  // between them.
  EXPECT_TRUE(std::is_sorted(std::begin(sira), std::end(sira)));
  EXPECT_TRUE(o.gorunur("reklamAlani"));
  EXPECT_EQ(o.bul("reklamAlani")->height(), 120);
  EXPECT_EQ(o.metin("panelAltYazi"), QStringLiteral("Panel birazdan kendiliğinden küçülür."));
  // The announcement appears a second time, as the text of the promotion area.
  EXPECT_EQ(o.bul<ReklamAlani>("reklamAlani")->gosterilen().metin,
            QStringLiteral("Bu akşam 21:00'de turnuva var."));
  test::onizle(*o.panel, QStringLiteral("panel_dolu"));

  // Fills every part with long values to make a picture for a person to look at; nothing is
  // checked after it.
  o.ayarla([&](PanelGirdileri& g) {
    g.masaAdi = QStringLiteral("Simülatör kokpiti numara 12 pencere tarafı");
    g.uye = QStringLiteral("Ayşe");
    g.kalan = 120;
    g.bakiye = 250075;
    g.cagri = true;
    g.molaTalep = true;
    g.okunmamis = 12;
    g.siparisBekliyor = 3;
    g.duyuru = QStringLiteral(
        "Bu akşam 21:00'de salonumuzda büyük yarış turnuvası var; kayıtlar kasada. Katılım "
        "ücretsiz, ilk üçe hediye süre. Herkesi bekleriz, iyi eğlenceler dileriz!");
    g.onOyunlar = o.say("oyunlar");
    g.izleniyor = true;
  });
  test::onizle(*o.panel, QStringLiteral("panel_uyari_her_sey"));
}

// Any press anywhere on the panel counts as activity, once, and still does what it
// does there (the button's action, the header's drag).
TEST(Panel, HerBasmaEtkinliktir) {
  Ortam o;
  o.kur([&](PanelGirdileri& g) { g.onOyunlar = o.say("oyunlar"); });
  struct Durum {
    const char* ad;
    // A null QPoint is (0, 0), so a row cannot ask for the top left corner itself.
    QPoint yer;  // inside the widget; null = its centre
    const char* eylem;
  };
  const Durum durumlar[] = {
      {"siparisVer", {}, "siparis"},       {"oyunlar", {}, "oyunlar"},
      {"panelSaat", {}, nullptr},          {"reklamAlani", {}, nullptr},
      {"panelMasaAdi", {4, 8}, "surukle"}, {"panelBaslik", {6, 6}, "surukle"},
      {"panelUye", {4, 6}, "surukle"},     {"kucult", {}, "kucult"},
      {"panel", {2, 700}, nullptr},
  };
  for (const Durum& d : durumlar) {
    // findChild searches only below the panel, so the panel itself has to be picked by hand.
    QWidget* w = d.ad == std::string("panel") ? o.panel.get() : o.bul(d.ad);
    ASSERT_TRUE(w) << d.ad;
    // Copies all counters and raises only the expected ones; comparing the whole map then catches
    // a stray action or a press counted twice. The counts grow from row to row.
    std::map<std::string, int> beklenen = o.sayac;
    ++beklenen["basildi"];
    if (d.eylem) ++beklenen[d.eylem];
    QTest::mouseClick(w, Qt::LeftButton, {}, d.yer.isNull() ? w->rect().center() : d.yer);
    EXPECT_EQ(o.sayac, beklenen) << d.ad;
  }
  // A disabled button still counts.
  o.ayarla([](PanelGirdileri& g) { g.onMola = nullptr; });
  EXPECT_FALSE(o.bul("molaIste")->isEnabled());
  // The rows above have already counted presses, so only the difference matters.
  const int basildi = o.kac("basildi");
  o.tikla("molaIste");
  EXPECT_EQ(o.kac("basildi"), basildi + 1);
  EXPECT_EQ(o.kac("mola"), 0);
}

}  // namespace
}  // namespace vek
