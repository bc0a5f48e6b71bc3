#include "app/screens/yetkili_dialog.h"

#include "app/controller/ana_ekran_state.h"
#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/etiket.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/denetleyici_duzenegi.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace vek {
namespace {

void onizle(QWidget& w, const char* ad) {
  const QString klasor = qEnvironmentVariable("VEK_ONIZLEME_KLASORU");
  if (klasor.isEmpty()) return;
  QDir().mkpath(klasor);
  QCoreApplication::processEvents();  // let the layouts settle first
  w.grab().save(klasor + u'/' + QString::fromLatin1(ad) + QStringLiteral(".png"));
}

// A dialog whose check answers only when the test says so.
struct Ortam {
  struct Istek {
    QString islem, kod;
    std::function<void(std::optional<QString>)> cevap;
  };
  std::vector<Istek> istekler;
  std::vector<std::optional<QString>> sonuclar;
  bool sonuctaGorunur = true;  // at the moment the result came
  QString sonuctaKod;
  QPointer<YetkiliDialog> d;

  explicit Ortam(bool bagli = true, bool bilgisayarMi = true,
                 std::optional<QString> yeniSurum = std::nullopt) {
    d = YetkiliDialog::ac(
        nullptr, bagli, bilgisayarMi, std::move(yeniSurum),
        [this](const QString& islem, const QString& kod, auto cevap) {
          istekler.push_back({islem, kod, std::move(cevap)});
        },
        [this](std::optional<QString> s) {
          sonuclar.push_back(std::move(s));
          sonuctaGorunur = d->isVisible();
          sonuctaKod = kod()->text();
        });
  }
  ~Ortam() { delete d; }

