/*
 * Checks the time-is-up screen by driving a real widget and reading back its labels, buttons and
 * callbacks. A fixture builds a full set of inputs, creates the screen from them or redraws it
 * with new ones, and counts the actions the screen fires. Widgets are found by object name, so the
 * tests depend on those names. Cases cover the account summary, the one-time pay-at-desk notice, a
 * redraw from inside an action, and the extra-time and staff-call buttons with and without the
 * link.
 */
#include "app/screens/sure_doldu.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/tam_ekran.h"
#include "app/screens/kit/tema.h"
#include "tests/screens/onizleme.h"

#include <gtest/gtest.h>
#include <QTest>

#include <memory>

namespace vek {
namespace {

// The callbacks capture this, so a fixture must stay where it was created while its screen lives.
// The screen is the last member and is destroyed first, before the counters.
struct Ortam {
  int ekSure = 0, kasadaOde = 0, cagri = 0, yetkili = 0;
  std::unique_ptr<SureDoldu> ekran;

  // The defaults describe a linked computer seat: 5400 seconds played, 12750 in total with 4500 of
  // it orders, which leaves a time fee of 8250 (82,50 TL). The change runs last, so it can
  // override any field, callbacks included.
  SureDolduGirdileri girdiler(const std::function<void(SureDolduGirdileri&)>& degistir = {}) {
    SureDolduGirdileri g;
    g.masaAdi = QStringLiteral("PC 7");
    g.gecen = 5400;
    g.toplam = 12750;
    g.siparisTutari = 4500;
    g.bagli = true;
    g.onEkSure = [this] { ++ekSure; };
    g.onKasadaOde = [this] { ++kasadaOde; };
    g.onCagri = [this] { ++cagri; };
    g.onYetkili = [this] { ++yetkili; };
    if (degistir) degistir(g);
    return g;
  }
  // A second call replaces the screen, so widget pointers taken from the earlier one dangle and
  // must be looked up again.
  SureDoldu& kur(const std::function<void(SureDolduGirdileri&)>& degistir = {}) {
    ekran = std::make_unique<SureDoldu>(girdiler(degistir));
    ekran->resize(1366, 768);
    ekran->kabuk()->fazlariSabitle(0, 0);
    ekran->show();
    return *ekran;
  }
  // Changes do not add up between calls: each redraw starts from the defaults, so a field set last
  // time and not set again goes back, for example the link to true.
  void ayarla(const std::function<void(SureDolduGirdileri&)>& degistir) {
    ekran->girdileriAyarla(girdiler(degistir));
  }
  // A missing widget is recorded as a failure under its name and null is returned.
  template <typename T = QWidget>
  T* bul(const char* ad) {
    T* w = ekran->findChild<T*>(QString::fromLatin1(ad));
    EXPECT_TRUE(w) << ad;
    return w;
  }
  // Does its own lookup because a missing widget is a valid answer here, false, and not a test
  // failure. A widget hidden through a parent also counts as not visible.
  bool gorunur(const char* ad) {
    QWidget* w = ekran->findChild<QWidget*>(QString::fromLatin1(ad));
    return w && w->isVisibleTo(ekran.get());
  }
  QString metin(const char* ad) { return bul<Etiket>(ad)->metin(); }
  void tikla(const char* ad) { QTest::mouseClick(bul(ad), Qt::LeftButton); }
};

// The account: the time fee is the total less the orders, never clamped.
TEST(SureDoldu, HesapOzeti) {
  struct Durum {
    const char* ad;
    std::function<void(SureDolduGirdileri&)> degistir;
    const char* masa;
    const char* aciklama;
    const char* sureBaslik;
    const char* sure;
    const char* ucret;
    const char* siparis;
    const char* toplam;
  };
  // 5400 seconds read as 1 saat 30 dk. In the last row 1000 − 123456 = −122456, shown as -1.224,56
  // TL.
  const Durum durumlar[] = {
      {"computer",
       {},
       "PC 7",
       "Bilgisayar kilitlendi. Açık programlarınız kapanmadı, ek süre alırsanız kaldığınız yerden "
       "devam edersiniz.",
       "Oynanan süre",
       "1 saat 30 dk",
       "82,50 TL",
       "45 TL",
       "127,50 TL"},
      {"simulator, no name, nothing owed",
       [](SureDolduGirdileri& g) {
         // With the name empty, the heading falls back to the kind of seat, here "Simülatör".
         g.masaAdi.clear();
         g.bilgisayarMi = false;
         // One second short of a minute shows as 0 dk: only full minutes count.
         g.gecen = 59;
         g.toplam = 0;
         g.siparisTutari = 0;
       },
       "Simülatör",
       "Simülatör kilitlendi. Açık programlarınız kapanmadı, ek süre alırsanız kaldığınız yerden "
       "devam edersiniz.",
       "Sürüş süresi", "0 dk", "0 TL", "0 TL", "0 TL"},
      {"orders above the total",
       [](SureDolduGirdileri& g) {
         g.toplam = 1000;
         g.siparisTutari = 123456;
       },
       "PC 7", nullptr, "Oynanan süre", "1 saat 30 dk", "-1.224,56 TL", "1.234,56 TL", "10 TL"},
  };
  for (const Durum& d : durumlar) {
    Ortam o;
    o.kur(d.degistir);
    EXPECT_EQ(o.metin("sureDolduRozet"), QStringLiteral("Süreniz doldu")) << d.ad;
    EXPECT_EQ(o.metin("sureDolduMasaAdi"), QString::fromUtf8(d.masa)) << d.ad;
    // A row with a null description skips this check.
    if (d.aciklama) {
      EXPECT_EQ(o.metin("sureDolduAciklama"), QString::fromUtf8(d.aciklama)) << d.ad;
    }
    EXPECT_EQ(o.metin("hesapOzeti"), QStringLiteral("Hesap özeti")) << d.ad;
    EXPECT_EQ(o.metin("ozetSureBaslik"), QString::fromUtf8(d.sureBaslik)) << d.ad;
    EXPECT_EQ(o.metin("ozetSure"), QString::fromUtf8(d.sure)) << d.ad;
    EXPECT_EQ(o.metin("ozetUcretBaslik"), QStringLiteral("Süre ücreti")) << d.ad;
    EXPECT_EQ(o.metin("ozetUcret"), QString::fromUtf8(d.ucret)) << d.ad;
    EXPECT_EQ(o.metin("ozetSiparisBaslik"), QStringLiteral("Sipariş")) << d.ad;
    EXPECT_EQ(o.metin("ozetSiparis"), QString::fromUtf8(d.siparis)) << d.ad;
    EXPECT_EQ(o.metin("ozetToplamBaslik"), QStringLiteral("Toplam")) << d.ad;
    EXPECT_EQ(o.metin("ozetToplam"), QString::fromUtf8(d.toplam)) << d.ad;
  }
}

// "Hesabı kasada ödeyeceğim" goes out once per showing of the screen: redraws keep
// that it went, a new screen starts again.
TEST(SureDoldu, KasadaOdemeBirKez) {
  Ortam o;
  o.kur([](SureDolduGirdileri& g) { g.bagli = false; });
  auto* ode = o.bul<Dugme>("kasadaOde");
  EXPECT_EQ(ode->text(), QStringLiteral("Hesabı kasada ödeyeceğim"));
  EXPECT_FALSE(ode->isEnabled());
  o.tikla("kasadaOde");
  EXPECT_EQ(o.kasadaOde, 0);

  // The link is back and nothing was sent yet, so the button opens. The pointer taken before the
  // redraw is used on, so redraws must keep the same button object.
  o.ayarla({});
  EXPECT_TRUE(ode->isEnabled());
  EXPECT_EQ(ode->gorunum().cizgi, tema::kDinlenmeKoyu.cizgi);
  o.tikla("kasadaOde");
  EXPECT_EQ(o.kasadaOde, 1);
  EXPECT_TRUE(o.ekran->bildirildi());
  EXPECT_EQ(ode->text(), QStringLiteral("Kasaya bildirildi"));
  EXPECT_FALSE(ode->isEnabled());
  o.tikla("kasadaOde");
  EXPECT_EQ(o.kasadaOde, 1);
  test::onizle(*o.ekran, QStringLiteral("sure_doldu_bildirildi"));

  // Once sent, the link's return must not enable the button again, or the notice could go out
  // twice.
  for (const bool bagli : {false, true}) {
    o.ayarla([bagli](SureDolduGirdileri& g) { g.bagli = bagli; });
    EXPECT_EQ(ode->text(), QStringLiteral("Kasaya bildirildi"));
    EXPECT_FALSE(ode->isEnabled());
  }

  // The old button died with its screen, hence the new lookup below.
  o.kur();
  EXPECT_FALSE(o.ekran->bildirildi());
  EXPECT_TRUE(o.bul("kasadaOde")->isEnabled());
}

// The controller redraws inside the action (and may replace the screen later): the
// press still ends with the button done.
TEST(SureDoldu, KasadaOdemeEylemIcindeYenidenCizim) {
  Ortam o;
  o.kur();
  SureDoldu* ekran = o.ekran.get();
  // The handler redraws with default inputs, handing the screen a different onKasadaOde while the
  // current one is still running. Both handlers raise the same counter, so a second send would
  // show as 2.
  o.ayarla([&](SureDolduGirdileri& g) {
    g.onKasadaOde = [&] {
      ++o.kasadaOde;
      ekran->girdileriAyarla(o.girdiler({}));
    };
  });
  o.tikla("kasadaOde");
  EXPECT_EQ(o.kasadaOde, 1);
  EXPECT_FALSE(o.bul("kasadaOde")->isEnabled());
}

// Asking for extra time and withdrawing the request fire the same callback, so its counter goes
// from 1 to 2 across the two buttons.
TEST(SureDoldu, EkSureVeYetkili) {
  Ortam o;
  o.kur([](SureDolduGirdileri& g) { g.ekSureRed = true; });
  EXPECT_TRUE(o.gorunur("ekSureIste"));
  EXPECT_FALSE(o.gorunur("ekSureGeriAl"));
  EXPECT_TRUE(o.gorunur("ekSureRed"));
  EXPECT_EQ(o.metin("ekSureRed"),
            QStringLiteral("Kasa ek süre vermedi. Bilgi için kasaya başvurun."));
  EXPECT_EQ(o.bul<Etiket>("ekSureRed")->bicim().renk, tema::kKoyuHata);
  test::onizle(*o.ekran, QStringLiteral("sure_doldu_red"));
  o.tikla("ekSureIste");
  EXPECT_EQ(o.ekSure, 1);

  // Pending: the withdraw button in the selected look, enabled even offline; the
  // refusal hides.
  o.ayarla([](SureDolduGirdileri& g) {
    g.ekSureTalep = true;
    // The refusal stays set on purpose: a pending request has to win over it.
    g.ekSureRed = true;
    g.bagli = false;
    g.cagri = true;
    g.uyari = QStringLiteral("Kasa bağlantısı yok. Yeniden bağlanılıyor…");
  });
  EXPECT_FALSE(o.gorunur("ekSureIste"));
  EXPECT_FALSE(o.gorunur("ekSureRed"));
  auto* geriAl = o.bul<Dugme>("ekSureGeriAl");
  ASSERT_TRUE(o.gorunur("ekSureGeriAl"));
  EXPECT_EQ(geriAl->text(), QStringLiteral("Talebiniz kasada · geri al"));
  // Samples the painted button near its left edge at mid-height, so the fill is checked as drawn
  // and not just as configured.
  const QImage resim = geriAl->grab().toImage();
  EXPECT_EQ(resim.pixelColor(6, resim.height() / 2), tema::kSeciliKoyu.zemin);
  o.tikla("ekSureGeriAl");
  EXPECT_EQ(o.ekSure, 2);
  // Unlike the withdraw button, cancelling a staff call needs the link: the text shows the pending
  // call but the button is disabled.
  auto* cagir = o.bul<Dugme>("yetkiliCagir");
  EXPECT_EQ(cagir->text(), QStringLiteral("Yetkili geliyor · iptal"));
  EXPECT_EQ(cagir->gorunum().cizgi, tema::kTalepKoyu.cizgi);
  EXPECT_FALSE(cagir->isEnabled());
  EXPECT_FALSE(o.bul("kasadaOde")->isEnabled());
  EXPECT_TRUE(o.gorunur("uyariSeridi"));
  test::onizle(*o.ekran, QStringLiteral("sure_doldu_talep_bagsiz"));

  // With no request pending, the extra-time button does depend on the link.
  o.ayarla([](SureDolduGirdileri& g) { g.bagli = false; });
  EXPECT_FALSE(o.bul("ekSureIste")->isEnabled());
  o.ayarla({});
  EXPECT_EQ(cagir->text(), QStringLiteral("Yetkili çağır"));
  EXPECT_EQ(cagir->gorunum().cizgi, tema::kDinlenmeKoyu.cizgi);
  o.tikla("yetkiliCagir");
  EXPECT_EQ(o.cagri, 1);
  // The staff icon has its own callback, separate from the call button's.
  o.tikla("yetkiliSimgesi");
  EXPECT_EQ(o.yetkili, 1);
  test::onizle(*o.ekran, QStringLiteral("sure_doldu"));
}

}  // namespace
}  // namespace vek
