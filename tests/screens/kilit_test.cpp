/*
 * Drives the lock screen the way a user does and checks what it shows and which actions it calls.
 * Ortam holds the lock and its recorders together: girdiler builds inputs whose callbacks write
 * into Ortam, kur creates and shows the lock with them, and ayarla hands the living lock a fresh
 * set, as a redraw does. Tests then find child widgets by object name, type or click, and compare
 * texts, looks and recorded calls. kur has to run before the helpers that touch the lock, unless a
 * test fills kilit itself.
 */
#include "app/screens/kilit.h"

#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/reklam_alani.h"
#include "app/screens/tam_ekran.h"
#include "app/screens/kit/tema.h"
#include "tests/destek/etkin_pencere.h"
#include "tests/destek/manuel_saat.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <memory>

namespace vek {
namespace {

// A lock screen with recording actions, shown off screen at the design size.
struct Ortam {
  std::vector<std::pair<QString, QString>> girisler;
  // Minutes of each time request in the order of the calls; an empty optional is the request
  // without a limit.
  std::vector<std::optional<int>> istekler;
  int iptal = 0, cagri = 0, yetkili = 0;
  std::unique_ptr<Kilit> kilit;

  // Starts from a connected, idle lock with member login on. The callbacks capture this, so the
  // Ortam has to stay where it is and outlive the lock that got them.
  KilitGirdileri girdiler(std::function<void(KilitGirdileri&)> degistir = {}) {
    KilitGirdileri g;
    g.salon = QStringLiteral("Salon");
    g.masaAdi = QStringLiteral("PC 3");
    g.durum = QStringLiteral("kilitli");
    g.bagli = true;
    g.uyeAcik = true;
    g.onGiris = [this](const QString& no, const QString& s) { girisler.emplace_back(no, s); };
    g.onSureIste = [this](std::optional<int> dk) { istekler.push_back(dk); };
    g.onTalepIptal = [this] { ++iptal; };
    g.onCagri = [this] { ++cagri; };
    g.onYetkili = [this] { ++yetkili; };
    if (degistir) degistir(g);
    return g;
  }
  Kilit& kur(std::function<void(KilitGirdileri&)> degistir = {}) {
    kilit = std::make_unique<Kilit>(girdiler(std::move(degistir)));
    kilit->resize(1366, 768);
    // Pinned before the first show, so that pictures and positions do not depend on how long a
    // test runs.
    kilit->kabuk()->fazlariSabitle(0, 0);
    kilit->show();
    return *kilit;
  }
  // Each call starts from the defaults of girdiler, not from the last inputs: a flag set in one
  // redraw is gone in the next unless set again. Tests end a state this way, with ayarla({}).
  void ayarla(std::function<void(KilitGirdileri&)> degistir) {
    kilit->girdileriAyarla(girdiler(std::move(degistir)));
  }
  template <typename T = QWidget>
  T* bul(const char* ad) {
    return kilit->findChild<T*>(QString::fromLatin1(ad));
  }
  // Asks whether the widget would show if the lock itself were shown, so a hidden parent in
  // between hides it too. A missing widget counts as hidden as well.
  bool gorunur(const char* ad) {
    QWidget* w = bul(ad);
    return w && w->isVisibleTo(kilit.get());
  }
  QString metin(const char* ad) { return bul<Etiket>(ad)->metin(); }
  void tikla(const char* ad) { QTest::mouseClick(bul(ad), Qt::LeftButton); }
};

// The card states: which one wins, and what the badge, the description and the card show.
TEST(Kilit, KartDurumlari) {
  struct Durum {
    const char* ad;
    std::function<void(KilitGirdileri&)> degistir;
    const char* rozet;
    const char* aciklama;
    std::vector<const char*> gorunen;
    std::vector<const char*> gizli;
  };
  // Several rows set more than one flag to show which wins. Together they give the order:
  // preparing, then connecting or finished, then a pending request, then the idle forms.
  const Durum durumlar[] = {
      {"hazırlanıyor, bağlanıyor ve talep de olsa",
       [](KilitGirdileri& g) {
         g.hazirlaniyor = true;
         g.durum = "baglaniyor";
         g.talep = true;
       },
       "Hazırlanıyor",
       "Açık kalan programlar kapatılıyor. Birkaç saniye sürer.",
       {"hazirlaniyor"},
       {"yetkiliCagir", "talepGeriAl", "sekmeUye", "uyeNo", "sifre", "girisYap", "kasayaGonder",
        "kasaBekleniyor", "odemeKasada"}},
      {"hazırlanıyor, süre dolmuşken",
       [](KilitGirdileri& g) {
         g.hazirlaniyor = true;
         g.durum = "doldu";
       },
       "Hazırlanıyor",
       "Açık kalan programlar kapatılıyor. Birkaç saniye sürer.",
       {"hazirlaniyor"},
       {"yetkiliCagir", "sekmeUye", "sekmeSure", "uyeNo", "sure60", "kasayaGonder"}},
      {"bağlanıyor, talep de olsa",
       [](KilitGirdileri& g) {
         g.durum = "baglaniyor";
         g.talep = true;
         g.bagli = false;
       },
       "Bağlanıyor",
       "Kasaya bağlanılıyor. Lütfen bekleyin.",
       {"kasaBekleniyor"},
       {"yetkiliCagir", "talepGeriAl", "sekmeUye", "uyeNo", "kasayaGonder"}},
      {"bitti, talep de olsa",
       [](KilitGirdileri& g) {
         g.durum = "bitti";
         g.talep = true;
       },
       "Süre kapandı",
       "Teşekkür ederiz, yine bekleriz. Hesabınız kasada.",
       {"odemeKasada", "yetkiliCagir"},
       {"talepGeriAl", "sekmeUye", "kasayaGonder"}},
      {"talep bekliyor",
       [](KilitGirdileri& g) { g.talep = true; },
       "Talep gönderildi",
       "Görevli onaylayınca süreniz başlar.",
       {"talebinizKasada", "talepGeriAl", "yetkiliCagir"},
       {"sekmeUye", "uyeNo", "kasayaGonder"}},
      {"boşta, üye girişi açık",
       {},
       "Bilgisayar boşta",
       "Üye girişi yapın ya da kasadan süre isteyin. Süre başlayınca bilgisayar açılır.",
       {"sekmeUye", "sekmeSure", "uyeNo", "sifre", "girisYap", "yetkiliCagir"},
       {"kasayaGonder", "sure60"}},
      {"boşta simülatör, üye girişi kapalı",
       [](KilitGirdileri& g) {
         // Without member login there is nothing to choose between, so the tabs go and the time
         // form stands alone.
         g.uyeAcik = false;
         g.bilgisayarMi = false;
         g.durum = "acik";
       },
       "Simülatör boşta",
       "Kasadan süre isteyin. Süre başlayınca simülatör açılır.",
       {"sure30", "sure60", "sure120", "sureSuresiz", "kasayaGonder"},
       {"sekmeUye", "sekmeSure", "uyeNo"}},
  };
  for (const Durum& d : durumlar) {
    Ortam o;
    o.kur(d.degistir);
    EXPECT_EQ(o.metin("kilitRozet"), QString::fromUtf8(d.rozet)) << d.ad;
    EXPECT_EQ(o.metin("kilitAciklama"), QString::fromUtf8(d.aciklama)) << d.ad;
    for (const char* ad : d.gorunen) EXPECT_TRUE(o.gorunur(ad)) << d.ad << ": " << ad;
    for (const char* ad : d.gizli) EXPECT_FALSE(o.gorunur(ad)) << d.ad << ": " << ad;
  }
}

// While the last session's programs end, the lock takes nothing: no field, button or
// staff icon takes a key or a click, and what is typed before reaches no field. After
// it the form is back with what was typed.
TEST(Kilit, HazirlanirkenGirdiAlmaz) {
  Ortam o;
  o.kur();
  QLineEdit* uyeNo = o.bul<QLineEdit>("uyeNo");
  uyeNo->setFocus();
  QTest::keyClicks(uyeNo, "42");
  o.ayarla([](KilitGirdileri& g) { g.hazirlaniyor = true; });
  EXPECT_EQ(o.metin("hazirlaniyor"), QStringLiteral("Hazırlanıyor…"));
  for (QWidget* w : o.kilit->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(o.kilit.get()) || !w->isEnabled()) continue;
    // StrongFocus and WheelFocus contain the TabFocus bit, so widgets with those policies are
    // caught as well.
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus)
        << w->objectName().toStdString() << " " << w->metaObject()->className();
  }
  // No focus is fine, and so is focus on a widget that is now hidden. The message below may read
  // odak because it is built only on failure, which needs a non-null odak.
  QWidget* odak = QApplication::focusWidget();
  EXPECT_FALSE(odak && o.kilit->isAncestorOf(odak) && odak->isVisible())
      << odak->objectName().toStdString();
  // Sent to the lock itself, as when no field has the focus. If it passed them on, the field would
  // read 4299 further down instead of 42.
  QTest::keyClicks(o.kilit.get(), "99");
  QTest::keyClick(o.kilit.get(), Qt::Key_Return);
  o.tikla("yetkiliSimgesi");
  EXPECT_EQ(o.yetkili, 0);
  EXPECT_TRUE(o.girisler.empty());

