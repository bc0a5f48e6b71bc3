// The end of a session: the platform's clean-up runs once per end, before the lock takes
// the next customer's input, and the lock says "Hazırlanıyor…" until it answers.
#include "app/controller/ana_ekran_state.h"

#include "tests/destek/denetleyici_duzenegi.h"

#include <QDir>
#include <QFile>

#include <variant>

namespace vek {
namespace {

// Counts the runs; answers at once, or when the test says.
struct SahteTemizlik : OturumTemizligi {
  int sayi = 0;
  bool hemen = false;
  std::function<void(Sonuc)> bekleyen;
  void temizle(std::function<void(Sonuc)> bitti) override {
    ++sayi;
    if (hemen) return bitti({2, 0, {}});
    bekleyen = std::move(bitti);
  }
  void sifirla(bool hemenCevapla) {
    sayi = 0;
    hemen = hemenCevapla;
    bekleyen = nullptr;
  }
  void cevapla(Sonuc s = {4, 1, {}}) {
    auto b = std::move(bekleyen);
    bekleyen = nullptr;
    if (b) b(std::move(s));
  }
};

// The key lock as the X11 side drives it: it reports a program fighting the lock.
struct SavasanKilit : YerelKilit {
  int secim = 0;
  void secimleriTemizle() override { ++secim; }
  void savas(const QString& neden) { savasanVar(neden); }
};

class TemizlikTest : public test::DenetleyiciDuzenegi {
 protected:
  void SetUp() override {
    DenetleyiciDuzenegi::SetUp();
    ayar_.kod = "123456";  // complete, no cashier address: records are handed in
  }
  void kur() {
    baslat([this](AnaEkranHizmetleri& h) {
      h.temizlik = &temizlik_;
      h.yerelKilit = &savasan_;
    });
  }
  // A new client on the same data folder.
  void yenidenBaslat() {
    s_->bitir();
    s_.reset();
    temizlik_.sifirla(temizlik_.hemen);
    savasan_.secim = 0;
    kur();
  }
  void durum(Json kayit) {
    kayit["tip"] = "durum";
    s_->mesaj(qs(jsonYaz(kayit)));
  }
  int gunlukte(const QString& parca) const {
    int n = 0;
    for (const QString& s : gunluk()) n += s.contains(parca);
    return n;
  }
  QString iz() const {
    QFile f(s_->kilitIziDosyasi());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  SahteTemizlik temizlik_;
  SavasanKilit savasan_;
};

Json kayit(const char* durum) { return {{"durum", durum}}; }

// Which records end a session: each end runs the clean-up once; a session that goes on
// (paused, time up, extra time) keeps its programs.
TEST_F(TemizlikTest, HerOturumSonundaBirKez) {
  struct Adim {
    Json kayit;  // null: only time passes
    std::int64_t ilerleMs = 0;
  };
  const Json sureli = {{"durum", "acik"}, {"sureli", true}, {"kalan", 60}};
  struct Durum {
    const char* ad;
    std::vector<Adim> adimlar;
    int beklenen;
  } const durumlar[] = {
      {"açılışta kilitli", {{kayit("kilitli")}}, 1},
      {"açılışta bitti", {{kayit("bitti")}}, 1},
      {"açılışta oturum", {{kayit("acik")}}, 0},
      {"açılışta duraklatıldı", {{kayit("duraklatildi")}}, 0},
      {"açılışta süre dolmuş", {{kayit("doldu")}}, 0},
      {"oturum bitti", {{kayit("acik")}, {kayit("bitti")}}, 1},
      {"oturum kilitlendi", {{kayit("acik")}, {kayit("kilitli")}}, 1},
      {"bitti, sonra kilitli", {{kayit("acik")}, {kayit("bitti")}, {kayit("kilitli")}}, 1},
      {"duraklatılmış oturum kilitlendi", {{kayit("duraklatildi")}, {kayit("kilitli")}}, 1},
      {"süre doldu, ek süre, sonra bitti",
       {{sureli}, {nullptr, 61'000}, {sureli}, {kayit("doldu")}, {kayit("bitti")}},
       1},
      {"süre doldu, kapanmadı",
       {{sureli}, {nullptr, 61'000}, {kayit("doldu")}, {nullptr, 60'000}},
       0},
      {"boşta, oturum, boşta", {{kayit("kilitli")}, {kayit("acik")}, {kayit("bitti")}}, 2},
      {"iki oturum", {{kayit("acik")}, {kayit("bitti")}, {kayit("acik")}, {kayit("kilitli")}}, 2},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (s_) s_->bitir();
    s_.reset();
    QFile::remove(tmp_.path() + "/tarvento_vek/kilit_izi");
    temizlik_.sifirla(true);
    savasan_.secim = 0;
    const QString satir = QStringLiteral("oturum temizliği: 2 program kapandı, 0 zorla kapatıldı");
    const int onceki = gunlukte(satir);
    kur();
    for (const Adim& a : d.adimlar) {
      if (!a.kayit.is_null()) durum(a.kayit);
      if (a.ilerleMs) ilerle(a.ilerleMs);
    }
    EXPECT_EQ(temizlik_.sayi, d.beklenen);
    EXPECT_EQ(savasan_.secim, d.beklenen) << "the selections go with the programs";
    EXPECT_EQ(gunlukte(satir) - onceki, d.beklenen) << "one connection-log line each";
  }
}

// Until the answer the lock is its own short state, with no action in it, whatever the
// record says; the answer is one line in the connection log.
TEST_F(TemizlikTest, CevapGeleneKadarHazirlaniyor) {
  kur();
  durum(kayit("acik"));
  durum(kayit("bitti"));
  ASSERT_EQ(temizlik_.sayi, 1);
  EXPECT_TRUE(s_->temizlikSuruyor());
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);
  const EkranTanimi t = s_->ekranTanimi();
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(t));
  const auto& k = std::get<KilitGirdileri>(t);
  EXPECT_TRUE(k.hazirlaniyor);
  EXPECT_FALSE(k.onGiris || k.onSureIste || k.onTalepIptal || k.onCagri || k.onYetkili);

  temizlik_.cevapla({4, 1, {}});
  EXPECT_FALSE(s_->temizlikSuruyor());
  const EkranTanimi sonra = s_->ekranTanimi();
  ASSERT_TRUE(std::holds_alternative<KilitGirdileri>(sonra));
  EXPECT_FALSE(std::get<KilitGirdileri>(sonra).hazirlaniyor);
  EXPECT_TRUE(std::get<KilitGirdileri>(sonra).onGiris);
  EXPECT_EQ(gunlukte("oturum temizliği: 4 program kapandı, 1 zorla kapatıldı"), 1);

  // A failed clean-up is said as such, and the lock goes on.
  durum(kayit("acik"));
  durum(kayit("kilitli"));
  temizlik_.cevapla({0, 0, QStringLiteral("çıkış kodu 1: yetki yok")});
  EXPECT_FALSE(s_->temizlikSuruyor());
  EXPECT_EQ(gunlukte("oturum temizliği yapılamadı: çıkış kodu 1: yetki yok"), 1);
}

// A clean-up that never answers keeps the lock for 10 s, then the lock goes on with a
// log line; its late answer changes nothing.
TEST_F(TemizlikTest, OnSaniyeSiniri) {
  kur();
  durum(kayit("kilitli"));
  ASSERT_TRUE(s_->temizlikSuruyor());
  ilerle(AnaEkranState::kTemizlikSiniriMs - 1);
  EXPECT_TRUE(s_->temizlikSuruyor());
  ilerle(1);
  EXPECT_FALSE(s_->temizlikSuruyor());
  EXPECT_FALSE(std::get<KilitGirdileri>(s_->ekranTanimi()).hazirlaniyor);
  EXPECT_EQ(gunlukte("oturum temizliği 10 saniyede bitmedi"), 1);
  temizlik_.cevapla();
  EXPECT_EQ(gunlukte("oturum temizliği:"), 0);
  EXPECT_EQ(temizlik_.sayi, 1);
}

// A program fighting the lock ends at once, also while the time-up screen waits for the
// customer to buy more (their programs stay otherwise); never in a session or in
// maintenance, where the desktop is someone's. A report while one runs runs it once more.
TEST_F(TemizlikTest, SavasanProgramHemenBiter) {
  kur();
  durum({{"durum", "acik"}, {"sureli", true}, {"kalan", 5}});
  savasan_.savas(QStringLiteral("klavye tutuluyor"));
  EXPECT_EQ(temizlik_.sayi, 0) << "in a session";
  ilerle(6'000);
  ASSERT_EQ(s_->oturum().durumAdi(), "doldu");
  EXPECT_EQ(temizlik_.sayi, 0);
  ASSERT_TRUE(std::holds_alternative<SureDolduGirdileri>(s_->ekranTanimi()));

  savasan_.savas(QStringLiteral("kilidin üstünde pencere: 0x1200007"));
  EXPECT_EQ(temizlik_.sayi, 1);
  EXPECT_EQ(gunlukte("kilitle savaşan program: kilidin üstünde pencere: 0x1200007"), 1);
  // The time-up screen gives way to the lock's own state while it runs.
  EXPECT_TRUE(std::get<KilitGirdileri>(s_->ekranTanimi()).hazirlaniyor);
  savasan_.savas(QStringLiteral("klavye tutuluyor"));
  EXPECT_EQ(temizlik_.sayi, 1);
  temizlik_.cevapla();
  EXPECT_EQ(temizlik_.sayi, 2) << "what started meanwhile";
  temizlik_.cevapla();
  EXPECT_FALSE(s_->temizlikSuruyor());
  EXPECT_TRUE(std::holds_alternative<SureDolduGirdileri>(s_->ekranTanimi()));

  s_->mesaj(qs(jsonYaz(Json{{"tip", "bakim"}, {"dakika", 10}})));
  durum(kayit("kilitli"));
  const int once = temizlik_.sayi;
  temizlik_.cevapla();
  ASSERT_EQ(s_->gorunum(), Gorunum::bakim);
  savasan_.savas(QStringLiteral("klavye tutuluyor"));
  EXPECT_EQ(temizlik_.sayi, once) << "in maintenance";
}

// Staff hand the desktop back to the lock: by the bar's lock button, from the cashier,
// or when the ten minutes are over; each runs the clean-up once.
TEST_F(TemizlikTest, BakimBitinceTemizler) {
  struct Durum {
    const char* ad;
    std::function<void()> bitir;
  } const durumlar[] = {
      {"kilitle düğmesi", [this] { s_->bakimBitir(); }},
      {"kasadan",
       [this] {
         s_->mesaj(qs(jsonYaz(Json{{"tip", "bakimBitir"}})));
       }},
      {"süresi bitti", [this] { ilerle(10 * 60'000 + 1000); }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (s_) s_->bitir();
    s_.reset();
    temizlik_.sifirla(true);
    kur();
    durum(kayit("kilitli"));
    ASSERT_EQ(temizlik_.sayi, 1);
    s_->mesaj(qs(jsonYaz(Json{{"tip", "bakim"}, {"dakika", 10}})));
    ASSERT_EQ(s_->gorunum(), Gorunum::bakim);
    EXPECT_EQ(temizlik_.sayi, 1);
    d.bitir();
    EXPECT_EQ(s_->gorunum(), Gorunum::kilit);
    EXPECT_EQ(temizlik_.sayi, 2);
  }
}

// A client that lost its display while a lock view was up cleans first when it comes
// back, even when its first record says the time is up; one that went during a session
// does not. Only a regular file of its own counts.
TEST_F(TemizlikTest, KilitIziYenidenBaslamadaKalir) {
  temizlik_.hemen = true;
  kur();
  durum(kayit("kilitli"));
  EXPECT_EQ(iz(), "1\n");
  yenidenBaslat();
  EXPECT_EQ(temizlik_.sayi, 1) << "before any record";
  EXPECT_EQ(gunlukte("kilit ekrandayken istemci kapanmıştı"), 1);
  durum(kayit("doldu"));
  EXPECT_EQ(temizlik_.sayi, 1) << "the start's clean-up ran already";

  durum(kayit("acik"));
  EXPECT_EQ(iz(), "0\n");
  yenidenBaslat();
  durum(kayit("doldu"));
  EXPECT_EQ(temizlik_.sayi, 0);

  // The time-up screen is a lock view too.
  EXPECT_EQ(iz(), "1\n");
  yenidenBaslat();
  EXPECT_EQ(temizlik_.sayi, 1);

  // A link in the file's place is no mark.
  const QString dosya = s_->kilitIziDosyasi();
  QFile::remove(dosya);
  QFile baska(tmp_.path() + "/baska");
  ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
  baska.write("1\n");
  baska.close();
  ASSERT_TRUE(QFile::link(baska.fileName(), dosya));
  yenidenBaslat();
  EXPECT_EQ(temizlik_.sayi, 0);
}

}  // namespace
}  // namespace vek
