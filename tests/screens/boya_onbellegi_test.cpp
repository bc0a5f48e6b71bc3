#include "app/screens/kit/dugme.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/girdi.h"
#include "app/screens/kit/tema.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace vek {
namespace {

// A ground that changes under the widget between paints, the way the shell's logo
// does: stripes shifted by kaydir pixels.
class Zemin : public QWidget {
 public:
  int kaydir = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), tema::kKabukArka);
    for (int x = -40 + kaydir % 40; x < width(); x += 40)
      p.fillRect(QRect(x, 0, 17, height()), QColor(0x22, 0x8D, 0xA0));
  }
};

// One widget on a ground, painted like a window: into an opaque picture.
struct Sahne {
  std::unique_ptr<Zemin> zemin = std::make_unique<Zemin>();
  QWidget* w = nullptr;

  Sahne(const std::function<QWidget*(QWidget*)>& kur, QSize boyut) {
    zemin->resize(boyut + QSize(20, 20));
    w = kur(zemin.get());
    w->setGeometry(QRect(QPoint(10, 10), boyut));
  }
  QImage boya(int kaydir) {
    zemin->kaydir = kaydir;
    QImage r(zemin->size(), QImage::Format_RGB32);
    zemin->render(&r);
    return r;
  }
};

struct Durum {
  const char* ad;
  std::function<QWidget*(QWidget*)> kur;
  QSize boyut;
};

Etiket* etiket(QWidget* e, Etiket::Bicim b, const char* metin, qreal olcek) {
  auto* et = new Etiket(b, QString::fromUtf8(metin), e);
  et->olcekAyarla(olcek);
  return et;
}

std::vector<Durum> durumlar() {
  Etiket::Bicim kart;
  kart.zemin = tema::kKartZemin;  // see-through, with a border: two shapes
  kart.cizgi = tema::kKartKenar;
  kart.kose = 18;
  Etiket::Bicim rozet;
  rozet.zemin = QColor(0x1E, 0x3A, 0x5F);
  rozet.kose = 14;
  rozet.kalinlik = 700;
  rozet.icX = 12;
  Etiket::Bicim yazi;
  yazi.boyut = 18;
  yazi.enFazlaSatir = 2;
  yazi.renk = tema::kKoyuUstuMetin;
  Etiket::Bicim iri;  // glyphs too big for the glyph cache: drawn as one filled path
  iri.boyut = 90;
  iri.kalinlik = 800;
  Etiket::Bicim saat;
  saat.boyut = 26;
  saat.esitRakam = true;
  return {
      {"kart", [=](QWidget* e) { return etiket(e, kart, "", 1.406); }, {480, 330}},
      {"kart-1x", [=](QWidget* e) { return etiket(e, kart, "", 1); }, {340, 240}},
      {"rozet", [=](QWidget* e) { return etiket(e, rozet, "Bilgisayar boşta", 1.406); }, {210, 42}},
      {"iki-satir",
       [=](QWidget* e) {
         return etiket(e, yazi, "Kasadan süre isteyin. Süre başlayınca bilgisayar açılır.", 1.406);
       },
       {420, 70}},
      {"iri", [=](QWidget* e) { return etiket(e, iri, "PC 07", 1.406); }, {380, 140}},
      {"saat", [=](QWidget* e) { return etiket(e, saat, "14:37", 1.406); }, {120, 50}},
      {"dugme-cerceveli",
       [](QWidget* e) {
         auto* d = new Dugme(
             QStringLiteral("30 dakika"), [] {}, 50, 16, tema::kDinlenmeKoyu, e);
         d->olcekAyarla(1.406);
         return d;
       },
       {290, 70}},
      {"dugme-ince",
       [](QWidget* e) {
         return new Dugme(
             QStringLiteral("2 saat"), [] {}, 50, 16, tema::kDinlenmeKoyu, e);
       },
       {200, 50}},
      {"dugme-dolu",
       [](QWidget* e) {
         return new Dugme(
             QStringLiteral("Kasaya gönder"), [] {}, 52, 16, e);
       },
       {300, 52}},
      {"dugme-kapali",  // dimmed: drawn with opacity
       [](QWidget* e) {
         return new Dugme(QStringLiteral("Talebi geri al"), {}, 48, 16, tema::kDinlenmeKoyu, e);
       },
       {240, 48}},
      {"girdi",
       [](QWidget* e) {
         auto* g = new Girdi(QStringLiteral("Üye numaranız"), false, e);
         g->olcekAyarla(1.406);
         return g;
       },
       {400, 62}},
  };
}

// Painted again over a ground that moved, a widget looks exactly as one painted
// straight onto that ground, whether its layers come from pictures or not.
TEST(BoyaOnbellegi, TekrarBoyamaDogrudanBoyamaylaAyniPiksel) {
  for (const Durum& d : durumlar()) {
    Sahne onbellekli(d.kur, d.boyut);
    onbellekli.boya(0);  // the first paint draws straight
    for (const int kaydir : {7, 13, 29}) {
      Sahne taze(d.kur, d.boyut);
      EXPECT_EQ(onbellekli.boya(kaydir), taze.boya(kaydir)) << d.ad << " " << kaydir;
    }
  }
}

