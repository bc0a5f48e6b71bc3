#include "runner/qt_pencere_kontrol.h"

#include "app/controller/ana_ekran_state.h"
#include "app/controller/gorunum_olculeri.h"
#include "app/controller/pencere_hazirla.h"
#include "app/core/ayar.h"
#include "app/core/saat.h"
#include "app/screens/ana_ekran.h"
#include "app/screens/kilit.h"
#include "app/screens/panel.h"
#include "app/screens/vek_app.h"
#include "runner/ana_pencere.h"
#include "tests/destek/sahte_kasa.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(QtPencereKontrol, SinirlarBoyutVeSorgular) {
  auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto& k = *new QtPencereKontrol(w);  // owned by the window
  w->show();
  EXPECT_EQ(k.boyutlanabilir(false), "");
  EXPECT_EQ(k.sinirlar(QRect(10, 20, 300, 200)), "");
  EXPECT_EQ(k.sinirlariAl(), QRect(10, 20, 300, 200));
  EXPECT_EQ(w->minimumSize(), QSize(300, 200));  // not resizable: pinned
  EXPECT_EQ(k.boyut(olculer::kMiniBoyut), "");
  EXPECT_EQ(w->geometry(), QRect(QPoint(10, 20), olculer::kMiniBoyut));
  EXPECT_EQ(k.boyutlanabilir(true), "");
  EXPECT_EQ(w->minimumSize(), QSize(0, 0));
  EXPECT_EQ(k.baslik("tarvento VEK"), "");
  EXPECT_EQ(w->windowTitle(), "tarvento VEK");
  EXPECT_EQ(k.hepUstte(), "");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(k.kucultulmusMu());
  EXPECT_EQ(k.tasinabilir(false), "");
  EXPECT_EQ(k.suruklemeyiBaslat(), "pencere taşınamaz");
  delete w;
}

TEST(QtPencereKontrol, KapatmaReddiVeYokEtme) {
  QPointer<QWidget> w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  QtPencereKontrol* k = new QtPencereKontrol(w);
  std::vector<PencereOlayi> olaylar;
  k->dinleyiciAyarla([&](PencereOlayi o) { olaylar.push_back(o); });
  w->show();
  EXPECT_EQ(k->kapatmayiReddet(true), "");
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_NE(std::find(olaylar.begin(), olaylar.end(), PencereOlayi::kapat), olaylar.end());

  olaylar.clear();
  k->dinleyiciAyarla({});
  EXPECT_EQ(k->yokEt(), "");
  // Going: nothing more is done to it, and the queries answer as for no window.
  EXPECT_EQ(k->odakla(), "pencere yok");
  EXPECT_EQ(k->sinirlariAl(), QRect());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.isNull());  // the control went with its window
}

// Covers follow the list they are given: put back when moved or hidden, refusing a
// close request, gone with an empty list and with the window.
TEST(QtPencereKontrol, OrtulerListeyiIzler) {
  QPointer<QWidget> w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* k = new QtPencereKontrol(w);
  w->show();
  const QRect a(-1280, 0, 1280, 1024), b(1920, 0, 1920, 1080);
  EXPECT_EQ(k->ortuler({a, b}, true), "");
  QList<QPointer<QWidget>> ortuler;
  for (QWidget* o : k->ortuler()) ortuler.append(o);
  ASSERT_EQ(ortuler.size(), 2);
  EXPECT_EQ(ortuler[0]->geometry(), a);
  EXPECT_EQ(ortuler[1]->geometry(), b);
  EXPECT_TRUE(ortuler[0]->isVisible() && ortuler[1]->isVisible());
  EXPECT_FALSE(ortuler[0]->close());
  EXPECT_FALSE(ortuler[0]->testAttribute(Qt::WA_QuitOnClose));

  ortuler[0]->move(5, 5);
  ortuler[1]->hide();
  EXPECT_EQ(k->ortuler({a, b}, true), "");
  EXPECT_EQ(ortuler[0]->geometry(), a);
  EXPECT_TRUE(ortuler[1]->isVisible());
  EXPECT_EQ(k->ortuler().size(), 2);  // the same windows, none added

  EXPECT_EQ(k->ortuler({b}, false), "");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(k->ortuler().size(), 1);
  EXPECT_EQ(k->ortuler().front()->geometry(), b);
  EXPECT_EQ(k->ortuler({}, false), "");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(k->ortuler().isEmpty());
  for (const auto& o : ortuler) EXPECT_TRUE(o.isNull());

  EXPECT_EQ(k->ortuler({a}, true), "");
  QPointer<QWidget> kalan = k->ortuler().front();
  EXPECT_EQ(k->yokEt(), "");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(kalan.isNull());
}

