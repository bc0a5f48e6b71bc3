/*
 * Checks the paused-session screen by feeding it whole input sets and reading back its child
 * widgets by object name. Ortam owns the screen and counts its callbacks; each test builds the
 * screen with kur, may replace the inputs with ayarla, then compares visibility, texts and clicks.
 * The first test covers the resume request in its different states, the second the remaining time,
 * the desk name and the staff icon.
 */
#include "app/screens/duraklatildi.h"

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

// The callbacks capture this, so an Ortam must stay where it is while its screen lives.
struct Ortam {
  int devam = 0, yetkili = 0;
  std::unique_ptr<Duraklatildi> ekran;

  // Starts from the same defaults on every call and then applies the change, so changes from
  // earlier calls never add up.
  DuraklatildiGirdileri girdiler(const std::function<void(DuraklatildiGirdileri&)>& degistir = {}) {
    DuraklatildiGirdileri g;
    g.masaAdi = QStringLiteral("PC 7");
    g.kalan = 3661;
    g.bagli = true;
    g.onDevam = [this] { ++devam; };
    g.onYetkili = [this] { ++yetkili; };
    if (degistir) degistir(g);
    return g;
  }
  Duraklatildi& kur(const std::function<void(DuraklatildiGirdileri&)>& degistir = {}) {
    ekran = std::make_unique<Duraklatildi>(girdiler(degistir));
    ekran->resize(1366, 768);
    ekran->kabuk()->fazlariSabitle(0, 0);
    ekran->show();
    return *ekran;
  }
  void ayarla(const std::function<void(DuraklatildiGirdileri&)>& degistir) {
    ekran->girdileriAyarla(girdiler(degistir));
  }
  QWidget* bul(const char* ad) { return ekran->findChild<QWidget*>(QString::fromLatin1(ad)); }
  // False both for a missing child and for a hidden one; isVisibleTo looks at visibility relative
  // to the screen.
  bool gorunur(const char* ad) {
    QWidget* w = bul(ad);
    return w && w->isVisibleTo(ekran.get());
  }
  // No check on the name or type: the child must exist and be an Etiket.
  QString metin(const char* ad) { return static_cast<Etiket*>(bul(ad))->metin(); }
};

// The resume toggle: ask (online only), or withdraw a pending request (always);
// the refusal shows only while nothing is pending.
TEST(Duraklatildi, DevamTalebi) {
  struct Durum {
    const char* ad;
    std::function<void(DuraklatildiGirdileri&)> degistir;
    const char* dugme;  // the visible control
    bool etkin;
    bool red;
  };
  const Durum durumlar[] = {
      {"online", {}, "devamEt", true, false},
      {"offline", [](DuraklatildiGirdileri& g) { g.bagli = false; }, "devamEt", false, false},
      {"refused", [](DuraklatildiGirdileri& g) { g.devamRed = true; }, "devamEt", true, true},
      {"pending, refused before",
       [](DuraklatildiGirdileri& g) {
         g.devamTalep = true;
         g.devamRed = true;
       },
       "talebiGeriAl", true, false},
      {"pending offline",
       [](DuraklatildiGirdileri& g) {
         g.devamTalep = true;
         g.bagli = false;
       },
       "talebiGeriAl", true, false},
  };
  int i = 0;
  for (const Durum& d : durumlar) {
    Ortam o;
    o.kur(d.degistir);
    // Going through std::string compares the characters; two const char pointers would compare
    // addresses.
    const bool talep = d.dugme == std::string("talebiGeriAl");
    EXPECT_TRUE(o.gorunur(d.dugme)) << d.ad;
    EXPECT_EQ(o.gorunur("devamEt"), !talep) << d.ad;
    EXPECT_EQ(o.gorunur("talebiGeriAl"), talep) << d.ad;
    EXPECT_EQ(o.gorunur("devamTalebi"), talep) << d.ad;
    EXPECT_EQ(o.gorunur("devamRed"), d.red) << d.ad;
    EXPECT_EQ(o.bul(d.dugme)->isEnabled(), d.etkin) << d.ad;
    QTest::mouseClick(o.bul(d.dugme), Qt::LeftButton);
    // Asking and withdrawing both report through onDevam, so one counter serves both buttons. A
    // disabled button ignores the click and leaves it at 0.
    EXPECT_EQ(o.devam, d.etkin ? 1 : 0) << d.ad;
    test::onizle(*o.ekran, QStringLiteral("duraklatildi_%1").arg(i++));
  }

  Ortam o;
  o.kur([](DuraklatildiGirdileri& g) {
    g.devamTalep = true;
    g.devamRed = true;
  });
  EXPECT_EQ(o.metin("devamTalebi"),
            QStringLiteral("Talebiniz kasada. Görevli onaylayınca süreniz devam edecek."));
  EXPECT_EQ(static_cast<QAbstractButton*>(o.bul("talebiGeriAl"))->text(),
            QStringLiteral("Talebi geri al"));
  // The inputs are rebuilt from defaults, so devamTalep is false again here and the refusal can
  // show.
  o.ayarla([](DuraklatildiGirdileri& g) { g.devamRed = true; });
  EXPECT_EQ(o.metin("devamRed"),
            QStringLiteral("Kasa şu an devam ettirmedi. Bilgi için kasaya başvurun."));
  EXPECT_EQ(static_cast<QAbstractButton*>(o.bul("devamEt"))->text(),
            QStringLiteral("Devam etmek istiyorum"));
}

TEST(Duraklatildi, KalanSureVeMasaAdi) {
  Ortam o;
  o.kur();
  EXPECT_EQ(o.metin("duraklatildiRozet"), QStringLiteral("Süre duraklatıldı"));
  EXPECT_EQ(o.metin("duraklatildiMasaAdi"), QStringLiteral("PC 7"));
  ASSERT_TRUE(o.gorunur("kalanSure"));
  // 3661 seconds is 1 hour, 1 minute and 1 second. The sentence is split over two labels, so their
  // texts are joined before comparing.
  EXPECT_EQ(o.metin("kalanOnYazi") + o.metin("kalanSure"),
            QStringLiteral("Kalan süreniz korunuyor: 01:01:01"));
  // QRect::right() is the last column inside the rectangle, so adding 1 gives the column where the
  // time must start, with no gap or overlap.
  EXPECT_EQ(o.bul("kalanOnYazi")->geometry().right() + 1, o.bul("kalanSure")->x());

  // With no remaining time both of its labels hide, and an empty desk name with bilgisayarMi false
  // falls back to a generic title.
  o.ayarla([](DuraklatildiGirdileri& g) {
    g.kalan.reset();
    g.masaAdi.clear();
    g.bilgisayarMi = false;
    g.uyari = QStringLiteral("Kasa bağlantısı yok. Yeniden bağlanılıyor…");
  });
  EXPECT_FALSE(o.gorunur("kalanSure"));
  EXPECT_FALSE(o.gorunur("kalanOnYazi"));
  EXPECT_EQ(o.metin("duraklatildiMasaAdi"), QStringLiteral("Simülatör"));
  EXPECT_TRUE(o.gorunur("uyariSeridi"));
  QTest::mouseClick(o.bul("yetkiliSimgesi"), Qt::LeftButton);
  EXPECT_EQ(o.yetkili, 1);
  test::onizle(*o.ekran, QStringLiteral("duraklatildi_kalansiz"));
}

}  // namespace
}  // namespace vek
