#include "app/screens/siparis.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/core/bicim.h"
#include "app/screens/panel.h"
#include "app/screens/sure_doldu.h"

#include "app/screens/kit/cip.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/kaydirma_alani.h"
#include "app/screens/kit/metin_blogu.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "liste_yardim.h"

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace vek {
namespace {

using Kalemler = std::vector<std::pair<QString, std::int64_t>>;

Json urun(Json id, const char* ad, std::int64_t fiyat, std::optional<Json> kategori = {}) {
  Json u = {{"id", std::move(id)}, {"ad", ad}, {"fiyat", fiyat}};
  if (kategori) u["kategori"] = *kategori;
  return u;
}

// An order screen at its window size with recording actions.
struct Ortam {
  std::vector<Kalemler> gonderilen;
  int kapat = 0;
  bool bagli = true;
  std::unique_ptr<Siparis> ekran;

  SiparisGirdileri girdiler(std::vector<Json> urunler) {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 7");
    g.urunler = std::move(urunler);
    g.onKapat = [this] { ++kapat; };
    g.onGonder = [this](const Kalemler& k) { gonderilen.push_back(k); };
    g.bagli = bagli;
    return g;
  }
  Siparis& kur(std::vector<Json> urunler) {
    ekran = std::make_unique<Siparis>(girdiler(std::move(urunler)));
    ekran->resize(olculer::kListeBoyutu);
    ekran->show();
    return *ekran;
  }
  void ayarla(std::vector<Json> urunler) { ekran->girdileriAyarla(girdiler(std::move(urunler))); }
  template <typename T = QWidget>
  T* bul(const QString& ad) {
    return ekran->findChild<T*>(ad);
  }
  bool gorunur(const QString& ad) {
    QWidget* w = bul(ad);
    return w && w->isVisibleTo(ekran.get());
  }
  void tikla(const QString& ad) {
    QWidget* w = bul(ad);
    ASSERT_NE(w, nullptr) << ad.toStdString();
    ASSERT_TRUE(w->isVisibleTo(ekran.get())) << ad.toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void ekle(const char* id) { tikla(QStringLiteral("ekle:") + QLatin1String(id)); }
  void azalt(const char* id) { tikla(QStringLiteral("azalt:") + QLatin1String(id)); }
  Kalemler sepet() {
    Kalemler k;
    for (const SepetSatiri& s : ekran->sepetSatirlari()) k.emplace_back(s.id, s.adet);
    return k;
  }
  QString toplam() { return bul<Etiket>(QStringLiteral("siparisToplam"))->metin(); }
  bool gonderilebilir() { return bul(QStringLiteral("siparisGonder"))->isEnabled(); }
};

Kalemler kalemler(std::initializer_list<std::pair<const char*, std::int64_t>> l) {
  Kalemler k;
  for (const auto& [id, adet] : l) k.emplace_back(QString::fromUtf8(id), adet);
  return k;
}

// The menu of the examples: two categories, ids of both JSON kinds.
std::vector<Json> menu() {
  return {urun(12, "Çay", 2500, "İçecek"), urun("7", "Tost", 1250, "Yiyecek"),
          urun(5, "Ayran", 1500, "İçecek"), urun("5", "Ayran (yazıyla)", 9900, "İçecek"),
          urun(9, "Su", 500, "İçecek")};
}

// Basket operations step by step, with new menus in between: what the basket shows
// and what an order would send.
TEST(Siparis, SepetTablosu) {
  struct Adim {
    const char* ne;
    std::function<void(Ortam&)> yap;
    Kalemler beklenen;
  };
  std::vector<Json> suyuYok = menu();
  suyuYok.pop_back();
  std::vector<Json> caysiz = menu();
  caysiz.erase(caysiz.begin());
  const std::vector<Adim> adimlar = {
      {"5 ile \"5\" tek kalem",
       [](Ortam& o) {
         // Both cards (the number 5 and the text "5") add to one entry.
         const auto dugmeler = o.ekran->findChildren<Dugme*>(QStringLiteral("ekle:5"));
         ASSERT_EQ(dugmeler.size(), 2);
         for (Dugme* d : dugmeler) QTest::mouseClick(d, Qt::LeftButton);
       },
       kalemler({{"5", 2}})},
      {"sona eklenir", [](Ortam& o) { o.ekle("9"); }, kalemler({{"5", 2}, {"9", 1}})},
      {"öne değil sona", [](Ortam& o) { o.ekle("12"); }, kalemler({{"5", 2}, {"9", 1}, {"12", 1}})},
      {"başka kategoriden",
       [](Ortam& o) {
         o.tikla(QStringLiteral("kategori:Yiyecek"));
         o.ekle("7");
       },
       kalemler({{"5", 2}, {"9", 1}, {"12", 1}, {"7", 1}})},
      {"menüden düşen gizlenir", [&](Ortam& o) { o.ayarla(caysiz); },
       kalemler({{"5", 2}, {"9", 1}, {"7", 1}})},
      {"gizliyken bir ürün daha", [](Ortam& o) { o.ekle("7"); },
       kalemler({{"5", 2}, {"9", 1}, {"7", 2}})},
      {"geri gelen yerinde durur", [](Ortam& o) { o.ayarla(menu()); },
       kalemler({{"5", 2}, {"9", 1}, {"12", 1}, {"7", 2}})},
      {"azalt bir düşer", [](Ortam& o) { o.azalt("5"); },
       kalemler({{"5", 1}, {"9", 1}, {"12", 1}, {"7", 2}})},
      {"1'de azalt siler", [](Ortam& o) { o.azalt("5"); },
       kalemler({{"9", 1}, {"12", 1}, {"7", 2}})},
      {"silinip eklenen sona",
       [](Ortam& o) {
         o.tikla(QStringLiteral("kategori:İçecek"));
         o.ekle("5");
       },
       kalemler({{"9", 1}, {"12", 1}, {"7", 2}, {"5", 1}})},
      {"başka bir menü değişikliği", [&](Ortam& o) { o.ayarla(suyuYok); },
       kalemler({{"12", 1}, {"7", 2}, {"5", 1}})},
  };
  Ortam o;
  o.kur(menu());
  for (const Adim& a : adimlar) {
    SCOPED_TRACE(a.ne);
    a.yap(o);
    EXPECT_EQ(o.sepet(), a.beklenen);
    // Shown lines: exactly the expected ids, in basket order.
    std::vector<std::pair<int, QString>> gorunen;
    for (auto* s : o.ekran->findChildren<QWidget*>()) {
      if (s->objectName().startsWith(QStringLiteral("sepetSatiri:")) &&
          s->isVisibleTo(o.ekran.get()))
        gorunen.emplace_back(s->y(), s->objectName().mid(12));
    }
    std::sort(gorunen.begin(), gorunen.end());
    ASSERT_EQ(gorunen.size(), a.beklenen.size());
    for (std::size_t i = 0; i < gorunen.size(); ++i)
      EXPECT_EQ(gorunen[i].second, a.beklenen[i].first);
  }
  // The last menu lacks item 9: it is neither counted nor sent, though still in the basket.
  EXPECT_EQ(o.ekran->sepet().kalemler().size(), 4u);
  // 25 + 2 × 12,50 + 15: the price of id 5 is that of the first item with that id.
  EXPECT_EQ(o.toplam(), QStringLiteral("65 TL"));
  o.tikla(QStringLiteral("siparisGonder"));
  ASSERT_EQ(o.gonderilen.size(), 1u);
  EXPECT_EQ(o.gonderilen[0], kalemler({{"12", 1}, {"7", 2}, {"5", 1}}));
}

// The worked example: prices, line amounts, total and the order sent.
TEST(Siparis, TutarlarVeGonderilenSiparis) {
  Ortam o;
  o.kur({urun(1, "Kola", 2500), urun(2, "Simit", 1250)});
  EXPECT_EQ(o.bul<Etiket>(QStringLiteral("siparisBaslik"))->metin(),
            QStringLiteral("PC 7 · sipariş"));
  o.ekle("1");
  o.ekle("1");
  o.ekle("2");
  EXPECT_EQ(o.ekran->sepetSatirlari(),
            (std::vector<SepetSatiri>{{"1", "Kola", 2, 2500}, {"2", "Simit", 1, 1250}}));
  EXPECT_EQ(o.toplam(), QStringLiteral("62,50 TL"));
  test::onizle(*o.ekran, "siparis_sepet");
  o.tikla(QStringLiteral("siparisGonder"));
  ASSERT_EQ(o.gonderilen.size(), 1u);
  EXPECT_EQ(o.gonderilen[0], kalemler({{"1", 2}, {"2", 1}}));
  EXPECT_EQ(o.kapat, 0);
}

// Sending needs a basket line; closing sends nothing.
TEST(Siparis, GonderVeKapatKurallari) {
  Ortam o;
  o.kur({urun(1, "Kola", 2500)});
  EXPECT_TRUE(o.gorunur(QStringLiteral("sepetBos")));
  EXPECT_EQ(o.toplam(), QStringLiteral("0 TL"));
  EXPECT_FALSE(o.gonderilebilir());
  QTest::mouseClick(o.bul(QStringLiteral("siparisGonder")), Qt::LeftButton);
  EXPECT_TRUE(o.gonderilen.empty());

  o.ekle("1");
  EXPECT_FALSE(o.gorunur(QStringLiteral("sepetBos")));
  EXPECT_TRUE(o.gonderilebilir());
  o.azalt("1");
  EXPECT_TRUE(o.gorunur(QStringLiteral("sepetBos")));
  EXPECT_FALSE(o.gonderilebilir());

  // A basket whose only item left the menu has no line: nothing to send.
  o.ekle("1");
  o.ayarla({urun(2, "Simit", 1250)});
  EXPECT_TRUE(o.gorunur(QStringLiteral("sepetBos")));
  EXPECT_FALSE(o.gonderilebilir());

  // An empty menu waits for the cashier; the basket is kept for its return.
  o.ayarla({});
  EXPECT_TRUE(o.gorunur(QStringLiteral("urunBekleniyor")));
  EXPECT_FALSE(o.gorunur(QStringLiteral("urunIzgarasi")));
  test::onizle(*o.ekran, "siparis_menu_bekleniyor");
  o.ayarla({urun(1, "Kola", 2500)});
  EXPECT_EQ(o.sepet(), kalemler({{"1", 1}}));

  o.tikla(QStringLiteral("siparisKapat"));
  EXPECT_EQ(o.kapat, 1);
  EXPECT_TRUE(o.gonderilen.empty());
  EXPECT_EQ(o.bul<SimgeDugmesi>(QStringLiteral("siparisKapat"))->toolTip(),
            QStringLiteral("Kapat"));
}

// Without the link an order would be dropped: sending waits, the basket stays and the
// note says why; the link's return sends the same basket.
TEST(Siparis, BaglantiYokkenGonderilmez) {
  const QString normalNot =
      QStringLiteral("Sipariş kasaya gider. Onaylanınca hesabınıza eklenir ve getirilir.");
  const QString kopukNot =
      QStringLiteral("Kasa bağlantısı yok. Sepetiniz duruyor; bağlantı gelince gönderebilirsiniz.");
  auto notMetni = [](Ortam& o) {
    return o.bul<MetinBlogu>(QStringLiteral("siparisNotu"))->metin();
  };
  Ortam o;
  o.kur(menu());
  o.ekle("12");
  o.ekle("12");
  EXPECT_TRUE(o.gonderilebilir());
  EXPECT_EQ(notMetni(o), normalNot);

  o.bagli = false;
  o.ayarla(menu());
  EXPECT_FALSE(o.gonderilebilir());
  EXPECT_EQ(notMetni(o), kopukNot);
  QTest::mouseClick(o.bul(QStringLiteral("siparisGonder")), Qt::LeftButton);
  QTest::keyClick(o.bul(QStringLiteral("siparisGonder")), Qt::Key_Space);
  EXPECT_TRUE(o.gonderilen.empty());
  // Adding and taking out still work offline.
  o.ekle("9");
  o.azalt("9");
  EXPECT_EQ(o.sepet(), kalemler({{"12", 2}}));
  test::onizle(*o.ekran, "siparis_baglanti_yok");

  // A screen opened without the link starts disabled too.
  Ortam yeni;
  yeni.bagli = false;
  yeni.kur(menu());
  yeni.ekle("12");
  EXPECT_FALSE(yeni.gonderilebilir());

  o.bagli = true;
  o.ayarla(menu());
  EXPECT_EQ(notMetni(o), normalNot);
  o.tikla(QStringLiteral("siparisGonder"));
  ASSERT_EQ(o.gonderilen.size(), 1u);
  EXPECT_EQ(o.gonderilen[0], kalemler({{"12", 2}}));
}

std::vector<QString> gorunenUrunler(Ortam& o) {
  std::vector<std::pair<std::pair<int, int>, QString>> kartlar;
  for (auto* k : o.ekran->findChildren<QWidget*>()) {
    if (k->objectName().startsWith(QStringLiteral("urun:")) && k->isVisibleTo(o.ekran.get()))
      kartlar.push_back({{k->y(), k->x()}, k->objectName().mid(5)});
  }
  std::sort(kartlar.begin(), kartlar.end());
  std::vector<QString> sonuc;
  for (auto& k : kartlar) sonuc.push_back(k.second);
  return sonuc;
}

QStringList gorunenCipler(Ortam& o) {
  std::vector<std::pair<int, QString>> c;
  for (auto* k : o.ekran->findChildren<Cip*>())
    if (k->isVisibleTo(o.ekran.get()))
      c.emplace_back(k->mapTo(o.ekran.get(), QPoint()).x(), k->text());
  std::sort(c.begin(), c.end());
  QStringList l;
  for (auto& k : c) l << k.second;
  return l;
}

// Categories in first-seen order, chips only for two or more, filtering by chip.
TEST(Siparis, KategorilerVeCipler) {
  Ortam o;
  o.kur({urun(1, "Çay", 100, "İçecek"), urun(2, "Tost", 200, "Yiyecek"),
         urun(3, "Kola", 300, "İçecek"), urun(4, "Sakız", 50), urun(6, "Lokum", 70, 3)});
  EXPECT_EQ(o.ekran->kategoriler(), (QStringList{"İçecek", "Yiyecek", "Diğer", "3"}));
  EXPECT_EQ(gorunenCipler(o), (QStringList{"İçecek", "Yiyecek", "Diğer", "3"}));
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("İçecek"));
  EXPECT_TRUE(o.bul<Cip>(QStringLiteral("kategori:İçecek"))->secili());
  EXPECT_EQ(gorunenUrunler(o), (std::vector<QString>{"1", "3"}));
  test::onizle(*o.ekran, "siparis_kategoriler");

  o.tikla(QStringLiteral("kategori:Diğer"));
  EXPECT_EQ(gorunenUrunler(o), (std::vector<QString>{"4"}));
  EXPECT_TRUE(o.bul<Cip>(QStringLiteral("kategori:Diğer"))->secili());
  EXPECT_FALSE(o.bul<Cip>(QStringLiteral("kategori:İçecek"))->secili());
  o.tikla(QStringLiteral("kategori:Diğer"));  // the chosen chip again: no change
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Diğer"));

  // A redraw keeps the choice; a menu without it falls back to the first category.
  o.ayarla({urun(1, "Çay", 100, "İçecek"), urun(4, "Sakız", 50)});
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Diğer"));
  o.ayarla({urun(2, "Tost", 200, "Yiyecek"), urun(1, "Çay", 100, "İçecek")});
  EXPECT_EQ(o.ekran->seciliKategori(), QStringLiteral("Yiyecek"));
  EXPECT_EQ(gorunenUrunler(o), (std::vector<QString>{"2"}));

  // No category anywhere: one group, "Diğer", and no chip row.
  o.ayarla({urun(1, "Çay", 100), urun(2, "Tost", 200), urun(3, "Kola", 300)});
  EXPECT_EQ(o.ekran->kategoriler(), QStringList{QStringLiteral("Diğer")});
  EXPECT_FALSE(o.gorunur(QStringLiteral("siparisKategorileri")));
  EXPECT_EQ(gorunenUrunler(o), (std::vector<QString>{"1", "2", "3"}));
}

// Once-a-second redraws change nothing the customer is doing: the grid's scroll,
// the widgets under the pointer, the basket.
TEST(Siparis, YenidenCizimDurumuKorur) {
  std::vector<Json> uzun;
  for (int i = 0; i < 24; ++i) uzun.push_back(urun(i, "Ürün", 100 * i, "Atıştırmalık"));
  Ortam o;
  o.kur(uzun);
  auto* izgara = o.bul<KaydirmaAlani>(QStringLiteral("urunIzgarasi"));
  ASSERT_GT(izgara->verticalScrollBar()->maximum(), 0);
  izgara->verticalScrollBar()->setValue(200);
  o.ekle("23");
  QWidget* kart = o.bul(QStringLiteral("urun:23"));
  for (int i = 0; i < 3; ++i) o.ayarla(uzun);
  EXPECT_EQ(izgara->verticalScrollBar()->value(), 200);
  EXPECT_EQ(o.bul(QStringLiteral("urun:23")), kart);
  EXPECT_EQ(o.sepet(), kalemler({{"23", 1}}));
  test::onizle(*o.ekran, "siparis_uzun_menu");
}

// What the screens add up, multiply or subtract from a cashier's numbers stays at the
// ends of int64 (the sanitizer build aborts on an overflow; release would show garbage).
TEST(EkranTutarlari, UcSayilarTasmaz) {
  constexpr std::int64_t kEnBuyuk = INT64_MAX, kEnKucuk = INT64_MIN;
  auto satir = [](std::int64_t fiyat, std::int64_t adet) {
    return SepetSatiri{QStringLiteral("1"), QStringLiteral("Kola"), adet, fiyat};
  };
  auto ucret = [](std::int64_t toplam, std::int64_t siparis) {
    SureDolduGirdileri g;
    g.toplam = toplam;
    g.siparisTutari = siparis;
    SureDoldu ekran(g);
    return ekran.findChild<Etiket*>(QStringLiteral("ozetUcret"))->metin();
  };
  auto oran = [](std::int64_t kalan, std::int64_t gecen) {
    PanelGirdileri g;
    g.sureli = true;
    g.kalan = kalan;
    g.gecen = gecen;
    return QString::number(Panel::ilerlemeOrani(g), 'f', 3);
  };
  // Five of an item whose price is at the end of int64: read as 2^61, times 5.
  auto sepet = [] {
    Ortam o;
    o.kur({urun(1, "Pahalı", kEnBuyuk)});
    for (int i = 0; i < 5; ++i) o.ekle("1");
    return o.toplam();
  };
  const struct {
    const char* ad;
    std::function<QString()> hesap;
    QString beklenen;
  } durumlar[] = {
      {"satır: en büyük × 2", [&] { return tl(Siparis::satirTutari(satir(kEnBuyuk, 2))); },
       tl(kEnBuyuk)},
      {"satır: en küçük × 3", [&] { return tl(Siparis::satirTutari(satir(kEnKucuk, 3))); },
       tl(kEnKucuk)},
      {"toplam: en büyük iki satır",
       [&] { return tl(Siparis::toplamIcin({satir(kEnBuyuk, 1), satir(kEnBuyuk, 1)})); },
       tl(kEnBuyuk)},
      {"toplam: en küçük iki satır",
       [&] { return tl(Siparis::toplamIcin({satir(kEnKucuk, 1), satir(kEnKucuk, 1)})); },
       tl(kEnKucuk)},
      {"toplam: taşan satır sonra eksi",
       [&] { return tl(Siparis::toplamIcin({satir(kEnBuyuk, 2), satir(-5, 1)})); },
       tl(kEnBuyuk - 5)},
      {"menüden sepete", sepet, tl(kEnBuyuk)},
      {"süre ücreti: en küçük − en büyük", [&] { return ucret(kEnKucuk, kEnBuyuk); },
       tl(kEnKucuk)},
      {"süre ücreti: en büyük − en küçük", [&] { return ucret(kEnBuyuk, kEnKucuk); },
       tl(kEnBuyuk)},
      {"ilerleme: en büyük + en büyük", [&] { return oran(kEnBuyuk, kEnBuyuk); },
       QStringLiteral("1.000")},
      {"ilerleme: 1 + en büyük", [&] { return oran(1, kEnBuyuk); }, QStringLiteral("0.000")},
      {"ilerleme: en büyük + 1", [&] { return oran(kEnBuyuk, 1); }, QStringLiteral("1.000")},
      {"ilerleme: en küçük + en küçük", [&] { return oran(kEnKucuk, kEnKucuk); },
       QStringLiteral("1.000")},
  };
  for (const auto& d : durumlar) EXPECT_EQ(d.hesap(), d.beklenen) << d.ad;
}

}  // namespace
}  // namespace vek