// A cover is painted when it appears and never again: the guard's repeated steps
// (put back, raise) cost no drawing.
TEST(QtPencereKontrol, OrtuBirKezBoyanir) {
  struct BoyamaSayaci : QObject {
    int sayi = 0;
    bool eventFilter(QObject*, QEvent* olay) override {
      if (olay->type() == QEvent::Paint) ++sayi;
      return false;
    }
  } sayac;
  QPointer<QWidget> w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* k = new QtPencereKontrol(w);
  w->show();
  const QRect alan(1920, 0, 1920, 1080);
  EXPECT_EQ(k->ortuler({alan}, true), "");
  ASSERT_EQ(k->ortuler().size(), 1);
  QWidget* ortu = k->ortuler().front();
  ortu->installEventFilter(&sayac);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300) QCoreApplication::processEvents();
  const int ilk = sayac.sayi;
  EXPECT_LE(ilk, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(k->ortuler({alan}, true), "");
  t.restart();
  while (t.elapsed() < 300) QCoreApplication::processEvents();
  EXPECT_EQ(sayac.sayi, ilk);
  delete w;
}

// Session views go where the controller says (the primary monitor), not under the pointer.
TEST(QtPencereKontrol, HizalamaVerilenAlanda) {
  auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto& k = *new QtPencereKontrol(w);
  w->show();
  EXPECT_EQ(k.sinirlar(QRect(QPoint(), olculer::kMiniBoyut)), "");
  EXPECT_EQ(k.sagUsteHizala(QRect(1920, 0, 1920, 1040)), "");
  EXPECT_EQ(w->frameGeometry().topRight(), QPoint(3839, 0));
  EXPECT_EQ(k.ortala(QRect(1920, 0, 1920, 1040)), "");
  EXPECT_EQ(w->frameGeometry().center(), QRect(1920, 0, 1920, 1040).center());
  delete w;
}

// Closing by staff destroys the window; the main screen's controller ends then and
// still talks to the window control, so the screen has to go first.
TEST(AnaPencere, EkranPencereKontrolundenOnceGider) {
  QTemporaryDir tmp;
  QtSaat saat;
  Ayar ayar = Ayar::oku(AyarOrtami{tmp.path(), QStringLiteral("masa-1"), &saat});
  QtEkranBilgisi ekranlar;
  auto* pencere = new AnaPencere;
  auto* kontrol = new QtPencereKontrol(pencere);
  QWidget* ekran = VekApp::anaEkranYap(
      VekBaglami{ayar, saat, *kontrol, ekranlar, true, QStringLiteral("masa-1"), {}}, pencere);
  pencere->icerikKoy(ekran);
  QStringList sira;
  QObject::connect(ekran, &QObject::destroyed, [&] { sira << "ekran"; });
  QObject::connect(kontrol, &QObject::destroyed, [&] { sira << "kontrol"; });
  delete pencere;
  EXPECT_EQ(sira.join(u' ').toStdString(), "ekran kontrol");
}

