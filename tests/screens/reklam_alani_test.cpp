#include "app/screens/reklam_alani.h"

#include "vek_config.h"

#include <gtest/gtest.h>
#include <QTest>

namespace vek {
namespace {

QStringList metinler(const std::vector<Reklam>& liste) {
  QStringList s;
  for (const Reklam& r : liste) s << r.metin;
  return s;
}

const QString kHatirlatma = QStringLiteral("Süre ve ödeme için kasaya başvurun.");

TEST(ReklamAlani, Dongu) {
  const Reklam x{QStringLiteral("X"), {}, false};
  const Reklam ipucu{QStringLiteral("İpucu"), {}, true};
  const Reklam resimli{{}, QStringLiteral("https://ornek/a.png"), false};

  // Promotions of the feed are the whole rotation: no announcement, welcome or reminder.
  EXPECT_EQ(metinler(reklamDongusu({x, ipucu}, QStringLiteral("S"), QStringLiteral("D"))),
            QStringList{QStringLiteral("X")});
  EXPECT_EQ(reklamDongusu({resimli}, {}, {}).front().gorsel, resimli.gorsel);

  // Only product hints: announcement, the hints, welcome, reminder.
  EXPECT_EQ(metinler(reklamDongusu({ipucu}, QStringLiteral("Arena"), QStringLiteral("Duyuru"))),
            (QStringList{QStringLiteral("Duyuru"), QStringLiteral("İpucu"),
                         QStringLiteral("Arena · hoş geldiniz"), kHatirlatma}));

  // Empty feed, a salon and no announcement: four built-in hints, welcome, reminder.
  const QStringList bos = metinler(reklamDongusu({}, QStringLiteral("Arena"), {}));
  ASSERT_EQ(bos.size(), 6);
  EXPECT_EQ(bos[0], QStringLiteral("Siparişini masandan ver: Panelde \"Sipariş ver\"e bas, "
                                   "kasaya gitmene gerek yok."));
  EXPECT_EQ(bos[1], QStringLiteral("Yetkili çağırmak için paneldeki \"Yetkili çağır\"a bas."));
  EXPECT_EQ(
      bos[2],
      QStringLiteral("tarvento DAV yakında: salonları haritada gör, sıra al, turnuvalara katıl."));
  EXPECT_EQ(bos[3], QStringLiteral("Bu salon tarvento ile yönetiliyor · ") +
                        QString::fromUtf8(yapi::kUreticiAdresi));
  EXPECT_EQ(bos[4], QStringLiteral("Arena · hoş geldiniz"));
  EXPECT_EQ(bos[5], kHatirlatma);

  EXPECT_EQ(reklamDongusu({}, {}, {}).size(), 5u);
}

TEST(ReklamAlani, AdimlarDonerVeGecisYapar) {
  ReklamAlaniGirdileri g;
  g.liste = {{QStringLiteral("A"), {}, false}, {QStringLiteral("B"), {}, false}};
  ReklamAlani alan(g);
  alan.resize(600, 90);
  alan.show();
  EXPECT_EQ(alan.gosterilen().metin, QStringLiteral("A"));
  alan.ilerle();
  EXPECT_EQ(alan.gosterilen().metin, QStringLiteral("B"));
  EXPECT_TRUE(alan.gecisSuruyor());
  QTRY_VERIFY_WITH_TIMEOUT(!alan.gecisSuruyor(), 3000);
  alan.ilerle();
  EXPECT_EQ(alan.gosterilen().metin, QStringLiteral("A"));

  // A new list shows at the next redraw; the position continues.
  g.liste.push_back({QStringLiteral("C"), {}, false});
  alan.girdileriAyarla(g);
  EXPECT_EQ(alan.adim(), 2);
  EXPECT_EQ(alan.gosterilen().metin, QStringLiteral("C"));

  // The timer drives the steps (8 s in use; short here).
  alan.adimSuresiAyarla(20);
  QTRY_VERIFY_WITH_TIMEOUT(alan.adim() >= 4, 3000);
}

// A picture replaces the text once loaded; while it loads nothing shows; without a
// loaded picture the text shows.
TEST(ReklamAlani, GorselVeMetinBicimi) {
  QImage kirmizi(40, 20, QImage::Format_RGB32);
  kirmizi.fill(Qt::red);
  std::optional<QImage> durum;
  ReklamAlaniGirdileri g;
  g.liste = {{QStringLiteral("MMMMMMMM"), QStringLiteral("https://o/r.png"), false}};
  g.gorselBul = [&](const QString&) { return durum; };

  // Painted over black, as on the lock screen (the area has no fill of its own).
  auto resim = [&](ReklamAlani& a) {
    QImage r(a.size(), QImage::Format_RGB32);
    r.fill(Qt::black);
    a.render(&r, {}, {}, QWidget::DrawChildren);
    return r;
  };
  auto kirmiziMi = [](const QImage& r) { return r.pixelColor(r.rect().center()) == Qt::red; };
  auto yaziVarMi = [](const QImage& r) {
    for (int x = 8; x < r.width() - 8; ++x)
      if (r.pixelColor(x, r.height() / 2).lightness() > 120) return true;
    return false;
  };

  durum = std::nullopt;
  {
    ReklamAlani a(g);
    a.resize(400, 90);
    const QImage r = resim(a);
    EXPECT_TRUE(yaziVarMi(r));
    EXPECT_FALSE(kirmiziMi(r));
  }
  durum = QImage();  // loading
  {
    ReklamAlani a(g);
    a.resize(400, 90);
    EXPECT_FALSE(yaziVarMi(resim(a)));
  }
  durum = kirmizi;
  {
    ReklamAlani a(g);
    a.resize(400, 90);
    EXPECT_TRUE(kirmiziMi(resim(a)));
  }
}

}  // namespace
}  // namespace vek
