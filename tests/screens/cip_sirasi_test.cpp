#include "app/screens/kit/cip_sirasi.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/screens/kit/cip.h"
#include "app/screens/kit/tema.h"
#include "app/screens/oyunlar.h"
#include "app/screens/siparis.h"
#include "tests/destek/etkin_pencere.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace vek {
namespace {

const QStringList kAdlar = {"Sıcak içecekler", "Soğuk içecekler", "Atıştırmalık", "Tost",
                            "Tatlı",           "Hamburger",       "Pizza",        "Kampanya"};

// A row of eight categories 400 wide (about a third of them fit), the first chosen.
struct Sira {
  QWidget ebeveyn;
  CipSirasi* sira;
  QStringList secilen;

  explicit Sira(int en = 400, QStringList adlar = kAdlar) {
    ebeveyn.resize(en, 56);
    sira = new CipSirasi(16, &ebeveyn);
    sira->setGeometry(0, 0, en, 56);
    sira->ayarla(adlar, adlar.front(), [this](const QString& k) { secilen << k; });
    ebeveyn.show();
    test::etkinlestir(&ebeveyn);
  }
  QScrollBar* cubuk() const { return sira->horizontalScrollBar(); }
  Cip* cip(int i) const { return sira->findChild<Cip*>(QStringLiteral("kategori:") + kAdlar[i]); }
  bool gorunur(const char* ad) const {
    QWidget* w = sira->findChild<QWidget*>(QString::fromLatin1(ad));
    return w && w->isVisibleTo(&ebeveyn);
  }
  QRect alan(QWidget* c) const { return {c->mapTo(sira, QPoint(0, 0)), c->size()}; }
  // Whole, and not under an arrow that shows.
  bool acikta(QWidget* c) const {
    const QRect r = alan(c);
    const int sol = gorunur("kategoriSol") ? CipSirasi::kKenar : 0;
    const int sag = sira->width() - (gorunur("kategoriSag") ? CipSirasi::kKenar : 0);
    return r.left() >= sol && r.right() < sag;
  }
};

// A drag moves the row by as much as the pointer moved, from a chip or from between
// chips, by mouse or by a finger; it chooses nothing and leaves no chip pressed. A
// press that barely moves is a click and chooses its chip.
TEST(CipSirasi, SuruklemeKaydirirSecmez) {
  struct Durum {
    const char* ad;
    bool dokunma;
    bool cipUstunde;
  };
  for (const Durum d : {Durum{"fare, çip", false, true}, Durum{"fare, çipler arası", false, false},
                        Durum{"dokunma, çip", true, true}}) {
    SCOPED_TRACE(d.ad);
    Sira s;
    ASSERT_GT(s.cubuk()->maximum(), 200);
    const QRect c = s.alan(s.cip(1));
    const QPoint bas(c.center().x(), d.cipUstunde ? c.center().y() : 3);
    const QPoint son = bas - QPoint(200, 0);
    if (d.dokunma) {
      const std::unique_ptr<QPointingDevice> aygit(QTest::createTouchDevice());
      QPointingDevice* parmak = aygit.get();
      QTest::touchEvent(&s.ebeveyn, parmak).press(0, s.sira->mapTo(&s.ebeveyn, bas));
      for (int x = 10; x <= 200; x += 10)
        QTest::touchEvent(&s.ebeveyn, parmak)
            .move(0, s.sira->mapTo(&s.ebeveyn, bas - QPoint(x, 0)));
      QTest::touchEvent(&s.ebeveyn, parmak).release(0, s.sira->mapTo(&s.ebeveyn, son));
    } else {
      // Through the window, as the pointer does: the row moves under a pointer that
      // stays where the hand puts it.
      EXPECT_EQ(s.ebeveyn.childAt(s.sira->mapTo(&s.ebeveyn, bas)) == s.cip(1), d.cipUstunde);
      QWindow* w = s.ebeveyn.windowHandle();
      QTest::mousePress(w, Qt::LeftButton, {}, s.sira->mapTo(&s.ebeveyn, bas));
      for (int x = 10; x <= 200; x += 10)
        QTest::mouseMove(w, s.sira->mapTo(&s.ebeveyn, bas - QPoint(x, 0)));
      QTest::mouseRelease(w, Qt::LeftButton, {}, s.sira->mapTo(&s.ebeveyn, son));
    }
    EXPECT_EQ(s.cubuk()->value(), 200);
    EXPECT_TRUE(s.secilen.isEmpty());
    for (int i = 0; i < kAdlar.size(); ++i) EXPECT_FALSE(s.cip(i)->isDown()) << i;

    // A click after it still chooses.
    QTest::mouseClick(s.cip(3), Qt::LeftButton);
    EXPECT_EQ(s.secilen, QStringList{kAdlar[3]});
  }
}

// An arrow and its fade show at an end only while there is more that way; an arrow
// moves the row a page, and at the last page it goes.
TEST(CipSirasi, OklarYalnizcaDahaFazlasiVarken) {
  {
    Sira genis(1400);
    EXPECT_EQ(genis.cubuk()->maximum(), 0);
    EXPECT_FALSE(genis.gorunur("kategoriSol"));
    EXPECT_FALSE(genis.gorunur("kategoriSag"));
  }
  Sira s;
  const int enFazla = s.cubuk()->maximum();
  struct Durum {
    int deger;
    bool sol, sag;
  };
  for (const Durum d :
       {Durum{0, false, true}, Durum{enFazla / 2, true, true}, Durum{enFazla, true, false}}) {
    s.cubuk()->setValue(d.deger);
    EXPECT_EQ(s.gorunur("kategoriSol"), d.sol) << d.deger;
    EXPECT_EQ(s.gorunur("kategoriSag"), d.sag) << d.deger;
  }
  s.cubuk()->setValue(0);
  int sayfa = 0;
  while (s.gorunur("kategoriSag") && sayfa < 20) {
    const int once = s.cubuk()->value();
    QTest::mouseClick(s.sira->findChild<QWidget*>(QStringLiteral("kategoriSag")), Qt::LeftButton);
    EXPECT_GT(s.cubuk()->value(), once);
    ++sayfa;
  }
  EXPECT_GE(sayfa, 2);
  EXPECT_EQ(s.cubuk()->value(), enFazla);
  EXPECT_TRUE(s.acikta(s.cip(7)));
  QTest::mouseClick(s.sira->findChild<QWidget*>(QStringLiteral("kategoriSol")), Qt::LeftButton);
  EXPECT_LT(s.cubuk()->value(), enFazla);
  EXPECT_TRUE(s.secilen.isEmpty());
}

// A chip clicked where it shows from under a fade, or reached by Tab, comes fully into
// view, clear of the arrows.
TEST(CipSirasi, SecilenVeOdaklananCipAcikta) {
  for (int i = 1; i < kAdlar.size(); ++i) {
    SCOPED_TRACE(kAdlar[i].toStdString());
    Sira s;
    // Scroll so that chip i is cut by the right end, then click its visible part.
    const int sag = s.sira->width();
    s.cubuk()->setValue(
        std::clamp(s.cip(i)->x() + s.cip(i)->width() / 2 - sag, 0, s.cubuk()->maximum()));
    QRect r = s.alan(s.cip(i));
    if (r.left() < sag - tema::kSimgeDugmeKenari - 4) {
      QTest::mouseClick(s.cip(i), Qt::LeftButton, {}, QPoint(4, r.height() / 2));
      EXPECT_EQ(s.secilen, QStringList{kAdlar[i]});
      EXPECT_TRUE(s.acikta(s.cip(i))) << s.alan(s.cip(i)).left() << " " << s.alan(s.cip(i)).right();
    }
    // From the far end, by Tab.
    s.cubuk()->setValue(i < 4 ? s.cubuk()->maximum() : 0);
    s.cip(i)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(s.acikta(s.cip(i))) << s.alan(s.cip(i)).left() << " " << s.alan(s.cip(i)).right();
  }
}

// Both list screens at their window size (olculer::kListeBoyutu) with eight categories:
// the row says that more follow, and the last one can be reached by a drag and chosen.
TEST(CipSirasi, ListeEkranlarindaSonKategoriyeUlasilir) {
  std::vector<Json> urunler, oyunlar;
  for (int i = 0; i < kAdlar.size(); ++i) {
    const std::string k = kAdlar[i].toStdString();
    urunler.push_back(
        {{"id", i}, {"ad", "Ürün " + std::to_string(i)}, {"fiyat", 100}, {"kategori", k}});
    oyunlar.push_back({{"id", i}, {"ad", "Oyun " + std::to_string(i)}, {"kategori", k}});
  }
  SiparisGirdileri sg;
  sg.urunler = urunler;
  sg.onKapat = [] {};
  sg.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
  sg.bagli = true;
  OyunlarGirdileri og;
  og.oyunlar = oyunlar;
  og.onAc = [](const Json&) {};
  og.onKapat = [] {};
  struct Durum {
    const char* ad;
    std::function<QWidget*()> kur;
    std::function<std::optional<QString>(QWidget*)> secili;
  };
  const Durum durumlar[] = {
      {"sipariş", [&] { return new Siparis(sg); },
       [](QWidget* w) { return static_cast<Siparis*>(w)->seciliKategori(); }},
      {"oyunlar", [&] { return new Oyunlar(og); },
       [](QWidget* w) { return static_cast<Oyunlar*>(w)->seciliKategori(); }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::unique_ptr<QWidget> ekran(d.kur());
    ekran->resize(olculer::kListeBoyutu);
    ekran->show();
    auto* sira = ekran->findChild<CipSirasi*>();
    ASSERT_NE(sira, nullptr);
    auto gorunur = [&](const char* ad) {
      return sira->findChild<QWidget*>(QString::fromLatin1(ad))->isVisibleTo(ekran.get());
    };
    EXPECT_FALSE(gorunur("kategoriSol"));
    EXPECT_TRUE(gorunur("kategoriSag"));
    Cip* son = sira->findChild<Cip*>(QStringLiteral("kategori:") + kAdlar.back());
    ASSERT_NE(son, nullptr);
    EXPECT_GT(son->mapTo(sira, QPoint(0, 0)).x(), sira->width());

    const QPoint bas = sira->mapTo(ekran.get(), QPoint(sira->width() - CipSirasi::kKenar - 10, 3));
    QWindow* w = ekran->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, bas);
    for (int x = 20; x <= 1000; x += 20) QTest::mouseMove(w, bas - QPoint(x, 0));
    QTest::mouseRelease(w, Qt::LeftButton, {}, bas - QPoint(1000, 0));
    EXPECT_FALSE(gorunur("kategoriSag"));
    EXPECT_TRUE(gorunur("kategoriSol"));
    const QRect r(son->mapTo(sira, QPoint(0, 0)), son->size());
    EXPECT_TRUE(sira->rect().contains(r));
    QTest::mouseClick(son, Qt::LeftButton);
    EXPECT_EQ(d.secili(ekran.get()), kAdlar.back());
  }
}

}  // namespace
}  // namespace vek
