#include "app/screens/mesaj.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/kit/tema.h"
#include "tests/destek/etkin_pencere.h"
#include "liste_yardim.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace vek {
namespace {

Json mesaj(std::optional<Json> kasadan, const char* metin) {
  Json m = Json::object();
  if (kasadan) m["kasadan"] = *kasadan;
  m["metin"] = metin;
  return m;
}

// The messages screen in the side column of a 1366 x 768 display.
struct Ortam {
  std::vector<QString> gonderilen;
  int kapat = 0;
  std::unique_ptr<Mesaj> ekran;

  MesajGirdileri girdiler(std::vector<Json> mesajlar, bool bagli, bool bilgisayarMi) {
    MesajGirdileri g;
    g.mesajlar = std::move(mesajlar);
    g.bagli = bagli;
    g.bilgisayarMi = bilgisayarMi;
    g.onGonder = [this](const QString& m) { gonderilen.push_back(m); };
    g.onKapat = [this] { ++kapat; };
    return g;
  }
  Mesaj& kur(std::vector<Json> mesajlar = {}, bool bagli = true, bool bilgisayarMi = true) {
    ekran = std::make_unique<Mesaj>(girdiler(std::move(mesajlar), bagli, bilgisayarMi));
    ekran->resize(olculer::kPanelEn, 736);
    ekran->show();
    test::etkinlestir(ekran.get());
    return *ekran;
  }
  void ayarla(std::vector<Json> mesajlar, bool bagli = true, bool bilgisayarMi = true) {
    ekran->girdileriAyarla(girdiler(std::move(mesajlar), bagli, bilgisayarMi));
  }
  template <typename T = QWidget>
  T* bul(const char* ad) {
    return ekran->findChild<T*>(QString::fromLatin1(ad));
  }
  QLineEdit* girdi() { return ekran->girdi(); }
};

// Sending from the input: trimmed text goes out and empties the input; blank text or
// a dropped link sends nothing and leaves the input as it is. Button and Enter alike.
TEST(Mesaj, GondermeKurallari) {
  struct Durum {
    const char* yazilan;
    bool bagli;
    std::optional<const char*> gonderilen;
    const char* kalan;
  };
  const Durum durumlar[] = {
      {"merhaba", true, "merhaba", ""},
      {"  çay lütfen \t", true, "çay lütfen", ""},
      {"   ", true, std::nullopt, "   "},
      {"", true, std::nullopt, ""},
      {"merhaba", false, std::nullopt, "merhaba"},
      {"  ", false, std::nullopt, "  "},
  };
  for (const bool enter : {false, true}) {
    for (const Durum& d : durumlar) {
      SCOPED_TRACE(std::string(d.yazilan) + (d.bagli ? " bağlı" : " bağlı değil") +
                   (enter ? " Enter" : " düğme"));
      Ortam o;
      o.kur({}, d.bagli);
      test::yaz(o.girdi(), QString::fromUtf8(d.yazilan));
      EXPECT_EQ(o.bul("mesajGonder")->isEnabled(), d.bagli);
      if (enter) {
        QTest::keyClick(o.girdi(), Qt::Key_Return);
      } else {
        QTest::mouseClick(o.bul("mesajGonder"), Qt::LeftButton);
      }
      if (d.gonderilen) {
        EXPECT_EQ(o.gonderilen, std::vector<QString>{QString::fromUtf8(*d.gonderilen)});
      } else {
        EXPECT_TRUE(o.gonderilen.empty());
      }
      EXPECT_EQ(o.girdi()->text(), QString::fromUtf8(d.kalan));
    }
  }
}

// The link comes back: the same text can then be sent. Typed text survives redraws.
TEST(Mesaj, BaglantiDonunceAyniMetinGider) {
  Ortam o;
  o.kur({}, false);
  test::yaz(o.girdi(), QStringLiteral("geliyor musunuz"));
  ASSERT_TRUE(o.girdi()->hasFocus());
  for (int i = 0; i < 3; ++i) o.ayarla({mesaj(true, "Merhaba")}, false);
  o.ayarla({mesaj(true, "Merhaba")}, true);
  EXPECT_EQ(o.girdi()->text(), QStringLiteral("geliyor musunuz"));
  EXPECT_TRUE(o.girdi()->hasFocus());
  QTest::keyClick(o.girdi(), Qt::Key_Enter);
  EXPECT_EQ(o.gonderilen, std::vector<QString>{QStringLiteral("geliyor musunuz")});
  // Sending adds no bubble by itself: the cashier's next list brings it.
  EXPECT_EQ(o.ekran->baloncuklar().size(), 1u);
}

// At most 300 characters as the customer counts them: typing stops there, a paste is cut.
TEST(Mesaj, UcYuzKarakter) {
  Ortam o;
  o.kur();
  QLineEdit* g = o.girdi();
  g->setText(QString(300, QLatin1Char('a')));
  QTest::keyClick(g, Qt::Key_Home);
  test::yaz(g, QStringLiteral("b"));
  EXPECT_EQ(g->text(), QString(300, QLatin1Char('a')));

  g->clear();
  QApplication::clipboard()->setText(QString(400, QLatin1Char('x')));
  g->paste();
  EXPECT_EQ(g->text(), QString(300, QLatin1Char('x')));

  // An emoji is one character though it takes two UTF-16 units.
  g->setText(QString(299, QLatin1Char('a')));
  QTest::keyClick(g, Qt::Key_End);
  g->insert(QStringLiteral("😀"));
  EXPECT_EQ(g->text(), QString(299, QLatin1Char('a')) + QStringLiteral("😀"));
  g->insert(QStringLiteral("b"));
  EXPECT_EQ(g->text(), QString(299, QLatin1Char('a')) + QStringLiteral("😀"));
}

// The limit holds for every key after it too: the text cut back to 300 is what the
// next key starts from, never the longer one it was cut from; Enter sends the 300.
TEST(Mesaj, UcYuzSiniriSonrakiTuslardaDaKalir) {
  const QString a300(300, QLatin1Char('a'));
  struct Durum {
    const char* ad;
    std::function<void(QLineEdit*)> yap;
  };
  const Durum durumlar[] = {
      {"302 tuş", [](QLineEdit* g) { test::yaz(g, QString(302, QLatin1Char('a'))); }},
      {"400 yapıştır, bir tuş",
       [](QLineEdit* g) {
         QApplication::clipboard()->setText(QString(400, QLatin1Char('a')));
         g->paste();
         test::yaz(g, QStringLiteral("b"));
       }},
      {"400 yapıştır, başa üç tuş",
       [](QLineEdit* g) {
         QApplication::clipboard()->setText(QString(400, QLatin1Char('a')));
         g->paste();
         QTest::keyClick(g, Qt::Key_Home);
         test::yaz(g, QStringLiteral("bcd"));
       }},
      {"iki kez yapıştır",
       [](QLineEdit* g) {
         QApplication::clipboard()->setText(QString(400, QLatin1Char('a')));
         g->paste();
         g->paste();
       }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Ortam o;
    o.kur();
    d.yap(o.girdi());
    EXPECT_EQ(o.girdi()->text(), a300);
    QTest::keyClick(o.girdi(), Qt::Key_Return);
    EXPECT_EQ(o.gonderilen, std::vector<QString>{a300});
  }
}

QStringList hizliYazilar(Ortam& o) {
  QStringList l;
  for (int i = 0; i < 3; ++i)
    l << o.bul<Dugme>(QStringLiteral("hizliMesaj%1").arg(i).toLatin1().constData())->text();
  return l;
}

// Quick messages by seat kind, sent as they read, only while connected; the input
// is not touched.
TEST(Mesaj, HizliMesajlar) {
  Ortam o;
  o.kur({}, true, true);
  EXPECT_EQ(hizliYazilar(o), (QStringList{"Yetkili gelsin", "Bilgisayar dondu", "İnternet yok"}));
  test::onizle(*o.ekran, "mesaj_bos_bilgisayar");
  o.ayarla({}, true, false);
  EXPECT_EQ(hizliYazilar(o),
            (QStringList{"Yetkili gelsin", "Direksiyon çalışmıyor", "Pedal çalışmıyor"}));
  test::yaz(o.girdi(), QStringLiteral("taslak"));
  QTest::mouseClick(o.bul("hizliMesaj2"), Qt::LeftButton);
  EXPECT_EQ(o.gonderilen, std::vector<QString>{QStringLiteral("Pedal çalışmıyor")});
  EXPECT_EQ(o.girdi()->text(), QStringLiteral("taslak"));
  // The three buttons fit in the column, flowing into more rows.
  for (int i = 0; i < 3; ++i) {
    QWidget* d = o.bul(QStringLiteral("hizliMesaj%1").arg(i).toLatin1().constData());
    EXPECT_GE(d->x(), 10);
    EXPECT_LE(d->geometry().right(), olculer::kPanelEn - 10);
  }

  o.ayarla({mesaj(true, "Bağlantı gelince yazabilirsiniz.")}, false, false);
  test::onizle(*o.ekran, "mesaj_baglanti_yok_simulator");
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(o.bul(QStringLiteral("hizliMesaj%1").arg(i).toLatin1().constData())->isEnabled());
  QTest::mouseClick(o.bul("hizliMesaj0"), Qt::LeftButton);
  EXPECT_EQ(o.gonderilen.size(), 1u);

  QTest::mouseClick(o.bul("mesajKapat"), Qt::LeftButton);
  EXPECT_EQ(o.kapat, 1);
}

// Bubbles in list order from the top, the list resting on the bottom; the cashier's
// at the left in white, the seat's (anything but "kasadan": true) at the right in
// the primary colour.
TEST(Mesaj, Baloncuklar) {
  Ortam o;
  o.kur({mesaj(true, "Hoş geldiniz! Bir isteğiniz olursa buradan yazabilirsiniz."),
         mesaj(std::nullopt, "Çay alabilir miyim?"), mesaj(Json("true"), "Şekersiz olsun"),
         mesaj(true, "Tabii, hemen getiriyoruz."), mesaj(false, "Teşekkürler")});
  test::onizle(*o.ekran, "mesaj_konusma");
  const auto b = o.ekran->baloncuklar();
  ASSERT_EQ(b.size(), 5u);
  const QStringList metinler{"Hoş geldiniz! Bir isteğiniz olursa buradan yazabilirsiniz.",
                             "Çay alabilir miyim?", "Şekersiz olsun", "Tabii, hemen getiriyoruz.",
                             "Teşekkürler"};
  const bool kasadan[] = {true, false, false, true, false};
  auto* liste = o.bul<KaydirmaAlani>("mesajListesi");
  const int en = liste->viewport()->width();
  for (std::size_t i = 0; i < b.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b[i]->metin(), metinler[static_cast<int>(i)]);
    EXPECT_LE(b[i]->width(), 260);
    if (i > 0) EXPECT_EQ(b[i]->y(), b[i - 1]->geometry().bottom() + 1 + 8);
    if (kasadan[i]) {
      EXPECT_EQ(b[i]->x(), 14);
    } else {
      EXPECT_EQ(b[i]->geometry().right() + 1, en - 14);
    }
    const QImage resim = b[i]->grab().toImage();
    EXPECT_EQ(resim.pixelColor(3, resim.height() / 2),
              kasadan[i] ? QColor(Qt::white) : tema::kAnaRenk);
  }
  EXPECT_GT(b[0]->height(), b[4]->height());  // the long one wraps
  EXPECT_EQ(b[4]->geometry().bottom() + 1, liste->viewport()->height() - 14 - 8);

  // An empty list leaves the area empty.
  o.ayarla({});
  EXPECT_TRUE(o.ekran->baloncuklar().empty());
}

// A long conversation shows its end; a new message keeps the end in view unless the
// customer scrolled up to read.
TEST(Mesaj, UzunKonusmaSondaKalir) {
  std::vector<Json> liste;
  for (int i = 0; i < 30; ++i) liste.push_back(mesaj(i % 2 == 0, "Mesaj"));
  Ortam o;
  o.kur(liste);
  QScrollBar* cubuk = o.bul<KaydirmaAlani>("mesajListesi")->verticalScrollBar();
  ASSERT_GT(cubuk->maximum(), 0);
  EXPECT_EQ(cubuk->value(), cubuk->maximum());
  test::onizle(*o.ekran, "mesaj_uzun");

  liste.push_back(mesaj(true, "Yeni"));
  const int onceki = cubuk->maximum();
  o.ayarla(liste);
  EXPECT_GT(cubuk->maximum(), onceki);
  EXPECT_EQ(cubuk->value(), cubuk->maximum());

  cubuk->setValue(100);
  liste.push_back(mesaj(true, "Bir daha"));
  o.ayarla(liste);
  o.ayarla(liste);
  EXPECT_EQ(cubuk->value(), 100);

  cubuk->setValue(cubuk->maximum());
  liste.push_back(mesaj(false, "Sonuncu"));
  o.ayarla(liste);
  EXPECT_EQ(cubuk->value(), cubuk->maximum());
}

}  // namespace
}  // namespace vek
