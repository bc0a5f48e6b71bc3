#include "app/controller/gorunum.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(Gorunum, KararTablosu) {
  auto tam = [] {
    GorunumGirdisi g;
    g.tamam = true;
    return g;
  };
  auto acik = [&] {
    GorunumGirdisi g = tam();
    g.kayit = true;
    g.durumAdi = "acik";
    return g;
  };
  struct Durum {
    const char* ad;
    GorunumGirdisi g;
    Gorunum beklenen;
  };
  std::vector<Durum> d;
  d.push_back({"eksik ayar", GorunumGirdisi{}, Gorunum::kurulum});
  d.push_back({"kayıtsız", tam(), Gorunum::kilit});
  {
    auto g = acik();
    g.calinti = true;
    d.push_back({"çalıntı oturumda bile", g, Gorunum::kurulum});
  }
  {
    auto g = acik();
    g.yetkiliAyar = true;
    d.push_back({"yetkili ayar", g, Gorunum::kurulum});
  }
  {
    auto g = acik();
    g.sahipli = true;
    d.push_back({"sahipli, kira anahtarı yok", g, Gorunum::kurulum});
    g.kiraAnahtari = true;
    d.push_back({"sahipli, kira anahtarı var", g, Gorunum::mini});
  }
  {
    auto g = acik();
    g.engelFirma = true;
    d.push_back({"başka firmanın", g, Gorunum::kurulum});
  }
  {
    auto g = acik();
    g.siparisAcik = g.oyunlarAcik = g.mesajAcik = g.panelAcik = true;
    d.push_back({"sipariş önce", g, Gorunum::siparis});
    g.siparisAcik = false;
    d.push_back({"sonra oyunlar", g, Gorunum::oyunlar});
    g.oyunlarAcik = false;
    d.push_back({"sonra mesaj", g, Gorunum::mesaj});
    g.mesajAcik = false;
    d.push_back({"sonra panel", g, Gorunum::panel});
    g.bakimSuruyor = true;
    d.push_back({"bakım oturumu gizlemez", g, Gorunum::panel});
  }
  {
    auto g = acik();
    g.durumAdi = "doldu";
    g.bakimSuruyor = true;
    d.push_back({"dolmuş oturumda bakım", g, Gorunum::bakim});
    g.bakimSuruyor = false;
    d.push_back({"doldu", g, Gorunum::kilit});
    g.durumAdi = "duraklatildi";
    d.push_back({"duraklatıldı", g, Gorunum::kilit});
  }
  for (const auto& x : d) EXPECT_EQ(olmasiGereken(x.g), x.beklenen) << x.ad;
}

// The covering screen follows the decided view: a record that says paused or time up
// shows its own screen only when the lock is the view, and the clean-up's wait hides it.
TEST(Gorunum, KilitEkraniTablosu) {
  auto g = [](const char* durumAdi, bool kayit = true) {
    GorunumGirdisi x;
    x.tamam = true;
    x.kayit = kayit;
    x.durumAdi = durumAdi;
    return x;
  };
  auto temizlikte = [&](const char* durumAdi) {
    GorunumGirdisi x = g(durumAdi);
    x.temizlikSuruyor = true;
    return x;
  };
  auto calinti = [&](const char* durumAdi) {
    GorunumGirdisi x = g(durumAdi);
    x.calinti = true;
    return x;
  };
  struct Durum {
    const char* ad;
    Gorunum v;
    GorunumGirdisi g;
    KilitEkrani beklenen;
  };
  const std::vector<Durum> d = {
      {"kayıt yok", Gorunum::kilit, g("", false), KilitEkrani::kilit},
      {"kilitli", Gorunum::kilit, g("kilitli"), KilitEkrani::kilit},
      {"duraklatıldı", Gorunum::kilit, g("duraklatildi"), KilitEkrani::duraklatildi},
      {"doldu", Gorunum::kilit, g("doldu"), KilitEkrani::doldu},
      {"adı kalmış, kayıt yok", Gorunum::kilit, g("doldu", false), KilitEkrani::kilit},
      {"temizlik dolmuşu gizler", Gorunum::kilit, temizlikte("doldu"),
       KilitEkrani::hazirlaniyor},
      {"temizlik duraklatılmışı gizler", Gorunum::kilit, temizlikte("duraklatildi"),
       KilitEkrani::hazirlaniyor},
      {"temizlik kilitte", Gorunum::kilit, temizlikte("kilitli"), KilitEkrani::hazirlaniyor},
      {"bakımda doldu", Gorunum::bakim, g("doldu"), KilitEkrani::yok},
      {"bakımda temizlik", Gorunum::bakim, temizlikte("kilitli"), KilitEkrani::yok},
      {"oturumda", Gorunum::mini, g("acik"), KilitEkrani::yok},
      {"panelde temizlik", Gorunum::panel, temizlikte("acik"), KilitEkrani::yok},
      {"kurulum", Gorunum::kurulum, g("doldu"), KilitEkrani::yok},
      {"çalıntı", Gorunum::kurulum, calinti("acik"), KilitEkrani::calinti},
      {"çalıntı temizlikte", Gorunum::kurulum, [&] {
         GorunumGirdisi x = calinti("kilitli");
         x.temizlikSuruyor = true;
         return x;
       }(), KilitEkrani::calinti},
  };
  for (const auto& x : d) EXPECT_EQ(kilitEkrani(x.v, x.g), x.beklenen) << x.ad;
  // The decision and the screen agree: a stolen machine is never shown a lock.
  for (const char* ad : {"acik", "duraklatildi", "doldu", "kilitli"}) {
    const GorunumGirdisi x = calinti(ad);
    EXPECT_EQ(kilitEkrani(olmasiGereken(x), x), KilitEkrani::calinti) << ad;
  }
}

}  // namespace
}  // namespace vek