  template <typename T = QWidget>
  T* bul(const char* ad) {
    return d->findChild<T*>(QString::fromLatin1(ad));
  }
  QLineEdit* kod() { return bul<QLineEdit>("yetkiliKod"); }
  bool etkin(const char* ad) { return bul(ad)->isEnabled(); }
  void tikla(const char* ad) { QTest::mouseClick(bul(ad), Qt::LeftButton); }
  // Answers the last check from the event loop, as the cashier's answer would come.
  void cevapla(std::optional<QString> cevap) {
    auto is = istekler.back().cevap;
    QTimer::singleShot(0, [is, cevap] { is(cevap); });
    QTest::qWait(5);
  }
};

const char* const kDugmeler[] = {"ayarlariAc", "masaustuneGec", "istemciyiKapat"};

// Each button checks its own action; while the answer is awaited the three buttons
// are disabled and presses do nothing; acceptance finishes with that button's action.
TEST(YetkiliDialog, KabuldeBaslatanDugmeninIslemiDoner) {
  const std::pair<const char*, const char*> durumlar[] = {
      {"ayarlariAc", "ayar"}, {"masaustuneGec", "masaustu"}, {"istemciyiKapat", "kapat"}};
  for (const auto& [dugme, islem] : durumlar) {
    Ortam o;
    QTest::keyClicks(o.kod(), QStringLiteral("  4321 "));
    o.tikla(dugme);
    ASSERT_EQ(o.istekler.size(), 1u) << dugme;
    EXPECT_EQ(o.istekler[0].islem, QString::fromLatin1(islem));
    EXPECT_EQ(o.istekler[0].kod, QStringLiteral("4321"));  // blanks around removed
    EXPECT_TRUE(o.d->bekliyor());
    for (const char* ad : kDugmeler) EXPECT_FALSE(o.etkin(ad)) << dugme << " / " << ad;
    if (dugme == kDugmeler[0]) onizle(*o.d, "yetkili-bekliyor");
    for (const char* ad : kDugmeler) o.tikla(ad);
    QTest::keyClick(o.kod(), Qt::Key_Return);
    EXPECT_EQ(o.istekler.size(), 1u) << "a second press starts nothing";

    o.cevapla(std::nullopt);
    ASSERT_EQ(o.sonuclar.size(), 1u) << dugme;
    EXPECT_EQ(o.sonuclar[0], QString::fromLatin1(islem));
    EXPECT_FALSE(o.sonuctaGorunur);
    EXPECT_TRUE(o.sonuctaKod.isEmpty()) << "the code does not outlive the dialog";
  }
}

TEST(YetkiliDialog, EnterAyarSecerBosKodHicbirSeyYapmaz) {
  Ortam o;
  EXPECT_EQ(o.d->focusWidget(), o.kod()) << "the code field has the focus when it opens";
  EXPECT_EQ(o.kod()->echoMode(), QLineEdit::Password);
  QTest::keyClick(o.kod(), Qt::Key_Return);
  QTest::keyClicks(o.kod(), QStringLiteral("   "));
  o.tikla("masaustuneGec");
  EXPECT_TRUE(o.istekler.empty());
  EXPECT_FALSE(o.bul("yetkiliHata")->isVisibleTo(o.d));

  QTest::keyClicks(o.kod(), QStringLiteral("9876"));
  QTest::keyClick(o.kod(), Qt::Key_Enter);
  ASSERT_EQ(o.istekler.size(), 1u);
  EXPECT_EQ(o.istekler[0].islem, QStringLiteral("ayar"));
  EXPECT_EQ(o.istekler[0].kod, QStringLiteral("9876"));
}

// The close icon finishes with none, also while a check runs; a late acceptance of
// that check changes nothing.
TEST(YetkiliDialog, KapatSimgesiBekleyenKontroldeDeKapatir) {
  Ortam o;
  EXPECT_EQ(o.bul("yetkiliKapat")->toolTip(), QStringLiteral("Vazgeç"));
  QTest::keyClicks(o.kod(), QStringLiteral("1111"));
  o.tikla("istemciyiKapat");
  ASSERT_TRUE(o.d->bekliyor());
  EXPECT_TRUE(o.etkin("yetkiliKapat"));
  o.tikla("yetkiliKapat");
  ASSERT_EQ(o.sonuclar.size(), 1u);
  EXPECT_EQ(o.sonuclar[0], std::nullopt);
  o.cevapla(std::nullopt);
  EXPECT_EQ(o.sonuclar.size(), 1u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(o.d) << "deletes itself once closed";
}

// A refusal shows its text under the field, enables the buttons again and keeps the
// code; the next check clears the line.
TEST(YetkiliDialog, RetHataSatirindaGorunur) {
  Ortam o;
  QTest::keyClicks(o.kod(), QStringLiteral("1234"));
  o.tikla("masaustuneGec");
  o.cevapla(QStringLiteral("Şifre yanlış."));
  auto* hata = o.bul<Etiket>("yetkiliHata");
  EXPECT_TRUE(hata->isVisibleTo(o.d));
  EXPECT_EQ(hata->metin(), QStringLiteral("Şifre yanlış."));
  EXPECT_FALSE(o.d->bekliyor());
  for (const char* ad : kDugmeler) EXPECT_TRUE(o.etkin(ad)) << ad;
  EXPECT_EQ(o.kod()->text(), QStringLiteral("1234"));
  EXPECT_TRUE(o.sonuclar.empty());
  onizle(*o.d, "yetkili-hata");

  o.tikla("ayarlariAc");
  EXPECT_FALSE(hata->isVisibleTo(o.d));
  o.cevapla(std::nullopt);
  ASSERT_EQ(o.sonuclar.size(), 1u);
  EXPECT_EQ(o.sonuclar[0], QStringLiteral("ayar"));
}

// Over the lock the dialog stays centred on it when the error line makes it taller:
// offline the answer comes at once, inside the press; online from the event loop.
TEST(YetkiliDialog, HataSonrasiKilidinOrtasindaKalir) {
  for (const bool bagli : {false, true}) {
    SCOPED_TRACE(bagli ? "çevrimiçi" : "çevrimdışı");
    QWidget kilit;
    kilit.setGeometry(QGuiApplication::primaryScreen()->geometry());
    kilit.show();
    QPointer<YetkiliDialog> d = YetkiliDialog::ac(
        &kilit, bagli, true, std::nullopt,
        [bagli](const QString&, const QString&, std::function<void(std::optional<QString>)> c) {
          if (!bagli) return c(QStringLiteral("Kod yanlış."));
          QTimer::singleShot(0, [c] { c(QStringLiteral("Şifre yanlış.")); });
        },
        [](std::optional<QString>) {});
    QCoreApplication::processEvents();
    auto kayma = [&] { return d->geometry().center() - kilit.geometry().center(); };
    EXPECT_LE(kayma().manhattanLength(), 3) << kayma().x() << ", " << kayma().y();
    const int once = d->height();
    auto* kod = d->findChild<QLineEdit*>(QStringLiteral("yetkiliKod"));
    QTest::keyClicks(kod, QStringLiteral("999999"));
    QTest::keyClick(kod, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(d->hata().has_value(), 2000);
    EXPECT_GT(d->height(), once);
    EXPECT_LE(kayma().manhattanLength(), 3) << kayma().x() << ", " << kayma().y();
    delete d;
  }
}

// Where no window may sit above the lock, the dialog is drawn inside it: centred, the
// screen below gets no clicks while it is open, and all of it goes when it closes.
TEST(YetkiliDialog, IcerdeKilidinIcindeAcilirVeKapanincaIzBirakmaz) {
  QWidget kilit;
  kilit.setGeometry(0, 0, 800, 600);
  auto* alttaki = new QPushButton(QStringLiteral("alttaki"), &kilit);
  alttaki->setGeometry(0, 0, 100, 100);
  int tiklama = 0;
  QObject::connect(alttaki, &QPushButton::clicked, [&] { ++tiklama; });
  kilit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&kilit));
  std::vector<std::optional<QString>> sonuclar;
  QPointer<YetkiliDialog> d = YetkiliDialog::ac(
      &kilit, true, true, std::nullopt,
      [](const QString&, const QString&, std::function<void(std::optional<QString>)>) {},
      [&](std::optional<QString> s) { sonuclar.push_back(std::move(s)); }, true);
  QCoreApplication::processEvents();
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->isWindow());
  EXPECT_EQ(d->window(), &kilit);
  EXPECT_TRUE(d->isVisible());
  const QPoint orta = d->mapTo(&kilit, d->rect().center());
  EXPECT_LE((orta - kilit.rect().center()).manhattanLength(), 3);
  auto* kod = d->findChild<QLineEdit*>(QStringLiteral("yetkiliKod"));
  EXPECT_TRUE(kod->hasFocus());
  QTest::mouseClick(kilit.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(tiklama, 0);

  QTest::keyClick(kod, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!d, 2000);
  QTRY_VERIFY_WITH_TIMEOUT(!kilit.findChild<QWidget*>(QStringLiteral("dialogPerdesi")), 2000);
  ASSERT_EQ(sonuclar.size(), 1u);
  EXPECT_EQ(sonuclar[0], std::nullopt);
  QTest::mouseClick(kilit.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(tiklama, 1);
}

TEST(YetkiliDialog, MetinlerBaglantiyaVeMasaTuruneGore) {
  struct Durum {
    bool bagli, bilgisayarMi;
    std::optional<QString> surum;
    const char *aciklama, *baslik, *onizleme;
  };
  const Durum durumlar[] = {
      {true, false, std::nullopt,
       "Kasada yönetici olarak girerken kullandığın PIN'i yaz. Yapılan işlem kasada kayda geçer.",
       "Yönetici PIN'i", "yetkili-bagli"},
      {false, true, QStringLiteral("1.4.0"),
       "Kasa bağlantısı yok. Bu bilgisayarın eşleşme kodunu yazın.", "Eşleşme kodu",
       "yetkili-cevrimdisi-surum"},
      {false, false, std::nullopt, "Kasa bağlantısı yok. Bu simülatörün eşleşme kodunu yazın.",
       "Eşleşme kodu", nullptr},
  };
  for (const Durum& d : durumlar) {
    Ortam o(d.bagli, d.bilgisayarMi, d.surum);
    EXPECT_EQ(o.bul<Etiket>("yetkiliBaslik")->metin(), QStringLiteral("Yetkili girişi"));
    EXPECT_EQ(o.bul<Etiket>("yetkiliAciklama")->metin(), QString::fromUtf8(d.aciklama));
    EXPECT_EQ(o.bul<Etiket>("yetkiliKodBaslik")->metin(), QString::fromUtf8(d.baslik));
    auto* surum = o.bul<Etiket>("yetkiliSurum");
    ASSERT_EQ(surum != nullptr, d.surum.has_value());
    if (surum) {
      EXPECT_EQ(surum->metin(),
                QStringLiteral("Yeni sürüm var: 1.4.0. Bilgisayar boşken kendiliğinden kurulur."));
      EXPECT_EQ(surum->bicim().kalinlik, 700);
    }
    EXPECT_EQ(o.d->width(), 420);
    if (d.onizleme) onizle(*o.d, d.onizleme);
  }
}

// The dialog against the real controller, offline: the fifth wrong pairing code locks
// attempts out and the lockout text stands in the error line, also for the right
// code. The code never reaches the debug output or the connection log.
class YetkiliDialogDenetleyici : public test::DenetleyiciDuzenegi, public ArayuzIstekleri {
 protected:
  void yetkiliDialogu(bool bagli, Dene dene,
                      std::function<void(std::optional<QString>)> sonuc) override {
    dialog_ =
        YetkiliDialog::ac(nullptr, bagli, true, std::nullopt, std::move(dene), std::move(sonuc));
  }
  void bildirim(const QString&) override {}
  void TearDown() override {
    delete dialog_;
    test::DenetleyiciDuzenegi::TearDown();
  }
  QPointer<YetkiliDialog> dialog_;
};

TEST_F(YetkiliDialogDenetleyici, CevrimdisiDenemeYasagiHataSatirinda) {
  test::AyiklamaYakalayici ayiklama;
  ayar_.kod = QStringLiteral("482913");
  ayar_.koduOnayla();  // a cashier accepted it on an earlier run
  baslat([this](AnaEkranHizmetleri& h) { h.arayuz = this; });
  s_->yetkili();
  ASSERT_TRUE(dialog_);
  auto* kod = dialog_->findChild<QLineEdit*>(QStringLiteral("yetkiliKod"));
  auto* hata = dialog_->findChild<Etiket*>(QStringLiteral("yetkiliHata"));
  auto* ayar = dialog_->findChild<QAbstractButton*>(QStringLiteral("ayarlariAc"));
  QTest::keyClicks(kod, QStringLiteral("777001"));
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(ayar, Qt::LeftButton);
    EXPECT_EQ(hata->metin(), QStringLiteral("Kod yanlış.")) << i;
  }
  kod->clear();
  QTest::keyClicks(kod, QStringLiteral("482913"));
  ilerle(1000);  // 59 s of the first minute's lockout left
  QTest::mouseClick(ayar, Qt::LeftButton);
  EXPECT_EQ(hata->metin(),
            QStringLiteral("Çok fazla deneme yapıldı. 1 dakika sonra yeniden deneyin."));
  EXPECT_TRUE(hata->isVisibleTo(dialog_));
  EXPECT_TRUE(ayar->isEnabled());
  onizle(*dialog_, "yetkili-yasak");

  ilerle(59'001);
  QTest::mouseClick(ayar, Qt::LeftButton);
  EXPECT_TRUE(!dialog_ || !dialog_->isVisible());
  EXPECT_TRUE(s_->yetkiliAyar());
  for (const char* k : {"777001", "482913"}) {
    EXPECT_TRUE(ayiklama.satirlar.filter(QString::fromLatin1(k)).isEmpty()) << k;
    EXPECT_TRUE(gunluk().filter(QString::fromLatin1(k)).isEmpty()) << k;
  }
}

}  // namespace
}  // namespace vek
