// Looks at the lock screen without a cashier.
//   ekran-onizleme [--cikti DIR] [--boyut WxH]   renders states to DIR/kilit-*.png (offscreen)
//   ekran-onizleme --galeri DIR                   every screen in fixed states to DIR/*.png
//   ekran-onizleme --canli SANIYE [--boyut WxH] [--durum AD]
//                                                shows the animated screen in a window
//                                                for SANIYE seconds (cost measurements)
#include "galeri.h"

#include "app/screens/kilit.h"
#include "app/screens/tam_ekran.h"
#include "app/screens/vek_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <map>

using namespace vek;

namespace {

std::map<QString, KilitGirdileri> durumlar() {
  KilitGirdileri taban;
  taban.salon = QStringLiteral("Piksel Oyun Salonu");
  taban.masaAdi = QStringLiteral("PC 07");
  taban.durum = QStringLiteral("kilitli");
  taban.bagli = true;
  taban.onGiris = [](const QString&, const QString&) {};
  taban.onSureIste = [](std::optional<int>) {};
  taban.onTalepIptal = [] {};
  taban.onCagri = [] {};
  taban.onYetkili = [] {};

  std::map<QString, KilitGirdileri> d;
  auto& baglaniyor = d[QStringLiteral("baglaniyor")] = taban;
  baglaniyor.durum = QStringLiteral("baglaniyor");
  baglaniyor.bagli = false;
  baglaniyor.salon.clear();
  baglaniyor.masaAdi.clear();
  baglaniyor.uyari = QStringLiteral("Kasaya bağlanılamadı. Yeniden deneniyor…");

  auto& uye = d[QStringLiteral("bos-uye")] = taban;
  uye.uyeAcik = true;
  uye.uyeHata = QStringLiteral("Üye numarası ya da şifre yanlış.");

  auto& sure = d[QStringLiteral("bos-sure")] = taban;
  sure.talepRed = true;
  sure.cagri = true;
  sure.duyuru = QStringLiteral(
      "Bu hafta sonu FIFA turnuvası var! Kayıt için kasaya uğrayın. Katılım ücretsiz, "
      "ödüller sürpriz.");

  auto& talep = d[QStringLiteral("talep")] = taban;
  talep.talep = true;
  talep.bilgisayarMi = false;
  talep.masaAdi = QStringLiteral("Simülatör 2 — Direksiyonlu Yarış Kabini Uzun Adı");

  auto& bitti = d[QStringLiteral("bitti")] = taban;
  bitti.durum = QStringLiteral("bitti");

  auto& cevrimdisi = d[QStringLiteral("cevrimdisi")] = taban;
  cevrimdisi.bagli = false;
  cevrimdisi.uyeAcik = true;
  cevrimdisi.cagri = true;
  cevrimdisi.uyari = QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…");
  return d;
}

QSize boyutOku(const QString& s) {
  const QStringList p = s.split(QLatin1Char('x'));
  return p.size() == 2 ? QSize(p[0].toInt(), p[1].toInt()) : QSize(1366, 768);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  VekApp::temaUygula(uygulama);

  QCommandLineParser secenekler;
  secenekler.addOption({QStringLiteral("cikti"), QStringLiteral("PNG folder"),
                        QStringLiteral("dizin"), QStringLiteral("/tmp")});
  secenekler.addOption({QStringLiteral("boyut"), QStringLiteral("window size WxH"),
                        QStringLiteral("boyut"), QStringLiteral("1366x768")});
  secenekler.addOption(
      {QStringLiteral("canli"), QStringLiteral("animate for N seconds"), QStringLiteral("saniye")});
  secenekler.addOption({QStringLiteral("durum"), QStringLiteral("state to show"),
                        QStringLiteral("ad"), QStringLiteral("bos-sure")});
  secenekler.addOption({QStringLiteral("galeri"), QStringLiteral("every screen to a PNG folder"),
                        QStringLiteral("dizin")});
  secenekler.process(uygulama);
  if (secenekler.isSet(QStringLiteral("galeri")))
    return galeriYap(secenekler.value(QStringLiteral("galeri")));
  const QSize boyut = boyutOku(secenekler.value(QStringLiteral("boyut")));
  auto tum = durumlar();

  if (secenekler.isSet(QStringLiteral("canli"))) {
    const auto bulunan = tum.find(secenekler.value(QStringLiteral("durum")));
    if (bulunan == tum.end()) return 2;
    Kilit kilit(bulunan->second);
    kilit.setWindowFlag(Qt::FramelessWindowHint);
    kilit.setGeometry(QRect(QPoint(0, 0), boyut));
    kilit.show();
    QTimer::singleShot(secenekler.value(QStringLiteral("canli")).toInt() * 1000, &uygulama,
                       &QApplication::quit);
    return uygulama.exec();
  }

  const QString dizin = secenekler.value(QStringLiteral("cikti"));
  QDir().mkpath(dizin);
  const QString ek = boyut == QSize(1366, 768)
                         ? QString()
                         : QStringLiteral("-%1x%2").arg(boyut.width()).arg(boyut.height());
  for (const auto& [ad, girdiler] : tum) {
    Kilit kilit(girdiler);
    kilit.resize(boyut);
    kilit.show();
    kilit.kabuk()->fazlariSabitle(0.2, 0.1);
    QApplication::processEvents();
    const QString yol = dizin + QStringLiteral("/kilit-") + ad + ek + QStringLiteral(".png");
    if (!kilit.grab().save(yol)) return 1;
    std::printf("%s\n", qPrintable(yol));
  }
  return 0;
}