  o.ayarla({});
  EXPECT_TRUE(o.gorunur("uyeNo"));
  EXPECT_EQ(uyeNo->text(), QStringLiteral("42"));
  o.tikla("yetkiliSimgesi");
  EXPECT_EQ(o.yetkili, 1);
}

TEST(Kilit, UstCubukVeMasaAdi) {
  Ortam o;
  // One second before the minute ends: the label shows 09:05, cutting the seconds off, and 09:06
  // after another 1000 ms.
  test::ManuelSaat saat(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 59)));
  o.kur([](KilitGirdileri& g) {
    g.masaAdi.clear();
    g.salon.clear();
    g.bilgisayarMi = false;
  });
  // No redraw comes between this call and the check, so setting the clock has to update the label
  // at once.
  o.kilit->saatAyarla(&saat);
  EXPECT_EQ(o.metin("kilitSaat"), QStringLiteral("09:05"));
  EXPECT_EQ(o.metin("kilitMasaAdi"), QStringLiteral("Simülatör"));
  EXPECT_FALSE(o.gorunur("kilitSalon"));
  EXPECT_FALSE(o.gorunur("kilitDuyuru"));

  saat.ilerle(1000);  // the clock is read again at the next redraw
  o.ayarla([](KilitGirdileri& g) { g.duyuru = QStringLiteral("Bu akşam turnuva"); });
  EXPECT_EQ(o.metin("kilitSaat"), QStringLiteral("09:06"));
  EXPECT_EQ(o.metin("kilitSalon"), QStringLiteral("Salon"));
  EXPECT_EQ(o.metin("kilitMasaAdi"), QStringLiteral("PC 3"));
  EXPECT_TRUE(o.gorunur("kilitDuyuru"));
  EXPECT_EQ(o.metin("kilitDuyuruMetni"), QStringLiteral("Bu akşam turnuva"));
  EXPECT_EQ(o.bul<ReklamAlani>("reklamAlani")->gosterilen().metin,
            QStringLiteral("Bu akşam turnuva"));
}

