#include "app/controller/pencere_korumasi.h"

#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/sahte_pencere.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

struct SabitEkran : EkranBilgisi {
  QList<Ekran> liste;
  QList<Ekran> ekranlar() const override { return liste; }
  QPoint imlec() const override { return {}; }
};

Ekran monitor(QRect alan, bool birincil = false, QString ad = {}) {
  return Ekran{alan.size(), 1.0, alan.adjusted(0, 0, 0, -40), alan, birincil, std::move(ad)};
}

struct KayitliKilit : YerelKilit {
  QStringList c;
  void tuslariEngelle(bool e) override { c << (e ? "engelle" : "birak"); }
  void onPlanKaydet() override { c << "kaydet"; }
  void oyunuIndir() override { c << "indir"; }
  void oyunuGetir() override { c << "getir"; }
};

class KorumaTest : public ::testing::Test {
 protected:
  KorumaTest() { ekran_.liste = {Ekran{QSize(2560, 1440), 2.0, QRect(0, 0, 1280, 700)}}; }
  test::SahtePencere pencere_;
  SabitEkran ekran_;
  KayitliKilit kilit_;
  bool gevsek_ = false;
  QString secilen_;
  PencereKorumasi k_{pencere_, &ekran_, kilit_, [this] { return gevsek_; },
                     [this] { return secilen_; }};
};

// The output staff chose by name takes the primary's place, the others get covers; a
// name no output has (unplugged) leaves the primary.
TEST_F(KorumaTest, SecilenEkranBirincilinYeriniAlir) {
  const QRect sol(0, 0, 1920, 1080), sag(1920, 0, 2560, 1440);
  ekran_.liste = {monitor(sol, true, "DP-1"), monitor(sag, false, "HDMI-A-1")};
  struct {
    QString secilen;
    QRect alan;
  } const durumlar[] = {{"", sol}, {"HDMI-A-1", sag}, {"DP-1", sol}, {"DP-9", sol}};
  for (const auto& d : durumlar) {
    secilen_ = d.secilen;
    EXPECT_EQ(k_.ekranAlani(), d.alan) << d.secilen.toStdString();
    EXPECT_EQ(k_.ortuAlanlari(), QList<QRect>{d.alan == sol ? sag : sol}) << d.secilen.toStdString();
  }
}

TEST_F(KorumaTest, EkranAlaniVeYanPanel) {
  EXPECT_EQ(k_.ekranAlani(), QRect(0, 0, 1280, 720));
  EXPECT_EQ(PencereKorumasi::yanPanel(k_.ekranAlani()), QRect(916, 16, 348, 688));
  ekran_.liste.clear();
  EXPECT_EQ(k_.ekranAlani(), QRect(0, 0, 1920, 1080));
}

