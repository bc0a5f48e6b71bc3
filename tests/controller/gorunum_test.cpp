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

}  // namespace
}  // namespace vek