TEST(Kilit, UyeGirisi) {
  struct Durum {
    const char* no;
    const char* sifre;
    bool gider;
  };
  const Durum durumlar[] = {
      {"  1234 ", "gizli", true},  // the number goes as typed
      {"   ", "gizli", false},
      {"1234", "", false},
  };
  for (const Durum& d : durumlar) {
    for (const bool enter : {false, true}) {
      Ortam o;
      o.kur();
      auto* no = o.bul<QLineEdit>("uyeNo");
      auto* sifre = o.bul<QLineEdit>("sifre");
      QTest::keyClicks(no, QString::fromUtf8(d.no));
      QTest::keyClicks(sifre, QString::fromUtf8(d.sifre));
      if (enter) {
        QTest::keyClick(sifre, Qt::Key_Return);
      } else {
        o.tikla("girisYap");
      }
      const std::string ad =
          std::string("'") + d.no + "' / '" + d.sifre + (enter ? "' enter" : "'");
      // Sending clears the password but keeps the number; an attempt that is not sent leaves both.
      if (d.gider) {
        ASSERT_EQ(o.girisler.size(), 1u) << ad;
        EXPECT_EQ(o.girisler[0].first, QString::fromUtf8(d.no)) << ad;
        EXPECT_EQ(o.girisler[0].second, QString::fromUtf8(d.sifre)) << ad;
        EXPECT_EQ(sifre->text(), QString()) << ad;
      } else {
        EXPECT_TRUE(o.girisler.empty()) << ad;
        EXPECT_EQ(sifre->text(), QString::fromUtf8(d.sifre)) << ad;
      }
      EXPECT_EQ(no->text(), QString::fromUtf8(d.no)) << ad;
    }
  }
}

