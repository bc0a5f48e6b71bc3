/*
 * Feeds hand-built states to ekranTanimi and checks the screen description it returns: which
 * alternative the variant holds, which callbacks are set and which values are shown. Tests press
 * the callbacks directly, and each press ends in a recorder that turns the action into one line of
 * text, so no controller, window or link runs here. The callbacks write into the recorder they
 * were composed with, so it has to outlive the description. Most cases take one base state and
 * change single fields of it, so a failure points to the field that caused it.
 */
#include "app/controller/ekran_bilesimi.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vek {
namespace {

// Writes down every action a screen calls, with its arguments.
struct KayitliEylemler : BilesimEylemleri {
  // Lines are added in call order and the recorder itself does not clear them, so a test that
  // compares the whole list starts with a new recorder or clears c first.
  QStringList c;
  // Flags become "1" or "0" so that one string comparison covers both the action and its argument:
  // devamDegistir(true) is written as "devam 1".
  static QString b(bool x) { return x ? "1" : "0"; }
  void yetkili() override { c << "yetkili"; }
  void surukle() override { c << "surukle"; }
  void ayarKapat() override { c << "ayarKapat"; }
  void kaydet(const QString& a, const QString& k, bool g) override {
    c << "kaydet " + a + " " + k + " " + b(g);
  }
  void ekranSec(const QString& ad) override { c << "ekran " + ad; }
  void devamDegistir(bool t) override { c << "devam " + b(t); }
  void ekSureDegistir(bool t) override { c << "ekSure " + b(t); }
  void kasadaOde() override { c << "kasadaOde"; }
  void cagriDegistir(bool t) override { c << "cagri " + b(t); }
  void uyeGiris(const QString& n, const QString& s) override { c << "uye " + n + " " + s; }
  // An empty optional stands for open time and is written as a word, so it cannot be mixed up with
  // a number: 30 gives "sure 30", nullopt gives "sure açık".
  void sureIste(std::optional<int> dk) override {
    c << "sure " + (dk ? QString::number(*dk) : QString("açık"));
  }
  void talepIptal() override { c << "talepIptal"; }
  void panelAcEylem() override { c << "panelAc"; }
  void panelBasildi() override { c << "panelBasildi"; }
  void panelKapat() override { c << "panelKapat"; }
  void siparisAc() override { c << "siparisAc"; }
  void mesajAc() override { c << "mesajAc"; }
  void oyunlarAc() override { c << "oyunlarAc"; }
  void molaDegistir(bool t) override { c << "mola " + b(t); }
  // Only the number of order lines is written, not the products or their quantities: cay 2 and su
  // 1 give "siparis 2", not 3.
  void siparisGonder(const std::vector<std::pair<QString, std::int64_t>>& k) override {
    c << "siparis " + QString::number(k.size());
  }
  void siparisKapat() override { c << "siparisKapat"; }
  void mesajGonder(const QString& m) override { c << "mesaj " + m; }
  void mesajKapat() override { c << "mesajKapat"; }
  void oyunAc(const Json& o) override { c << "oyun " + metinBicimi(o, "id"); }
  void oyunlarKapat() override { c << "oyunlarKapat"; }
  void bakimBitir() override { c << "bakimBitir"; }
};

// The base state is linked and has a seat name; without a second argument no lock screen is set.
// What is not set here keeps the defaults of BilesimDurumu, and a test changes its own copy.
BilesimDurumu durum(Gorunum v, KilitEkrani e = KilitEkrani::yok) {
  BilesimDurumu d;
  d.gorunum = v;
  d.ekran = e;
  d.bagli = true;
  d.masaAdi = "Masa 4";
  return d;
}

// The screen type follows the decision alone: a record that still says "doldu" shows
// the lock when the decision says lock.
TEST(EkranBilesimi, EkranTuruKarardan) {
  struct Durum {
    const char* ad;
    BilesimDurumu d;
    std::size_t beklenen;  // the EkranTanimi alternative
  };
  // Writes the same state name into the record and beside it, while the view and the lock screen
  // stay as passed. This is how a row gets a record that disagrees with the decision.
  auto kayitli = [](Gorunum v, KilitEkrani e, const char* durumAdi) {
    BilesimDurumu d = durum(v, e);
    d.kayit.durum = durumAdi;
    d.durumAdi = durumAdi;
    return d;
  };
  // The number is the position of the type in the EkranTanimi variant, so reordering its
  // alternatives breaks this table even if the screens stay right. The view alone is not enough to
  // pick one: kurulum gives 0, but 1 together with calinti, and the kilit view gives 2, 3 or 4
  // depending on the lock screen.
  const std::vector<Durum> tablo = {
      {"kurulum", durum(Gorunum::kurulum), 0},
      {"çalıntı", durum(Gorunum::kurulum, KilitEkrani::calinti), 1},
      {"kilit", durum(Gorunum::kilit, KilitEkrani::kilit), 2},
      {"hazırlanıyor", durum(Gorunum::kilit, KilitEkrani::hazirlaniyor), 2},
      {"duraklatıldı", durum(Gorunum::kilit, KilitEkrani::duraklatildi), 3},
      {"doldu", durum(Gorunum::kilit, KilitEkrani::doldu), 4},
      {"kayıt doldu, karar kilit", kayitli(Gorunum::kilit, KilitEkrani::kilit, "doldu"), 2},
      {"kayıt duraklatıldı, karar hazırlanıyor",
       kayitli(Gorunum::kilit, KilitEkrani::hazirlaniyor, "duraklatildi"), 2},
      {"mini", durum(Gorunum::mini), 5},
      {"panel", durum(Gorunum::panel), 6},
      {"sipariş", durum(Gorunum::siparis), 7},
      {"mesaj", durum(Gorunum::mesaj), 8},
      {"oyunlar", durum(Gorunum::oyunlar), 9},
      {"bakım", durum(Gorunum::bakim), 10},
  };
  KayitliEylemler e;
  for (const auto& x : tablo) EXPECT_EQ(ekranTanimi(x.d, e).index(), x.beklenen) << x.ad;
}

// Each action reaches the controller with the state the screen showed when it was
// composed (a request already made is taken back, not made again).
TEST(EkranBilesimi, EylemlerDurumuTasir) {
  struct Durum {
    const char* ad;
    BilesimDurumu d;
    // Picks the expected alternative with std::get, which throws if the description holds another
    // screen, so a press cannot land on the wrong one unnoticed.
    std::function<void(const EkranTanimi&)> bas;
    QString beklenen;
  };
  // Takes the state by value, so the shared bases below stay as they are and rows do not influence
  // each other.
  auto ile = [](BilesimDurumu d, const std::function<void(BilesimDurumu&)>& f) {
    f(d);
    return d;
  };
  const auto kilit = durum(Gorunum::kilit, KilitEkrani::kilit);
  const auto duraklatildi = durum(Gorunum::kilit, KilitEkrani::duraklatildi);
  const auto doldu = durum(Gorunum::kilit, KilitEkrani::doldu);
  const auto panel = durum(Gorunum::panel);
  // The flag in an expected line is the state that was shown, not the one wished for: without
  // devamTalep onDevam gives "devam 0", and with it "devam 1", which means take it back.
  const std::vector<Durum> tablo = {
      {"devam iste", duraklatildi, [](auto& t) { std::get<DuraklatildiGirdileri>(t).onDevam(); },
       "devam 0"},
      {"devamı geri al", ile(duraklatildi, [](auto& d) { d.kayit.devamTalep = true; }),
       [](auto& t) { std::get<DuraklatildiGirdileri>(t).onDevam(); }, "devam 1"},
      {"ek süreyi geri al", ile(doldu, [](auto& d) { d.kayit.ekSureTalep = true; }),
       [](auto& t) { std::get<SureDolduGirdileri>(t).onEkSure(); }, "ekSure 1"},
      {"dolmuşta çağrı", doldu, [](auto& t) { std::get<SureDolduGirdileri>(t).onCagri(); },
       "cagri 0"},
      {"kasada öde", doldu, [](auto& t) { std::get<SureDolduGirdileri>(t).onKasadaOde(); },
       "kasadaOde"},
      {"kilitte çağrıyı geri al", ile(kilit, [](auto& d) { d.kayit.cagri = true; }),
       [](auto& t) { std::get<KilitGirdileri>(t).onCagri(); }, "cagri 1"},
      {"süre iste", kilit, [](auto& t) { std::get<KilitGirdileri>(t).onSureIste(30); }, "sure 30"},
      {"açık süre iste", kilit,
       [](auto& t) { std::get<KilitGirdileri>(t).onSureIste(std::nullopt); }, "sure açık"},
      {"üye girişi", kilit, [](auto& t) { std::get<KilitGirdileri>(t).onGiris("7", "x"); },
       "uye 7 x"},
      {"kilitte yetkili", kilit, [](auto& t) { std::get<KilitGirdileri>(t).onYetkili(); },
       "yetkili"},
      {"molayı geri al", ile(panel, [](auto& d) { d.kayit.molaTalep = true; }),
       [](auto& t) { std::get<PanelGirdileri>(t).onMola(); }, "mola 1"},
      {"panele basıldı", panel, [](auto& t) { std::get<PanelGirdileri>(t).onBasildi(); },
       "panelBasildi"},
      {"panel sürükle", panel, [](auto& t) { std::get<PanelGirdileri>(t).onSurukle(); }, "surukle"},
      {"mini açar", durum(Gorunum::mini), [](auto& t) { std::get<MiniGirdileri>(t).onAc(); },
       "panelAc"},
      {"kaydet", durum(Gorunum::kurulum),
       [](auto& t) { std::get<KurulumGirdileri>(t).onKaydet("10.0.0.2", "123456", true); },
       "kaydet 10.0.0.2 123456 1"},
      {"sipariş gönder", durum(Gorunum::siparis),
       [](auto& t) {
         std::get<SiparisGirdileri>(t).onGonder({{"cay", 2}, {"su", 1}});
       },
       "siparis 2"},
      {"oyun aç", durum(Gorunum::oyunlar),
       [](auto& t) {
         std::get<OyunlarGirdileri>(t).onAc(Json{{"id", "g1"}});
       },
       "oyun g1"},
      {"bakımı bitir", durum(Gorunum::bakim),
       [](auto& t) { std::get<BakimGirdileri>(t).onKilitle(); }, "bakimBitir"},
  };
  for (const auto& x : tablo) {
    // A new recorder for each row makes the comparison with a one-element list also show that the
    // press caused no second action.
    KayitliEylemler e;
    x.bas(ekranTanimi(x.d, e));
    EXPECT_EQ(e.c, QStringList{x.beklenen}) << x.ad;
  }
}

// What a screen may offer depends on the state: staff settings have no staff button
// and a way back only with complete settings; the clean-up's card takes no input.
TEST(EkranBilesimi, SunulanEylemler) {
  KayitliEylemler e;
  // A screen that does not offer an action leaves its callback empty; yetkiliVar and vazgecVar say
  // whether the callback is expected to be set.
  struct Durum {
    const char* ad;
    bool yetkiliAyar, tamam, yetkiliVar, vazgecVar;
  };
  // These are all four combinations of the two flags. Complete settings alone give no way back:
  // "tam kurulum" has them, but onVazgec stays empty because yetkiliAyar is false.
  for (const Durum& x : std::vector<Durum>{{"kurulum", false, false, true, false},
                                           {"tam kurulum", false, true, true, false},
                                           {"yetkili ayar, eksik", true, false, false, false},
                                           {"yetkili ayar, tam", true, true, false, true}}) {
    BilesimDurumu d = durum(Gorunum::kurulum);
    d.yetkiliAyar = x.yetkiliAyar;
    d.ayarTamam = x.tamam;
    const auto k = std::get<KurulumGirdileri>(ekranTanimi(d, e));
    EXPECT_EQ(bool(k.onYetkili), x.yetkiliVar) << x.ad;
    EXPECT_EQ(bool(k.onVazgec), x.vazgecVar) << x.ad;
    EXPECT_EQ(k.yetkiliAyar, x.yetkiliAyar) << x.ad;
  }
  // The output choice: in staff settings on a seat with several outputs only.
  for (const auto& [yetkiliAyar, sayi, var] : {std::tuple{true, 2, true}, std::tuple{true, 1, false},
                                                std::tuple{false, 2, false}}) {
    BilesimDurumu d = durum(Gorunum::kurulum);
    d.yetkiliAyar = yetkiliAyar;
    // With sayi 2 the list holds E0 and E1, so the chosen E1 is one of its entries.
    for (int i = 0; i < sayi; ++i) d.ekranlar.emplace_back(QString("E%1").arg(i), QString("E%1 · 1920 × 1080").arg(i));
    d.secilenEkran = QStringLiteral("E1");
    const auto k = std::get<KurulumGirdileri>(ekranTanimi(d, e));
    EXPECT_EQ(bool(k.onEkran), var) << yetkiliAyar << " " << sayi;
    // Where the choice is not offered the list must be empty too: two outputs in plain setup are
    // expected to give 0 entries, not 2.
    EXPECT_EQ(k.ekranlar.size(), var ? std::size_t(sayi) : 0u) << yetkiliAyar << " " << sayi;
    if (var) {
      EXPECT_EQ(k.ekran, "E1");
      // The recorder is shared by the whole test, so it is emptied before the press to compare
      // with exactly one line.
      e.c.clear();
      k.onEkran("E0");
      EXPECT_EQ(e.c, QStringList{"ekran E0"});
    }
  }
  e.c.clear();

  const auto h =
      std::get<KilitGirdileri>(ekranTanimi(durum(Gorunum::kilit, KilitEkrani::hazirlaniyor), e));
  EXPECT_TRUE(h.hazirlaniyor);
  // One set callback makes the whole condition true, so this passes only if all five are empty.
  EXPECT_FALSE(h.onGiris || h.onSureIste || h.onTalepIptal || h.onCagri || h.onYetkili);
  const auto k =
      std::get<KilitGirdileri>(ekranTanimi(durum(Gorunum::kilit, KilitEkrani::kilit), e));
  EXPECT_FALSE(k.hazirlaniyor);

  BilesimDurumu p = durum(Gorunum::panel);
  EXPECT_FALSE(std::get<PanelGirdileri>(ekranTanimi(p, e)).onOyunlar) << "oyun listesi yok";
  p.oyunlar = {Json{{"id", "g1"}}};
  auto oyunlu = std::get<PanelGirdileri>(ekranTanimi(p, e));
  // An ASSERT, since calling an empty std::function on the next line would throw.
  ASSERT_TRUE(oyunlu.onOyunlar);
  oyunlu.onOyunlar();
  EXPECT_EQ(e.c, QStringList{"oyunlarAc"});
}

// The values shown: which warning line, whose firm, the maintenance count.
TEST(EkranBilesimi, GosterilenDegerler) {
  KayitliEylemler e;
  {
    // Before the first record the lock shows the link's own line, later the banner.
    BilesimDurumu d = durum(Gorunum::kilit, KilitEkrani::kilit);
    // Both texts are set together so that the choice between them shows. While durumAdi keeps its
    // default the link's line wins; with "kilitli" the banner does.
    d.baglantiUyarisi = "Kasa aranıyor";
    d.afis = "Kasaya bağlanılamıyor";
    EXPECT_EQ(std::get<KilitGirdileri>(ekranTanimi(d, e)).uyari, "Kasa aranıyor");
    d.durumAdi = "kilitli";
    EXPECT_EQ(std::get<KilitGirdileri>(ekranTanimi(d, e)).uyari, "Kasaya bağlanılamıyor");
    // With the hazirlaniyor screen the banner is shown even though the state name is "baglaniyor".
    d.ekran = KilitEkrani::hazirlaniyor;
    d.durumAdi = "baglaniyor";
    EXPECT_EQ(std::get<KilitGirdileri>(ekranTanimi(d, e)).uyari, "Kasaya bağlanılamıyor");
  }
  {
    BilesimDurumu d = durum(Gorunum::kurulum);
    // The firm is known from the start and only sahipli changes: false hides the name and offers
    // pairing by hand, true does the reverse.
    d.firma = "Tarvento Oyun";
    auto k = std::get<KurulumGirdileri>(ekranTanimi(d, e));
    EXPECT_EQ(k.firmaKutusu.firma, "") << "sahipsiz makinede firma gösterilmez";
    EXPECT_TRUE(k.elleEslesme);
    d.sahipli = true;
    k = std::get<KurulumGirdileri>(ekranTanimi(d, e));
    EXPECT_EQ(k.firmaKutusu.firma, "Tarvento Oyun");
    EXPECT_FALSE(k.elleEslesme);
    d.sahipli = false;
    // engelFirma alone is enough to take pairing by hand away, although sahipli is false again.
    d.engelFirma = "Başka Firma";
    EXPECT_FALSE(std::get<KurulumGirdileri>(ekranTanimi(d, e)).elleEslesme);
    // The view is still kurulum, but the lock screen decides. Here firma is shown although sahipli
    // is false, unlike in the setup's firm box, and it is not replaced by engelFirma.
    d.ekran = KilitEkrani::calinti;
    EXPECT_EQ(std::get<CalintiGirdileri>(ekranTanimi(d, e)).firma, "Tarvento Oyun");
  }
  // Time left is never shown below zero: -3 becomes 0, while 600, 1 and 0 pass unchanged.
  for (auto [kalan, beklenen] :
       std::vector<std::pair<std::int64_t, std::int64_t>>{{600, 600}, {1, 1}, {0, 0}, {-3, 0}}) {
    BilesimDurumu d = durum(Gorunum::bakim);
    d.bakimKalanSn = kalan;
    EXPECT_EQ(std::get<BakimGirdileri>(ekranTanimi(d, e)).kalanSn, beklenen) << kalan;
  }
  {
    BilesimDurumu d = durum(Gorunum::kilit, KilitEkrani::doldu);
    // The elapsed time comes from the state itself, the two amounts from its record. They are
    // passed on as they are: the 40 for orders is neither added to nor taken from the 120.
    d.gecen = 3600;
    d.kayit.toplam = 120;
    d.kayit.siparisTutari = 40;
    const auto s = std::get<SureDolduGirdileri>(ekranTanimi(d, e));
    EXPECT_EQ(s.gecen, 3600);
    EXPECT_EQ(s.toplam, 120);
    EXPECT_EQ(s.siparisTutari, 40);
    EXPECT_EQ(s.masaAdi, "Masa 4");
  }
}

}  // namespace
}  // namespace vek