TEST_F(KorumaTest, HerGorunumIcinDuzen) {
  // Floating or not, the window takes the view's place in the same step: never shown
  // at the old place with the new view.
  // The lock is left alone by the window manager from its first step.
  const QStringList tamEkran{"kilitle(true;0,0,1280,720)", "boyutlanabilir(false)",  "tasinabilir(false)",
                             "hepUstte",      "sinirlar(0,0,1280,720)", "ortuler(true;)",
                             "odakla"};
  struct Durum {
    Gorunum g;
    bool gevsek;
    QStringList beklenen;
  };
  const Durum durumlar[] = {
      {Gorunum::kilit, false, tamEkran},
      {Gorunum::kurulum, false, tamEkran},
      // A loose lock covers the display as an ordinary window and guards nothing.
      {Gorunum::kilit,
       true,
       {"yuzdur(false;0,0,1280,720)", "boyutlanabilir(false)", "tasinabilir(false)", "hepUstte",
        "sinirlar(0,0,1280,720)", "ortuler(false;)", "odakla"}},
      {Gorunum::kurulum,
       true,
       {"yuzdur(false;330,-10,620,720)", "ortuler(false;)", "boyutlanabilir(true)",
        "tasinabilir(true)", "hepUstte", "boyut(620x720)", "ortala(0,0,1280,700)", "odakla"}},
      {Gorunum::mini,
       false,
       {"yuzdur(true;960,0,320,92)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "boyut(320x92)", "sagUsteHizala(0,0,1280,700)"}},
      {Gorunum::panel,
       false,
       {"yuzdur(true;916,16,348,688)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "sinirlar(916,16,348,688)"}},
      {Gorunum::mesaj,
       false,
       {"yuzdur(false;916,16,348,688)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "sinirlar(916,16,348,688)", "odakla"}},
      {Gorunum::siparis,
       false,
       {"yuzdur(false;210,40,860,620)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "boyut(860x620)", "ortala(0,0,1280,700)", "odakla"}},
      {Gorunum::oyunlar,
       false,
       {"yuzdur(false;210,40,860,620)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "boyut(860x620)", "ortala(0,0,1280,700)", "odakla"}},
      {Gorunum::bakim,
       false,
       {"yuzdur(true;960,0,320,80)", "ortuler(false;)", "boyutlanabilir(false)",
        "tasinabilir(true)", "hepUstte", "boyut(320x80)", "sagUsteHizala(0,0,1280,700)"}},
  };
  for (const auto& d : durumlar) {
    pencere_.kayit.clear();
    gevsek_ = d.gevsek;
    k_.duzenle(std::nullopt, d.g);
    EXPECT_EQ(pencere_.kayit, d.beklenen) << gorunumAdi(d.g) << (d.gevsek ? " gevşek" : "");
  }
}

// A racing rig: three monitors side by side, the primary in the middle and not the
// first one listed, plus a mirror of the primary and a monitor listed twice.
TEST_F(KorumaTest, BirincilMonitorVeOrtuler) {
  const QRect sol(0, 0, 1920, 1080), orta(1920, 0, 1920, 1080), sag(3840, 0, 1920, 1080);
  ekran_.liste = {monitor(sol), monitor(orta, true), monitor(sag), monitor(orta), monitor(sag)};
  EXPECT_EQ(k_.ekranAlani(), orta);
  EXPECT_EQ(k_.gorunurAlan(), QRect(1920, 0, 1920, 1040));
  EXPECT_EQ(k_.ortuAlanlari(), (QList<QRect>{sol, sag}));
  EXPECT_EQ(PencereKorumasi::yanPanel(k_.ekranAlani()), QRect(3476, 16, 348, 1048));

  struct Durum {
    Gorunum g;
    QStringList icerir;
  };
  const Durum durumlar[] = {
      {Gorunum::kilit,
       {"kilitle(true;1920,0,1920,1080)", "sinirlar(1920,0,1920,1080)",
        "ortuler(true;0,0,1920,1080;3840,0,1920,1080)"}},
      {Gorunum::kurulum,
       {"sinirlar(1920,0,1920,1080)", "ortuler(true;0,0,1920,1080;3840,0,1920,1080)"}},
      {Gorunum::panel,
       {"yuzdur(true;3476,16,348,1048)", "ortuler(false;)", "sinirlar(3476,16,348,1048)"}},
      {Gorunum::mini,
       {"yuzdur(true;3520,0,320,92)", "ortuler(false;)", "sagUsteHizala(1920,0,1920,1040)"}},
      {Gorunum::siparis,
       {"yuzdur(false;2450,210,860,620)", "ortuler(false;)", "ortala(1920,0,1920,1040)"}},
  };
  for (const auto& d : durumlar) {
    pencere_.kayit.clear();
    k_.duzenle(std::nullopt, d.g);
    for (const QString& k : d.icerir) {
      EXPECT_TRUE(pencere_.kayit.contains(k)) << gorunumAdi(d.g) << ": " << k.toStdString();
    }
  }

  // No monitor marked primary: the first one listed; only the monitor itself, no covers.
  ekran_.liste = {monitor(sag), monitor(sol)};
  EXPECT_EQ(k_.ekranAlani(), sag);
  EXPECT_EQ(k_.ortuAlanlari(), QList<QRect>{sol});
  // One monitor spanning the others (an output with monitors carved out of it) overlaps
  // the primary: it gets no cover, the lock would be under it.
  ekran_.liste = {monitor(QRect(0, 0, 5760, 1080)), monitor(orta, true), monitor(sag)};
  EXPECT_EQ(k_.ortuAlanlari(), QList<QRect>{sag});
}

// Every guard step puts the covers back (and raises them unless relaxed), only while
// the window itself is laid out full screen.
TEST_F(KorumaTest, OrtulerHerAdimdaKorunur) {
  const QRect sol(-1280, 0, 1280, 1024), ana(0, 0, 1920, 1080);
  ekran_.liste = {monitor(ana, true), monitor(sol)};
  struct Durum {
    Gorunum g;
    std::optional<Gorunum> pencere;
    bool gevsek;
    QString beklenen;  // empty: no cover command
  };
  const Durum durumlar[] = {
      {Gorunum::kilit, Gorunum::kilit, false, "ortuler(true;-1280,0,1280,1024)"},
      {Gorunum::kilit, Gorunum::kilit, true, "ortuler(false;-1280,0,1280,1024)"},
      {Gorunum::kilit, Gorunum::panel, false, ""},  // still being laid out
      {Gorunum::panel, Gorunum::panel, false, ""},
      {Gorunum::kurulum, Gorunum::kurulum, true, ""},  // a relaxed setup is a window
  };
  for (const auto& d : durumlar) {
    pencere_.kayit.clear();
    gevsek_ = d.gevsek;
    k_.korumaUygula(d.g, d.pencere);
    const QStringList ortu = pencere_.kayit.filter("ortuler(");
    EXPECT_EQ(ortu, d.beklenen.isEmpty() ? QStringList{} : QStringList{d.beklenen})
        << gorunumAdi(d.g) << (d.gevsek ? " gevşek" : "");
  }
}

// A new primary while locked: the lock moves there and the covers to the others; the
// game is not touched. Without a laid-out view nothing happens.
TEST_F(KorumaTest, EkranlarDegisinceYenidenYerlesir) {
  const QRect a(0, 0, 1920, 1080), b(1920, 0, 2560, 1440);
  ekran_.liste = {monitor(a, true), monitor(b)};
  k_.duzenle(std::nullopt, Gorunum::kilit);
  ekran_.liste = {monitor(a), monitor(b, true)};
  pencere_.kayit.clear();
  k_.ekranlarDegisti(Gorunum::kilit);
  EXPECT_TRUE(pencere_.kayit.contains("sinirlar(1920,0,2560,1440)"));
  EXPECT_TRUE(pencere_.kayit.contains("ortuler(true;0,0,1920,1080)"));
  EXPECT_TRUE(kilit_.c.isEmpty());
  pencere_.kayit.clear();
  k_.ekranlarDegisti(std::nullopt);
  EXPECT_TRUE(pencere_.kayit.isEmpty());
}

TEST_F(KorumaTest, OyunKilideGecinceIndirilirDonunceGetirilir) {
  k_.duzenle(Gorunum::mini, Gorunum::kilit);
  k_.duzenle(Gorunum::kilit, Gorunum::panel);
  EXPECT_EQ(kilit_.c, (QStringList{"indir", "getir"}));
  gevsek_ = true;
  kilit_.c.clear();
  k_.duzenle(Gorunum::mini, Gorunum::kilit);
  k_.duzenle(Gorunum::kilit, Gorunum::panel);
  EXPECT_TRUE(kilit_.c.isEmpty());
}

// A failing operation is written on the debug console and the arrangement goes on.
TEST_F(KorumaTest, BasarisizIslemYazilirDuzenSurer) {
  test::AyiklamaYakalayici ayiklama;
  pencere_.hatalar["boyutlanabilir"] = "pencere yok";
  k_.duzenle(std::nullopt, Gorunum::mini);
  EXPECT_EQ(ayiklama.say("[vek] pencere komutu: pencere yok"), 1);
  EXPECT_EQ(pencere_.kayit.size(), 7);
  EXPECT_EQ(pencere_.kayit.last(), "sagUsteHizala(0,0,1280,700)");
}

TEST_F(KorumaTest, KilitBoyutuIkiPikselToleransla) {
  struct Durum {
    QRect sinir;
    bool duzeltilir;
  };
  const Durum durumlar[] = {{QRect(3, 0, 1280, 720), true},
                            {QRect(2, 2, 1282, 718), false},
                            {QRect(0, 0, 800, 600), true}};
  for (const auto& d : durumlar) {
    pencere_.kayit.clear();
    pencere_.sinir = d.sinir;
    k_.kilitBoyutunuKoru(Gorunum::kilit);
    EXPECT_EQ(pencere_.kayit.contains("sinirlar(0,0,1280,720)"), d.duzeltilir)
        << pencere_.kayit.join(' ').toStdString();
  }
  pencere_.kayit.clear();
  pencere_.sinir = QRect(50, 50, 10, 10);
  k_.kilitBoyutunuKoru(Gorunum::mini);  // not a covering view
  EXPECT_TRUE(pencere_.kayit.isEmpty());
}

// The window reports its new size from inside the call that set it: the check does
// not start again there. A size that cannot be set is written with its error and
// checked again at the next event.
TEST_F(KorumaTest, KilitBoyutuKendiBildirimindeYinelenmez) {
  test::AyiklamaYakalayici ayiklama;
  pencere_.boyutBildirir = true;
  pencere_.dinleyiciAyarla([this](PencereOlayi o) {
    if (PencereKorumasi::boyutOlayi(o)) k_.kilitBoyutunuKoru(Gorunum::kilit);
  });
  k_.kilitBoyutunuKoru(Gorunum::kilit);
  EXPECT_EQ(pencere_.kayit, (QStringList{"sinirlariAl?", "sinirlar(0,0,1280,720)"}));
  EXPECT_EQ(pencere_.sinir, QRect(0, 0, 1280, 720));

  pencere_.kayit.clear();
  pencere_.sinir = QRect(0, 0, 800, 600);
  pencere_.hatalar["sinirlar"] = "pencere yok";
  k_.kilitBoyutunuKoru(Gorunum::kilit);
  EXPECT_EQ(ayiklama.say("[vek] pencere komutu: pencere yok"), 1);
  EXPECT_EQ(ayiklama.say("[vek] kilit boyutu: pencere yok"), 1);
  pencere_.kayit.clear();
  k_.kilitBoyutunuKoru(Gorunum::kilit);
  EXPECT_EQ(pencere_.kayit, (QStringList{"sinirlariAl?", "sinirlar(0,0,1280,720)"}));
}

TEST_F(KorumaTest, KilitOneGetirilir) {
  struct Durum {
    const char* ad;
    bool kucultulmus, odakta;
    QString hatali;  // the operation that fails
    QStringList beklenen;
  };
  const Durum durumlar[] = {
      {"küçültülmüş, odak başkasında",
       true,
       false,
       {},
       {"kucultulmusMu?", "geriYukle", "odaktaMi?", "goster", "odakla"}},
      {"odakta", false, true, {}, {"kucultulmusMu?", "odaktaMi?"}},
      // A step that fails ends the bring-to-front, written once with its error.
      {"geri yüklenemiyor", true, false, "geriYukle", {"kucultulmusMu?", "geriYukle"}},
      {"gösterilemiyor", false, false, "goster", {"kucultulmusMu?", "odaktaMi?", "goster"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    test::AyiklamaYakalayici ayiklama;
    pencere_.kayit.clear();
    pencere_.hatalar.clear();
    if (!d.hatali.isEmpty()) pencere_.hatalar[d.hatali] = "pencere yok";
    pencere_.kucultulmus = d.kucultulmus;
    pencere_.odakta = d.odakta;
    k_.kilidiOneGetir();
    EXPECT_EQ(pencere_.kayit, d.beklenen);
    const int hata = d.hatali.isEmpty() ? 0 : 1;
    EXPECT_EQ(ayiklama.say("[vek] pencere komutu: pencere yok"), hata);
    EXPECT_EQ(ayiklama.say("[vek] kilit geri getirilemedi: pencere yok"), hata);
  }
}

TEST_F(KorumaTest, KorumaGevsekKilitte) {
  k_.korumaUygula(Gorunum::kilit, Gorunum::kilit);
  EXPECT_EQ(kilit_.c, QStringList{"engelle"});
  EXPECT_TRUE(pencere_.kayit.contains("odaktaMi?"));
  EXPECT_TRUE(pencere_.kayit.contains("sinirlariAl?"));
  EXPECT_TRUE(pencere_.kayit.contains("kilitle(true)"));

  gevsek_ = true;
  kilit_.c.clear();
  pencere_.kayit.clear();
  k_.korumaUygula(Gorunum::kilit, Gorunum::kilit);
  EXPECT_EQ(kilit_.c, QStringList{"birak"});
  EXPECT_FALSE(pencere_.kayit.contains("odaktaMi?"));  // no forcing to the front
  EXPECT_TRUE(pencere_.kayit.contains("sinirlariAl?"));  // but still covering
  EXPECT_TRUE(pencere_.kayit.contains("kilitle(false)"));  // as an ordinary window

  kilit_.c.clear();
  pencere_.kayit.clear();
  k_.korumaUygula(Gorunum::mini, Gorunum::mini);
  EXPECT_EQ(kilit_.c, (QStringList{"birak", "kaydet"}));
  EXPECT_EQ(pencere_.kayit, QStringList{"yuzdur(true)"});
}

// The counter floats above the game and is raised again at every step; a view that
// took typing gives the focus back to the game when it closes, and only then.
TEST_F(KorumaTest, YuzenGorunumVeOdagiGeriVerme) {
  struct Durum {
    std::optional<Gorunum> onceki;
    Gorunum yeni;
    bool geriVerir;
  };
  const Durum gecisler[] = {
      {Gorunum::siparis, Gorunum::panel, true},  {Gorunum::oyunlar, Gorunum::mini, true},
      {Gorunum::mesaj, Gorunum::panel, true},    {Gorunum::siparis, Gorunum::mesaj, false},
      {Gorunum::panel, Gorunum::mini, false},    {Gorunum::kilit, Gorunum::mini, false},
      {Gorunum::siparis, Gorunum::kilit, false}, {std::nullopt, Gorunum::panel, false},
  };
  for (const auto& d : gecisler) {
    pencere_.kayit.clear();
    k_.duzenle(d.onceki, d.yeni);
    const QString ad = QString::fromUtf8(d.onceki ? gorunumAdi(*d.onceki) : "-") + " -> " +
                       QString::fromUtf8(gorunumAdi(d.yeni));
    // Given back after the view is laid out and floating, never before.
    const bool sonda = !pencere_.kayit.isEmpty() && pencere_.kayit.last() == "odagiGeriVer";
    EXPECT_EQ(sonda, d.geriVerir) << ad.toStdString();
    EXPECT_EQ(pencere_.kayit.count("odagiGeriVer"), d.geriVerir ? 1 : 0) << ad.toStdString();
  }

  struct Adim {
    Gorunum g;
    std::optional<Gorunum> pencere;
    bool yukseltir;
  };
  const Adim adimlar[] = {
      {Gorunum::mini, Gorunum::mini, true},        {Gorunum::panel, Gorunum::panel, true},
      {Gorunum::bakim, Gorunum::bakim, true},      {Gorunum::panel, Gorunum::mini, false},
      {Gorunum::siparis, Gorunum::siparis, false}, {Gorunum::kilit, Gorunum::panel, false},
      {Gorunum::mini, std::nullopt, false},
  };
  for (const auto& a : adimlar) {
    pencere_.kayit.clear();
    k_.korumaUygula(a.g, a.pencere);
    EXPECT_EQ(pencere_.kayit.contains("yuzdur(true)"), a.yukseltir) << gorunumAdi(a.g);
    // The game keeps the focus while the counter floats.
    if (yuzenGorunum(a.g)) EXPECT_FALSE(pencere_.kayit.contains("odakla")) << gorunumAdi(a.g);
  }
}

TEST(YerelKilit, TekrarlananIstekHemenDonerHazirlikBirKez) {
  test::AyiklamaYakalayici ayiklama;
  YerelKilit k;
  k.tuslariEngelle(true);
  k.tuslariEngelle(true);
  k.tuslariEngelle(false);
  k.tuslariEngelle(true);
  EXPECT_EQ(ayiklama.say("[kesu] kilit_tuslar bulunamadı: "), 1);
}

// What reaches a platform's native lock for a run of requests.
struct KancaliKilit : YerelKilit {
  bool hazir = true;
  int hazirlik = 0;
  QStringList c;
  bool hazirla(QString* hata) override {
    ++hazirlik;
    if (!hazir) *hata = "yok";
    return hazir;
  }
  void tut() override { c << "tut"; }
  void birak() override { c << "birak"; }
};

TEST(YerelKilit, YerelKilideGidenler) {
  struct Durum {
    const char* ad;
    bool hazir;
    std::vector<bool> istekler;
    QStringList beklenen;
  };
  const Durum durumlar[] = {
      {"hazırlanamayan kilit hiçbir şey yapmaz", false, {true, true, false, true}, {}},
      // A repeated block request takes the lock again (the window system may have
      // ended it); a repeated release does nothing.
      {"tekrarlanan engel yeniden tutar",
       true,
       {true, true, false, false, true},
       {"tut", "tut", "birak", "tut"}},
      {"ilk istek bırakmak", true, {false, true, true}, {"birak", "tut", "tut"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    test::AyiklamaYakalayici ayiklama;
    KancaliKilit k;
    k.hazir = d.hazir;
    for (bool istek : d.istekler) k.tuslariEngelle(istek);
    EXPECT_EQ(k.c, d.beklenen);
    EXPECT_EQ(k.hazirlik, 1);
    EXPECT_EQ(ayiklama.say("[kesu] kilit_tuslar bulunamadı: yok"), d.hazir ? 0 : 1);
  }
}

}  // namespace
}  // namespace vek