// Enter in the password submits even while an answer is awaited or offline; the
// button does not. Enter in the member number submits nothing.
TEST(Kilit, EnterVeDugmeKosullari) {
  Ortam o;
  o.kur([](KilitGirdileri& g) {
    g.uyeBekliyor = true;
    g.bagli = false;
  });
  auto* giris = o.bul<Dugme>("girisYap");
  EXPECT_FALSE(giris->isEnabled());
  EXPECT_EQ(giris->text(), QStringLiteral("Kontrol ediliyor…"));
  QTest::keyClicks(o.bul<QLineEdit>("uyeNo"), QStringLiteral("77"));
  QTest::keyClicks(o.bul<QLineEdit>("sifre"), QStringLiteral("pw"));
  // Both fields are filled now. Enter in the number and a click on the disabled button add
  // nothing, so the one login recorded at the end comes from Enter in the password.
  QTest::keyClick(o.bul<QLineEdit>("uyeNo"), Qt::Key_Return);
  o.tikla("girisYap");
  EXPECT_TRUE(o.girisler.empty());
  QTest::keyClick(o.bul<QLineEdit>("sifre"), Qt::Key_Return);
  EXPECT_EQ(o.girisler.size(), 1u);

  // uyeBekliyor is back at its default, so the caption returns, while the missing connection alone
  // still keeps the button off.
  o.ayarla([](KilitGirdileri& g) { g.bagli = false; });
  EXPECT_EQ(giris->text(), QStringLiteral("Giriş yap"));
  EXPECT_FALSE(giris->isEnabled());
  o.ayarla([](KilitGirdileri& g) { g.uyeHata = QStringLiteral("Giriş yapılamadı."); });
  EXPECT_TRUE(giris->isEnabled());
  EXPECT_EQ(o.metin("uyeBilgi"), QStringLiteral("Giriş yapılamadı."));
  EXPECT_EQ(o.bul<Etiket>("uyeBilgi")->bicim().renk, tema::kKoyuHata);
  o.ayarla({});
  EXPECT_EQ(o.metin("uyeBilgi"), QStringLiteral("Bakiyeniz varsa süre kendiliğinden başlar."));
}

TEST(Kilit, SifreGizlenir) {
  Ortam o;
  o.kur();
  auto* sifre = o.bul<QLineEdit>("sifre");
  EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
  // Asked through the field's own style with the field passed in, so a style or style sheet set on
  // it counts. 0x2022 is the Unicode bullet.
  EXPECT_EQ(sifre->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, sifre),
            0x2022);
  EXPECT_EQ(sifre->placeholderText(), QStringLiteral("Şifreniz"));
  EXPECT_EQ(o.bul<QLineEdit>("uyeNo")->placeholderText(), QStringLiteral("Üye numaranız"));
}