// The pictures are made, and for the shapes the lock screen repaints most, used: the
// see-through card's fill and outline are copied, not filled anew.
TEST(BoyaOnbellegi, KartKatmanlariResimdenGelir) {
  Etiket::Bicim b;
  b.zemin = tema::kKartZemin;
  b.cizgi = tema::kKartKenar;
  b.kose = 18;
  Sahne s([&](QWidget* e) { return etiket(e, b, "", 1.406); }, {480, 330});
  auto* kart = static_cast<Etiket*>(s.w);
  s.boya(0);
  EXPECT_FALSE(kart->resimli());
  s.boya(5);
  EXPECT_TRUE(kart->resimli());
  EXPECT_EQ(kart->resimliKatman(), 2);
}

// A picture of the whole screen made once (a view's first frame) is no repaint: it
// neither makes pictures nor counts as the first paint; the screen's own paints do.
TEST(BoyaOnbellegi, DisCizimResimYapmaz) {
  Etiket::Bicim b;
  b.zemin = tema::kKartZemin;
  b.cizgi = tema::kKartKenar;
  b.kose = 18;
  Sahne s([&](QWidget* e) { return etiket(e, b, "", 1.406); }, {480, 330});
  auto* kart = static_cast<Etiket*>(s.w);
  {
    const boya_onbellegi::DisCizim dis;
    s.boya(0);
    s.boya(3);
  }
  EXPECT_FALSE(kart->resimli());
  s.boya(0);  // the first paint of its own
  EXPECT_FALSE(kart->resimli());
  s.boya(5);
  EXPECT_TRUE(kart->resimli());
  {
    const boya_onbellegi::DisCizim dis;  // made pictures are used, the same pixels
    Sahne taze([&](QWidget* e) { return etiket(e, b, "", 1.406); }, {480, 330});
    EXPECT_EQ(s.boya(9), taze.boya(9));
  }
}

// Whatever changes what a widget shows drops its pictures: the next paint shows the
// change, not the old picture.
TEST(BoyaOnbellegi, DegisiklikResmiBirakir) {
  Etiket::Bicim b;
  b.zemin = QColor(0x1E, 0x3A, 0x5F);
  b.kose = 14;
  b.icX = 12;
  const struct {
    const char* ad;
    std::function<void(Etiket&)> degistir;
  } degisiklikler[] = {
      {"metin", [](Etiket& e) { e.metinAyarla(QStringLiteral("Bilgisayar kilitli")); }},
      {"renk", [](Etiket& e) { e.renkAyarla(tema::kKoyuHata); }},
      {"zemin", [](Etiket& e) { e.zeminAyarla(tema::kUyariZemin, tema::kUyariYazi); }},
      {"kalinlik", [](Etiket& e) { e.kalinlikAyarla(400); }},
      {"olcek", [](Etiket& e) { e.olcekAyarla(1.2); }},
      {"boyut", [](Etiket& e) { e.resize(200, 38); }},
      {"yazi tipi",
       [](Etiket& e) {
         QFont f = e.font();
         f.setItalic(true);
         e.setFont(f);
       }},
  };
  for (const auto& d : degisiklikler) {
    auto kur = [&](QWidget* e) { return etiket(e, b, "Bilgisayar boşta", 1.406); };
    Sahne eski(kur, {210, 42});
    eski.boya(0);
    eski.boya(3);  // pictures made
    auto* et = static_cast<Etiket*>(eski.w);
    ASSERT_TRUE(et->resimli()) << d.ad;
    d.degistir(*et);
    Sahne yeni(kur, {210, 42});
    d.degistir(*static_cast<Etiket*>(yeni.w));
    EXPECT_EQ(eski.boya(9), yeni.boya(9)) << d.ad;
    EXPECT_EQ(eski.boya(11), yeni.boya(11)) << d.ad;  // and its new pictures
  }
}

// A button's look follows the pointer, the press and the keyboard focus: each state
// change shows at once even with pictures kept of the previous one.
TEST(BoyaOnbellegi, DugmeDurumlari) {
  auto kur = [](QWidget* e) {
    return new Dugme(
        QStringLiteral("1 saat"), [] {}, 50, 16, tema::kDinlenmeKoyu, e);
  };
  const struct {
    const char* ad;
    std::function<void(Dugme&)> degistir;
  } degisiklikler[] = {
      {"basili", [](Dugme& d) { d.setDown(true); }},
      {"kapali", [](Dugme& d) { d.ayarla(QStringLiteral("1 saat"), {}); }},
      {"yazi", [](Dugme& d) { d.ayarla(QStringLiteral("2 saat"), [] {}); }},
      {"gorunum",
       [](Dugme& d) {
         d.ayarla(
             QStringLiteral("1 saat"), [] {}, tema::kSekmeSecili);
       }},
  };
  for (const auto& d : degisiklikler) {
    Sahne eski(kur, {200, 50});
    eski.boya(0);
    eski.boya(3);
    d.degistir(*static_cast<Dugme*>(eski.w));
    Sahne yeni(kur, {200, 50});
    d.degistir(*static_cast<Dugme*>(yeni.w));
    EXPECT_EQ(eski.boya(9), yeni.boya(9)) << d.ad;
    EXPECT_EQ(eski.boya(11), yeni.boya(11)) << d.ad;
  }
}

}  // namespace
}  // namespace vek
