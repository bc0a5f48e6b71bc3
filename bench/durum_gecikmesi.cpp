// Time from a "durum" frame leaving a cashier peer to the controller's view
// decision changing, over real loopback WebSocket frames.
#include "app/controller/ana_ekran_state.h"
#include "tests/destek/sahte_kasa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vek;

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  const int tekrar = argc > 1 ? std::atoi(argv[1]) : 200;
  QTemporaryDir tmp;
  QtSaat saat;
  AyarOrtami ortam{tmp.path(), QStringLiteral("bench"), &saat};
  Ayar ayar = Ayar::oku(ortam);
  test::SahteKasa kasa;
  ayar.kod = QStringLiteral("123456");
  ayar.kasaAdres = kasa.adres();

  // The services hold pointers to ayar and saat, so both are declared before the state and outlive
  // it.
  AnaEkranHizmetleri h;
  h.ayar = &ayar;
  h.saat = &saat;
  h.kesifPortu = 0;
  AnaEkranState s(std::move(h));
  s.baslat();
  // A "merhaba" received by the cashier peer shows the link is up, so connection time stays out of
  // the first sample.
  if (!test::bekle([&] { return !kasa.tipi("merhaba").empty(); }, 5000)) {
    std::fprintf(stderr, "kasaya bağlanılamadı\n");
    return 1;
  }

  std::vector<double> sureler;
  for (int i = 0; i < tekrar; ++i) {
    // Alternating states make each frame demand a different view: i = 0 expects panel, i = 1
    // kilit. A repeated state would meet the wait at once with the old view.
    const bool acik = i % 2 == 0;
    const Gorunum beklenen = acik ? Gorunum::panel : Gorunum::kilit;
    Json kayit = {{"tip", "durum"}, {"durum", acik ? "acik" : "kilitli"}};
    QElapsedTimer t;
    t.start();
    kasa.gonder(kayit);
    if (!test::bekle([&] { return s.gorunum() == beklenen; }, 5000)) {
      std::fprintf(stderr, "görünüm değişmedi (%d)\n", i);
      return 1;
    }
    sureler.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(sureler.begin(), sureler.end());
  // Reads the sorted samples at index p * n, cut to a whole number: with 200 samples, 0.5 gives
  // index 100 and 0.99 index 198. The min keeps p = 1 on the last sample.
  auto yuzdelik = [&](double p) {
    return sureler[std::min(sureler.size() - 1, static_cast<size_t>(p * sureler.size()))];
  };
  std::printf("durum -> görünüm kararı, %d değişim: medyan %.3f ms, p99 %.3f ms, en çok %.3f ms\n",
              tekrar, yuzdelik(0.5), yuzdelik(0.99), sureler.back());
  return 0;
}