// The chosen tab is filled, the other outlined; their captions stay.
TEST(Kilit, SekmeGorunumu) {
  Ortam o;
  o.kur();
  auto* uye = o.bul<Dugme>("sekmeUye");
  auto* sure = o.bul<Dugme>("sekmeSure");
  // The first step checks the start without a click. The second click on sekmeSure shows that
  // pressing the chosen tab again does not toggle it back.
  const struct {
    const char* tikla;
    bool uyeSecili;
  } adimlar[] = {{nullptr, true}, {"sekmeSure", false}, {"sekmeSure", false}, {"sekmeUye", true}};
  for (const auto& a : adimlar) {
    if (a.tikla) o.tikla(a.tikla);
    EXPECT_EQ(o.kilit->uyeSekmesi(), a.uyeSecili);
    const tema::DugmeGorunumu& uyeGorunum = a.uyeSecili ? tema::kSekmeSecili : tema::kDinlenmeKoyu;
    const tema::DugmeGorunumu& sureGorunum = a.uyeSecili ? tema::kDinlenmeKoyu : tema::kSekmeSecili;
    EXPECT_EQ(uye->gorunum().zemin, uyeGorunum.zemin);
    EXPECT_EQ(uye->gorunum().cizgi, uyeGorunum.cizgi);
    EXPECT_EQ(sure->gorunum().zemin, sureGorunum.zemin);
    EXPECT_EQ(sure->gorunum().cizgi, sureGorunum.cizgi);
    EXPECT_EQ(uye->text(), QStringLiteral("Üye girişi"));
    EXPECT_EQ(sure->text(), QStringLiteral("Süre iste"));
  }
}

TEST(Kilit, SureIstegi) {
  struct Durum {
    const char* secim;  // nullptr: leave the initial choice
    std::optional<int> dakika;
  };
  const Durum durumlar[] = {
      {nullptr, 60}, {"sure30", 30}, {"sure120", 120}, {"sureSuresiz", std::nullopt}};
  for (const Durum& d : durumlar) {
    Ortam o;
    o.kur();
    o.tikla("sekmeSure");
    if (d.secim) o.tikla(d.secim);
    // The chosen option is told by its outline colour; without a click it must be sure60.
    const char* secili = d.secim ? d.secim : "sure60";
    EXPECT_EQ(o.bul<Dugme>(secili)->gorunum().cizgi, tema::kSeciliKoyu.cizgi);
    o.tikla("kasayaGonder");
    ASSERT_EQ(o.istekler.size(), 1u);
    EXPECT_EQ(o.istekler[0], d.dakika);
  }

  // Refused: the line says so and the form stays usable.
  Ortam o;
  o.kur([](KilitGirdileri& g) {
    g.uyeAcik = false;
    g.talepRed = true;
  });
  EXPECT_EQ(o.metin("talepBilgi"),
            QStringLiteral("Kasa talebinizi şu an onaylamadı. Bilgi için kasaya başvurun."));
  EXPECT_EQ(o.bul<Etiket>("talepBilgi")->bicim().kalinlik, 700);
  // A refusal does not block the next request. The redraw after it no longer sets talepRed, so the
  // usual line returns.
  o.tikla("kasayaGonder");
  EXPECT_EQ(o.istekler.size(), 1u);
  o.ayarla([](KilitGirdileri& g) { g.uyeAcik = false; });
  EXPECT_EQ(o.metin("talepBilgi"), QStringLiteral("Görevli onaylayınca süreniz başlar."));

  // Pending: withdraw.
  o.ayarla([](KilitGirdileri& g) { g.talep = true; });
  o.tikla("talepGeriAl");
  EXPECT_EQ(o.iptal, 1);
}