// Start-up work waits for the first frame: not before the window is shown, once after.
TEST(AnaPencere, IlkKareIsiGosterildiktenSonraBirKezCalisir) {
  AnaPencere pencere;
  int calisma = 0;
  pencere.ilkKaredenSonra([&] { ++calisma; });
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(calisma, 0);
  pencere.show();
  QElapsedTimer t;
  t.start();
  while (calisma == 0 && t.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_EQ(calisma, 1);
  pencere.hide();
  pencere.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(calisma, 1);
}

// As at start-up: the window is on the screen before its content is put in; the work
// still comes, once, after the content's first paint.
TEST(AnaPencere, GosterilmisPenceredeIlkKareIsiIcerikBoyandiktanSonraCalisir) {
  AnaPencere pencere;
  pencere.show();
  QElapsedTimer t;
  t.start();
  while (!pencere.windowHandle()->isExposed() && t.elapsed() < 5000)
    QCoreApplication::processEvents();
  ASSERT_TRUE(pencere.windowHandle()->isExposed());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  struct Icerik : QWidget {
    bool* boyandi;
    void paintEvent(QPaintEvent*) override { *boyandi = true; }
  };
  bool boyandi = false;
  auto* icerik = new Icerik;
  icerik->boyandi = &boyandi;
  int calisma = 0;
  bool boyanmistiIsBasinda = false;
  pencere.icerikKoy(icerik);
  pencere.ilkKaredenSonra([&] {
    ++calisma;
    boyanmistiIsBasinda = boyandi;
  });
  t.restart();
  while (calisma == 0 && t.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_EQ(calisma, 1);
  EXPECT_TRUE(boyanmistiIsBasinda);
  icerik->update();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(calisma, 1);
}

// A session and back, with the real window control: the window takes each view's size
// only once the view is in it (never the lock at the panel's size or the panel at the
// screen's), and the lock that comes back is the same widget, as new.
TEST(AnaPencere, GorunumPencereBoyutundanOnceGelirKilitSaklanir) {
  QTemporaryDir tmp;
  QtSaat saat;
  Ayar ayar = Ayar::oku(AyarOrtami{tmp.path(), QStringLiteral("masa-1"), &saat});
  test::SahteKasa kasa;
  ayar.kod = QStringLiteral("123456");
  ayar.kasaAdres = kasa.adres();
  QtEkranBilgisi ekranlar;
  auto* pencere = new AnaPencere;
  auto* kontrol = new QtPencereKontrol(pencere);
  pencereyiHazirla(*kontrol, [] {});
  auto* ana = static_cast<AnaEkran*>(VekApp::anaEkranYap(
      VekBaglami{ayar, saat, *kontrol, ekranlar, true, QStringLiteral("masa-1"), {}}, pencere));
  pencere->icerikKoy(ana);
  const QRect alan = QGuiApplication::primaryScreen()->geometry();
  const QRect panel = PencereKorumasi::yanPanel(alan);

  // Every size the window takes, with the view it holds at that moment.
  QStringList boyutlar;
  struct Izleyici : QObject {
    std::function<void(QObject*)> f;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Resize) f(o);
      return false;
    }
  } izleyici;
  izleyici.f = [&](QObject* o) {
    if (auto* k = qobject_cast<Kilit*>(o)) {  // the lock laid out at another size
      if (k->size() != alan.size())
        boyutlar << QStringLiteral("kilit içi %1x%2").arg(k->width()).arg(k->height());
      return;
    }
    const char* ad = qobject_cast<Kilit*>(ana->icerik())   ? "kilit"
                     : qobject_cast<Panel*>(ana->icerik()) ? "panel"
                                                           : "başka";
    boyutlar << QStringLiteral("%1 %2x%3")
                    .arg(QLatin1String(ad))
                    .arg(pencere->width())
                    .arg(pencere->height());
  };
  pencere->installEventFilter(&izleyici);

  ASSERT_TRUE(test::bekle([&] { return !kasa.tipi("merhaba").empty() && pencere->isVisible(); },
                          10000));
  ASSERT_TRUE(test::bekle([&] { return pencere->size() == alan.size(); }, 5000));
  auto* kilit = qobject_cast<Kilit*>(ana->icerik());
  ASSERT_NE(kilit, nullptr);
  kilit->installEventFilter(&izleyici);
  kilit->findChild<QLineEdit*>(QStringLiteral("uyeNo"))->setText(QStringLiteral("4711"));
  kilit->findChild<QLineEdit*>(QStringLiteral("sifre"))->setText(QStringLiteral("gizli"));
  kilit->findChild<QAbstractButton*>(QStringLiteral("sekmeSure"))->click();
  kilit->findChild<QAbstractButton*>(QStringLiteral("sure120"))->click();
  ASSERT_FALSE(kilit->uyeSekmesi());
  ASSERT_EQ(kilit->dakika(), 120);

  boyutlar.clear();
  kasa.gonder(Json{{"tip", "durum"}, {"durum", "acik"}, {"cihaz", "pc"}});
  ASSERT_TRUE(test::bekle([&] { return pencere->geometry() == panel; }, 5000));
  QPointer<Kilit> saklanan = kilit;
  ASSERT_TRUE(saklanan);
  EXPECT_FALSE(saklanan->isVisible());
  kasa.gonder(Json{{"tip", "durum"}, {"durum", "kilitli"}, {"cihaz", "pc"}});
  ASSERT_TRUE(test::bekle([&] { return pencere->size() == alan.size(); }, 5000));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  const QString tam = QStringLiteral("%1x%2").arg(alan.width()).arg(alan.height());
  const QString yan = QStringLiteral("%1x%2").arg(panel.width()).arg(panel.height());
  EXPECT_EQ(boyutlar.join(u'|').toStdString(), ("panel " + yan + "|kilit " + tam).toStdString());
  EXPECT_EQ(ana->icerik(), saklanan.data());
  EXPECT_TRUE(saklanan->isVisible());
  EXPECT_TRUE(saklanan->findChild<QLineEdit*>(QStringLiteral("uyeNo"))->text().isEmpty());
  EXPECT_TRUE(saklanan->findChild<QLineEdit*>(QStringLiteral("sifre"))->text().isEmpty());
  EXPECT_TRUE(saklanan->uyeSekmesi());
  EXPECT_EQ(saklanan->dakika(), 60);
  ana->durum().bitir();
  delete pencere;
}