TEST(Kilit, BaglantiYokkenDugmelerKapali) {
  Ortam o;
  o.kur([](KilitGirdileri& g) {
    g.bagli = false;
    g.uyari = QStringLiteral("Kasa bağlantısı koptu.");
  });
  EXPECT_FALSE(o.bul("girisYap")->isEnabled());
  EXPECT_FALSE(o.bul("yetkiliCagir")->isEnabled());
  EXPECT_TRUE(o.bul("yetkiliSimgesi")->isEnabled());
  EXPECT_TRUE(o.gorunur("uyariSeridi"));
  o.tikla("sekmeSure");  // tabs and options work offline
  EXPECT_FALSE(o.bul("kasayaGonder")->isEnabled());
  o.tikla("sure30");
  // The choice is taken offline although it cannot be sent: the click on kasayaGonder below
  // records nothing.
  EXPECT_EQ(o.kilit->dakika(), 30);
  o.tikla("kasayaGonder");
  o.tikla("yetkiliCagir");
  EXPECT_TRUE(o.istekler.empty());
  EXPECT_EQ(o.cagri, 0);
  o.tikla("yetkiliSimgesi");
  EXPECT_EQ(o.yetkili, 1);
}

// Redraws hand in new inputs; what is typed or chosen stays, in the same widgets.
TEST(Kilit, YazilanlarYenidenCizimdeKalir) {
  Ortam o;
  o.kur();
  auto* no = o.bul<QLineEdit>("uyeNo");
  auto* sifre = o.bul<QLineEdit>("sifre");
  // hasFocus is true only in the active window, so the lock is activated before the focus is set
  // and checked.
  test::etkinlestir(o.kilit.get());
  sifre->setFocus();
  QTest::keyClicks(no, QStringLiteral("42"));
  QTest::keyClicks(sifre, QStringLiteral("ab"));
  // For i = 0, 1, 2 the connection goes off, on and off again, with an answer awaited only at 1
  // and a new warning text each time.
  for (int i = 0; i < 3; ++i) {
    o.ayarla([i](KilitGirdileri& g) {
      g.bagli = i % 2;
      g.uyeBekliyor = i == 1;
      g.uyari = QStringLiteral("uyarı %1").arg(i);
    });
  }
  EXPECT_EQ(o.bul<QLineEdit>("uyeNo"), no);
  EXPECT_EQ(no->text(), QStringLiteral("42"));
  EXPECT_EQ(sifre->text(), QStringLiteral("ab"));
  EXPECT_TRUE(sifre->hasFocus());

  // Member login switched off shows the time form; switched on again, the member
  // tab comes back because it was the last choice.
  o.ayarla([](KilitGirdileri& g) { g.uyeAcik = false; });
  EXPECT_TRUE(o.gorunur("kasayaGonder"));
  // The form shown and the stored choice are separate: uyeSekmesi still reports the member tab
  // while the time form is up.
  EXPECT_TRUE(o.kilit->uyeSekmesi());
  o.ayarla({});
  EXPECT_TRUE(o.gorunur("uyeNo"));
  EXPECT_EQ(no->text(), QStringLiteral("42"));

  o.tikla("sekmeSure");
  o.tikla("sure120");
  o.ayarla({});
  EXPECT_FALSE(o.kilit->uyeSekmesi());
  EXPECT_EQ(o.kilit->dakika(), 120);
}