TEST(QtPencereKontrol, TasimaVeBoyutOlaylariBildirilir) {
  auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto& k = *new QtPencereKontrol(w);  // owned by the window
  std::vector<PencereOlayi> olaylar;
  k.dinleyiciAyarla([&](PencereOlayi o) { olaylar.push_back(o); });
  w->setGeometry(0, 0, 200, 100);
  w->show();
  QCoreApplication::processEvents();
  olaylar.clear();
  w->move(3, 0);
  w->resize(210, 100);
  QCoreApplication::processEvents();
  EXPECT_NE(std::find(olaylar.begin(), olaylar.end(), PencereOlayi::tasindi), olaylar.end());
  EXPECT_NE(std::find(olaylar.begin(), olaylar.end(), PencereOlayi::boyutlandi), olaylar.end());
  k.dinleyiciAyarla({});
  delete w;
}


// Where the platform places the window (Wayland) the pointer is known only inside it,
// given while the button is held against the place at the press: the pressed point
// follows the pointer, a move a child passes on to its parent moves the window once,
// and after the release nothing moves it.
TEST(QtPencereKontrol, YerlestiriciyleSuruklemeBasilanNoktayiIzler) {
  struct Kayitci : PencereYerlestirici {
    std::vector<QRect> yerler;
    void yerlestir(QWidget*, PencereKipi, const QRect& yer, bool) override { yerler.push_back(yer); }
    void birak(QWidget*) override {}
  } kayitci;
  auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* cocuk = new QWidget(w);
  cocuk->setGeometry(10, 10, 100, 50);
  auto& k = *new QtPencereKontrol(w);
  k.yerlestiriciAyarla(&kayitci);
  EXPECT_EQ(k.yuzdur(true, QRect(500, 0, 320, 92)), "");
  w->show();
  EXPECT_EQ(k.tasinabilir(true), "");
  // Qt does not know where the window is: its own idea of the place stays at 0, 0.
  QCursor::setPos(w->mapToGlobal(QPoint(40, 30)));
  QCoreApplication::processEvents();  // the pointer's own move there
  EXPECT_EQ(k.suruklemeyiBaslat(), "");
  kayitci.yerler.clear();
  const auto hareket = [&](QPoint pencerede, quint64 zaman) {
    for (QWidget* alan : {cocuk, w}) {  // the child ignores it, the parent gets it too
      QMouseEvent olay(QEvent::MouseMove, alan->mapFrom(w, pencerede), pencerede,
                       w->mapToGlobal(pencerede), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      olay.setTimestamp(zaman);
      QCoreApplication::sendEvent(alan, &olay);
    }
  };
  const auto son = [&] { return kayitci.yerler.empty() ? QRect() : kayitci.yerler.back(); };
  hareket({30, 40}, 1);  // 10 left, 10 down
  EXPECT_EQ(son(), QRect(490, 10, 320, 92));
  hareket({45, 35}, 2);  // 5 right, 5 down of the pressed point, whatever moved since
  EXPECT_EQ(son(), QRect(505, 5, 320, 92));
  QMouseEvent birak(QEvent::MouseButtonRelease, {45, 35}, {45, 35}, w->mapToGlobal(QPoint(45, 35)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &birak);
  const size_t sayi = kayitci.yerler.size();
  hareket({60, 60}, 3);
  EXPECT_EQ(kayitci.yerler.size(), sayi);  // released: no longer moved
  EXPECT_EQ(k.sinirlariAl(), QRect(505, 5, 320, 92));
  delete w;
}

}  // namespace
}  // namespace vek