// Back after a session the lock is a new one: the logo starts again at its starting
// point and the promotions at their first step. While it is kept hidden its promotion
// area does not step (and paints nothing).
TEST(Kilit, OturumdanSonraYeniKilit) {
  Ortam o;
  // Built without kur, because kur pins the phases and this test needs the logo to move.
  o.kilit = std::make_unique<Kilit>(o.girdiler());
  Kilit& k = *o.kilit;
  k.resize(1366, 768);
  k.show();
  TamEkran* kabuk = k.kabuk();
  auto* reklam = k.findChild<ReklamAlani*>();
  ASSERT_NE(reklam, nullptr);
  const QString ilk = reklam->gosterilen().metin;
  reklam->ilerle();
  reklam->ilerle();
  QTest::qWait(300);  // the logo wanders on: 300 ms of its 60 s
  const qreal gez = kabuk->gezFazi();
  // 300 of 60000 ms is a phase of 0.005, and 0.004 leaves some room. The restart check below needs
  // a phase clearly above zero.
  ASSERT_GT(gez, 0.004);

  k.hide();  // a session runs
  // At 10 ms a step, 200 ms would bring about twenty steps if the hidden area kept going.
  reklam->adimSuresiAyarla(10);
  QTest::qWait(200);
  EXPECT_EQ(reklam->adim(), 2) << "stepped while hidden";

  k.bastanAl(o.girdiler());
  // Time has gone on since gez was read, so a smaller phase this soon can only come from a
  // restart.
  EXPECT_LT(kabuk->gezFazi(), gez);
  // Where the logo stands at phase 0: the corner of the canvas plus the design position times the
  // scale. The 2 px allowed below cover rounding and the moment since the restart.
  const QPointF baslangic = kabuk->tuvalAlani().topLeft() + TamEkran::konum(0) * kabuk->olcek();
  EXPECT_LE((QPointF(kabuk->logoAlani().topLeft()) - baslangic).manhattanLength(), 2.0);
  EXPECT_EQ(reklam->adim(), 0);
  EXPECT_EQ(reklam->gosterilen().metin.toStdString(), ilk.toStdString());

  k.show();  // shown again, it steps again
  QTRY_VERIFY_WITH_TIMEOUT(reklam->adim() >= 1, 3000);
}

// Reads the fill at a twentieth of the width and half the height, x = 15 in a picture 300 wide:
// inside the border but left of a centred caption. Using the picture's own size keeps this right
// at other pixel ratios.
QColor ortaSol(QWidget* w) {
  const QImage resim = w->grab().toImage();
  return resim.pixelColor(resim.width() / 20, resim.height() / 2);
}

TEST(Kilit, YetkiliCagriGorunumu) {
  Ortam o;
  o.kur([](KilitGirdileri& g) { g.cagri = true; });
  auto* cagir = o.bul<Dugme>("yetkiliCagir");
  EXPECT_EQ(cagir->text(), QStringLiteral("Yetkili geliyor · iptal"));
  EXPECT_EQ(ortaSol(cagir), tema::kTalepKoyu.zemin);
  const QImage resim = cagir->grab().toImage();
  const QColor kenar = resim.pixelColor(resim.width() / 2, 0);
  EXPECT_GT(kenar.red(), 200);  // amber border
  EXPECT_GT(kenar.green(), 100);
  EXPECT_LT(kenar.blue(), 80);
  // The button stays live while a call is on, and the press goes to the same onCagri as a first
  // call.
  o.tikla("yetkiliCagir");
  EXPECT_EQ(o.cagri, 1);

  o.ayarla({});
  EXPECT_EQ(cagir->text(), QStringLiteral("Yetkili çağır"));
  EXPECT_NE(ortaSol(cagir), tema::kTalepKoyu.zemin);
  EXPECT_EQ(cagir->gorunum().cizgi, tema::kDinlenmeKoyu.cizgi);
}

// An action that redraws the screen from inside the call (as the controller does)
// and then goes on using what it captured: the redraw replaces the inputs holding
// that action, so the screen must run a copy (a sanitizer build catches the fault).
TEST(Kilit, EylemIcindeYenidenCizim) {
  Ortam o;
  o.kur();
  auto* kilit = o.kilit.get();
  QStringList gunluk;
  // Declared before it is assigned, because the function hands itself to the next set of inputs.
  std::function<void(KilitGirdileri&)> yeni;
  yeni = [&](KilitGirdileri& g) {
    g.cagri = true;
    // iz lives inside the closure. The redraw replaces the stored closure, so the line after it
    // could read iz from freed memory if the screen ran the stored action itself.
    g.onCagri = [&, iz = QStringLiteral("çağrı")] {
      kilit->girdileriAyarla(o.girdiler(yeni));
      gunluk << iz;
    };
  };
  o.ayarla(yeni);
  o.tikla("yetkiliCagir");
  // The second click runs the action that the redraw inside the first one installed.
  o.tikla("yetkiliCagir");
  EXPECT_EQ(gunluk, (QStringList{QStringLiteral("çağrı"), QStringLiteral("çağrı")}));
}

}  // namespace
}  // namespace vek
