/*
 * Draws a table of fixed widget states into PNG files, one file per state. Each table entry holds
 * a file name, a size and a factory; the factory fills an inputs struct with literal data and
 * do-nothing handlers and returns a new widget. galeriYap then takes the entries in order: build,
 * resize, show, pin the moving parts, let pending events run, grab, save. Two staff dialogs follow
 * outside the table. The first picture that can't be saved ends the run with 1. As these are
 * widgets, a QApplication has to exist before the call.
 */
#include "galeri.h"

#include "app/screens/bakim_cubugu.h"
#include "app/screens/calinti_ekrani.h"
#include "app/screens/duraklatildi.h"
#include "app/screens/kilit.h"
#include "app/screens/kurulum.h"
#include "app/screens/mesaj.h"
#include "app/screens/mini_sayac.h"
#include "app/screens/oyunlar.h"
#include "app/screens/panel.h"
#include "app/screens/siparis.h"
#include "app/screens/sure_doldu.h"
#include "app/screens/tam_ekran.h"
#include "app/screens/yetkili_dialog.h"

#include "app/controller/gorunum_olculeri.h"
#include "app/core/saat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Every screen in a few fixed states, so that a change to the kit can be checked
// against pictures made before it, pixel for pixel.
namespace vek {

namespace {

// Shared handler for inputs that take no arguments. Handlers with parameters can't use it and get
// their own empty lambda.
const Eylem kBos = [] {};

// The lock screen's clock at a fixed time, so that two renders compare equal.
class SabitSaat final : public Saat {
 public:
  // Built without a time zone, so it is local time: the hour and minute read the same on a machine
  // in any zone.
  QDateTime simdi() const override { return QDateTime(QDate(2026, 5, 4), QTime(14, 37)); }
  std::int64_t monotonMs() const override { return 0; }
  // The callback is dropped, not stored, so nothing scheduled through this clock ever runs and no
  // timed change can slip in between showing a screen and grabbing it. The returned 0 is a dummy
  // that iptal accepts and ignores.
  Kimlik birKez(std::int64_t, std::function<void()>) override { return 0; }
  Kimlik periyodik(std::int64_t, std::function<void()>) override { return 0; }
  void iptal(Kimlik) override {}
};
// Screens are handed its address, so it has static lifetime and outlives each widget the table
// builds.
const SabitSaat kSaat;

// The lock states in the table are all built through here. One made with a plain new Kilit would
// miss the fixed clock. The caller owns the result.
Kilit* kilit(const KilitGirdileri& g) {
  auto* k = new Kilit(g);
  k->saatAyarla(&kSaat);
  return k;
}

// The ids and category names are also part of button names: the basket states press "ekle:1" or
// "kategori:Yiyecek" through bas, which aborts when the button is missing. Change them in both
// places. Item 4 has a deliberately long name and item 6 has no category, so both cases appear in
// the pictures.
Json urunler() {
  return Json::parse(R"j([
    {"id":"1","ad":"Çay","fiyat":1500,"kategori":"İçecek"},
    {"id":"2","ad":"Türk kahvesi","fiyat":4500,"kategori":"İçecek"},
    {"id":"3","ad":"Kola (33 cl)","fiyat":3500,"kategori":"İçecek"},
    {"id":"4","ad":"Tost — kaşarlı, sucuklu, bol malzemeli uzun adlı","fiyat":9000,"kategori":"Yiyecek"},
    {"id":"5","ad":"Cips","fiyat":2500,"kategori":"Yiyecek"},
    {"id":"6","ad":"Su","fiyat":1000}
  ])j");
}

// "cs2" and "lol" are repeated in the kurulu set of the oyunlar state, so two of these five count
// as installed there. The last entry has no category.
Json oyunListesi() {
  return Json::parse(R"j([
    {"id":"cs2","ad":"Counter-Strike 2","kaynak":"steam","hedef":"730","kategori":"Aksiyon"},
    {"id":"lol","ad":"League of Legends","kaynak":"riot","hedef":"lol","kategori":"Strateji"},
    {"id":"fn","ad":"Fortnite","kaynak":"epic","hedef":"fn","kategori":"Aksiyon"},
    {"id":"ac","ad":"Assetto Corsa Competizione","kaynak":"steam","hedef":"805550","kategori":"Yarış"},
    {"id":"ed","ad":"Metin düzenleyici","kaynak":"program","hedef":"/usr/bin/xedit"}
  ])j");
}

// Holds both values of kasadan and both short and long texts.
Json mesajListesi() {
  return Json::parse(R"j([
    {"metin":"Merhaba, bir çay alabilir miyim?","kasadan":false},
    {"metin":"Tabii, hemen getiriyoruz.","kasadan":true},
    {"metin":"Bilgisayarın kulaklığı çalışmıyor, sol taraftan ses gelmiyor. Bakabilir misiniz?","kasadan":false},
    {"metin":"Arkadaşımız birazdan yanınızda olacak.","kasadan":true}
  ])j");
}

// Copies the elements out, so the result stays valid after the temporary array passed in is gone.
// An empty array gives an empty vector.
std::vector<Json> dizi(const Json& j) { return {j.begin(), j.end()}; }

// Presses a button of a screen by its name, as a customer would before the picture.
void bas(QWidget& ekran, const char* ad) {
  // Looks through all descendants by object name, decoded as UTF-8 because names can carry Turkish
  // category titles.
  auto* d = ekran.findChild<QAbstractButton*>(QString::fromUtf8(ad));
  if (!d) {
    // Going on without the press would save a picture of the wrong state under the right name, so
    // a missing button stops the whole run.
    std::fprintf(stderr, "galeri: no button %s\n", ad);
    std::abort();
  }
  // Handlers connected directly have run by the time this returns, so the next press in a sequence
  // meets their result. Qt ignores the click if the button is disabled.
  d->click();
}

// Starting point for the lock states: locked, connected, nothing requested. Each state changes its
// own copy, but an edit here shows in all twelve lock pictures (six states at two sizes).
KilitGirdileri kilitTaban() {
  KilitGirdileri g;
  g.salon = QStringLiteral("Piksel Oyun Salonu");
  g.masaAdi = QStringLiteral("PC 07");
  g.durum = QStringLiteral("kilitli");
  g.bagli = true;
  g.onGiris = [](const QString&, const QString&) {};
  g.onSureIste = [](std::optional<int>) {};
  g.onTalepIptal = kBos;
  g.onCagri = kBos;
  g.onYetkili = kBos;
  return g;
}

// Starting point for the panel states: a timed session with 2400 left and 1200 used, 3600
// together. A state that overrides kalan alone, as panel-ayrinti does with 290, keeps the 1200.
PanelGirdileri panelTaban() {
  PanelGirdileri g;
  g.salon = QStringLiteral("Piksel Oyun Salonu");
  g.masaAdi = QStringLiteral("PC 07");
  g.sureli = true;
  g.kalan = 2400;
  g.gecen = 1200;
  g.toplam = 2500;
  g.bagli = true;
  g.onSiparis = g.onCagri = g.onMesaj = g.onMola = g.onKucult = g.onOyunlar = kBos;
  g.onBasildi = g.onSurukle = kBos;
  return g;
}

// Same idea for the small counter, with the 3600 split evenly.
MiniGirdileri miniTaban() {
  MiniGirdileri g;
  g.masaAdi = QStringLiteral("PC 07");
  g.sureli = true;
  g.kalan = 1800;
  g.gecen = 1800;
  g.bagli = true;
  g.onAc = g.onSurukle = kBos;
  return g;
}

// Starting point for the setup states. It sets onYetkili, so the states that show staff settings
// have to clear it again.
KurulumGirdileri kurulumTaban() {
  KurulumGirdileri g;
  g.kasaAdres = QStringLiteral("192.168.1.10");
  g.kod = QStringLiteral("123456");
  g.onYetkili = kBos;
  g.onKaydet = [](const QString&, const QString&, bool) {};
  g.onSurukle = kBos;
  return g;
}

// One picture. ad becomes the file name, so it must be unique: a second entry with the same name
// would overwrite the first one's file.
struct Durum {
  QString ad;
  QSize boyut;
  // Returns a new widget that the caller owns. It has to build a fresh one per call, because ikisi
  // puts the same factory into two entries and galeriYap destroys each widget after its picture.
  std::function<QWidget*()> kur;
};

// Only builds the table; no widget exists until a kur is called, after this function has returned.
// Factories must therefore capture by value, as a reference to a local here would dangle by then.
std::vector<Durum> durumlar() {
  std::vector<Durum> d;
  const QSize tam(1920, 1080);
  const QSize kucuk(1366, 768);
  // Adds a state at both display sizes: "kilit-bosta" gives kilit-bosta at 1920 x 1080 and
  // kilit-bosta-1366 at 1366 x 768. Capturing by reference is fine for this helper, since it is
  // called only inside durumlar and never stored.
  auto ikisi = [&](const QString& ad, std::function<QWidget*()> kur) {
    d.push_back({ad, tam, kur});
    d.push_back({ad + QStringLiteral("-1366"), kucuk, kur});
  };

  // Lock screen.
  ikisi(QStringLiteral("kilit-bosta"), [] { return kilit(kilitTaban()); });
  ikisi(QStringLiteral("kilit-uye"), [] {
    auto g = kilitTaban();
    g.uyeAcik = true;
    g.uyeHata = QStringLiteral("Üye numarası ya da şifre yanlış.");
    g.duyuru = QStringLiteral("Bu hafta sonu turnuva var! Kayıt için kasaya uğrayın.");
    return kilit(g);
  });
  ikisi(QStringLiteral("kilit-talep"), [] {
    auto g = kilitTaban();
    g.talep = true;
    g.cagri = true;
    g.bilgisayarMi = false;
    return kilit(g);
  });
  // The link flag, the state name and the warning text are separate inputs, so a lost connection
  // is described by setting all three.
  ikisi(QStringLiteral("kilit-koptu"), [] {
    auto g = kilitTaban();
    g.bagli = false;
    g.durum = QStringLiteral("baglaniyor");
    g.uyari = QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…");
    return kilit(g);
  });
  ikisi(QStringLiteral("kilit-bitti"), [] {
    auto g = kilitTaban();
    g.durum = QStringLiteral("bitti");
    g.talepRed = true;
    return kilit(g);
  });
  // The last session's programs being ended: nothing to type or press.
  ikisi(QStringLiteral("kilit-hazirlaniyor"), [] {
    auto g = kilitTaban();
    g.durum = QStringLiteral("bitti");
    g.hazirlaniyor = true;
    return kilit(g);
  });

  // Time up and paused.
  ikisi(QStringLiteral("sure-doldu"), [] {
    SureDolduGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.gecen = 3600;
    g.toplam = 6000;
    g.siparisTutari = 1500;
    g.bagli = true;
    g.onEkSure = g.onKasadaOde = g.onCagri = g.onYetkili = kBos;
    return new SureDoldu(g);
  });
  // Leaves the seat name and the handlers other than onYetkili unset, so this also shows the
  // screen with those inputs at their defaults.
  ikisi(QStringLiteral("sure-doldu-red"), [] {
    SureDolduGirdileri g;
    g.gecen = 3600;
    g.toplam = 6000;
    g.ekSureRed = true;
    g.cagri = true;
    g.bilgisayarMi = false;
    g.uyari = QStringLiteral("Kasa bağlantısı koptu. Yeniden bağlanılıyor…");
    g.onYetkili = kBos;
    return new SureDoldu(g);
  });
  ikisi(QStringLiteral("duraklatildi"), [] {
    DuraklatildiGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.kalan = 1500;
    g.bagli = true;
    g.onDevam = g.onYetkili = kBos;
    return new Duraklatildi(g);
  });
  ikisi(QStringLiteral("duraklatildi-talep"), [] {
    DuraklatildiGirdileri g;
    g.devamTalep = true;
    g.bagli = true;
    g.onYetkili = kBos;
    return new Duraklatildi(g);
  });

  // Session views.
  d.push_back(
      {QStringLiteral("panel"), {olculer::kPanelEn, 1048}, [] { return new Panel(panelTaban()); }});
  d.push_back({QStringLiteral("panel-ayrinti"), {olculer::kPanelEn, 736}, [] {
                 auto g = panelTaban();
                 g.uye = QStringLiteral("Demo Üye");
                 g.bakiye = 5000;
                 g.kalan = 290;
                 g.molaTalep = true;
                 g.cagri = true;
                 g.okunmamis = 3;
                 g.siparisBekliyor = 2;
                 g.izleniyor = true;
                 g.duyuru = QStringLiteral("Bu hafta sonu turnuva var!");
                 return new Panel(g);
               }});
  d.push_back({QStringLiteral("panel-koptu"), {olculer::kPanelEn, 1048}, [] {
                 auto g = panelTaban();
                 g.bagli = false;
                 g.sureli = false;
                 // panelTaban has filled in 2400; without the reset the untimed state would still
                 // carry a remaining time.
                 g.kalan.reset();
                 return new Panel(g);
               }});
  // The shortest display (1024 x 600) with every notice at once, online and offline:
  // the promotion area, the footer and part of the announcement give way.
  for (const bool bagli : {true, false}) {
    // The loop variable is captured by value because the factory runs long after the loop has
    // ended. The same flag picks the name, so each picture matches its state.
    d.push_back({bagli ? QStringLiteral("panel-kisa") : QStringLiteral("panel-kisa-koptu"),
                 {olculer::kPanelEn, Panel::kEnKucukYukseklik},
                 [bagli] {
                   auto g = panelTaban();
                   g.bagli = bagli;
                   g.duyuru = QStringLiteral(
                       "Bu hafta sonu büyük turnuva var! Kayıt için kasaya uğrayın; ilk otuz "
                       "oyuncuya içecek bizden.");
                   g.izleniyor = true;
                   g.molaRed = true;
                   g.bakiye = 5000;
                   g.uye = QStringLiteral("Demo Üye");
                   return new Panel(g);
                 }});
  }
  d.push_back(
      {QStringLiteral("mini"), olculer::kMiniBoyut, [] { return new MiniSayac(miniTaban()); }});
  d.push_back({QStringLiteral("mini-uyari"), olculer::kMiniBoyut, [] {
                 auto g = miniTaban();
                 g.kalan = 200;
                 g.okunmamis = 2;
                 return new MiniSayac(g);
               }});
  d.push_back({QStringLiteral("mini-koptu"), olculer::kMiniBoyut, [] {
                 auto g = miniTaban();
                 g.bagli = false;
                 g.sureli = false;
                 g.izleniyor = true;
                 return new MiniSayac(g);
               }});
  d.push_back({QStringLiteral("bakim"), olculer::kBakimBoyut, [] {
                 BakimGirdileri g;
                 g.kalanSn = 540;
                 g.onKilitle = g.onSurukle = kBos;
                 return new BakimCubugu(g);
               }});

  // Centred windows.
  ikisi(QStringLiteral("siparis"), [] {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.urunler = dizi(urunler());
    g.onKapat = kBos;
    g.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
    g.bagli = true;
    return new Siparis(g);
  });
  // No products and no onGonder: the order window with nothing to sell.
  ikisi(QStringLiteral("siparis-bos"), [] {
    SiparisGirdileri g;
    g.onKapat = kBos;
    g.bagli = true;
    return new Siparis(g);
  });
  ikisi(QStringLiteral("mesaj"), [] {
    MesajGirdileri g;
    g.mesajlar = dizi(mesajListesi());
    g.bagli = true;
    g.onGonder = [](const QString&) {};
    g.onKapat = kBos;
    return new Mesaj(g);
  });
  // bagli is not set here, nor in siparis-koptu, so both offline pictures rest on the default in
  // the inputs struct.
  ikisi(QStringLiteral("mesaj-koptu"), [] {
    MesajGirdileri g;
    g.onKapat = kBos;
    return new Mesaj(g);
  });
  ikisi(QStringLiteral("oyunlar"), [] {
    OyunlarGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.oyunlar = dizi(oyunListesi());
    g.kurulu = QSet<QString>{QStringLiteral("cs2"), QStringLiteral("lol")};
    g.onAc = [](const Json&) {};
    g.onKapat = kBos;
    return new Oyunlar(g);
  });
  ikisi(QStringLiteral("oyunlar-bos"), [] {
    OyunlarGirdileri g;
    g.onKapat = kBos;
    return new Oyunlar(g);
  });
  // Cards and lines used again: another chip chosen and a basket with a line taken
  // out; a grid without a chip row that scrolls; a search that hides cards again.
  ikisi(QStringLiteral("siparis-sepet"), [] {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.urunler = dizi(urunler());
    g.onKapat = kBos;
    g.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
    g.bagli = true;
    auto* s = new Siparis(g);
    // The presses happen while the widget is being built, before it is sized or shown. Order
    // matters: drinks 1 and 2 are pressed first, then the chip changes to Yiyecek, where 4 and 5
    // belong. With one unit per press, product 1 goes in and out again, leaving 2 x 4500 + 2 x
    // 9000 + 2500 = 29500.
    for (const char* ad : {"ekle:1", "ekle:2", "ekle:2", "kategori:Yiyecek", "ekle:4", "ekle:4",
                           "ekle:5", "azalt:1"})
      bas(*s, ad);
    return s;
  });
  ikisi(QStringLiteral("siparis-koptu"), [] {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    g.urunler = dizi(urunler());
    g.onKapat = kBos;
    g.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
    auto* s = new Siparis(g);
    for (const char* ad : {"ekle:1", "ekle:3"}) bas(*s, ad);
    return s;
  });
  ikisi(QStringLiteral("siparis-uzun"), [] {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    // No category on any product, which is what leaves out the chip row. The ids are numbers here,
    // while urunler() uses strings.
    for (int i = 1; i <= 11; ++i)
      g.urunler.push_back({{"id", i}, {"ad", "Ürün " + std::to_string(i)}, {"fiyat", 750 * i}});
    g.onKapat = kBos;
    g.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
    g.bagli = true;
    return new Siparis(g);
  });
  ikisi(QStringLiteral("oyunlar-ara"), [] {
    const char* adlar[] = {"Asfalt Kralı", "Buz Pisti",       "Çöl Rallisi",   "Dağ Yolu",
                           "Eski Pist",    "Formula Akademi", "Gece Yarışı",   "Hız Tüneli",
                           "Işık Hızı",    "Jet Sprint",      "Kum Tepesi",    "Liman Turu",
                           "Maraton",      "Nehir Yolu",      "Orman Parkuru", "Pist Ustası"};
    OyunlarGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    QSet<QString> kurulu;
    // The bound equals the number of names above; change both together. Sources and installed
    // flags follow different steps, so they mix: i % 3 makes six games "epic" (0, 3, 6, 9, 12,
    // 15), and i % 4 leaves four out of the installed set (3, 7, 11, 15).
    for (int i = 0; i < 16; ++i) {
      g.oyunlar.push_back(
          {{"id", std::to_string(i)}, {"ad", adlar[i]}, {"kaynak", i % 3 ? "steam" : "epic"}});
      if (i % 4 != 3) kurulu.insert(QString::number(i));
    }
    g.kurulu = kurulu;
    g.onAc = [](const Json&) {};
    g.onKapat = kBos;
    auto* o = new Oyunlar(g);
    // Seven of the sixteen names have no "a" in them, Buz Pisti and Jet Sprint among them, so a
    // plain substring search keeps nine cards and hides seven.
    o->arama()->setText(QStringLiteral("a"));
    return o;
  });

  // More categories than the row holds at the window size (olculer::kListeBoyutu): the
  // arrow and fade at the end; a chip chosen further on, brought into view (arrows at
  // both ends); the last one chosen (the row at its end).
  const QStringList kategoriler = {
      "Sıcak içecekler", "Soğuk içecekler", "Atıştırmalık", "Tost",
      "Tatlı",           "Hamburger",       "Pizza",        "Kampanya"};
  // Takes its own copy of the category list, since the factories holding this lambda run after
  // durumlar has returned. The 8 in i % 8 is the length of that list; sixteen products give two
  // per category, for instance i = 0 and i = 8 both in the first.
  auto menu = [kategoriler] {
    SiparisGirdileri g;
    g.masaAdi = QStringLiteral("PC 07");
    for (int i = 0; i < 16; ++i)
      g.urunler.push_back({{"id", i},
                           {"ad", "Ürün " + std::to_string(i + 1)},
                           {"fiyat", 1500 + 250 * i},
                           {"kategori", kategoriler[i % 8].toStdString()}});
    g.onKapat = kBos;
    g.onGonder = [](const std::vector<std::pair<QString, std::int64_t>>&) {};
    g.bagli = true;
    return g;
  };
  // The choice waits for the window's size, as a customer's press would.
  auto sonraBas = [](QWidget* w, QString ad) {
    // A zero timer fires when events are next processed, which is in kaydet: after galeriYap has
    // resized and shown the widget, and before the grab. Having w as context drops the press if
    // the widget is destroyed first.
    QTimer::singleShot(0, w, [w, ad] { bas(*w, ad.toUtf8().constData()); });
    return w;
  };
  d.push_back({QStringLiteral("siparis-kategoriler"), olculer::kListeBoyutu,
               [menu] { return new Siparis(menu()); }});
  d.push_back(
      {QStringLiteral("siparis-kategoriler-secili"), olculer::kListeBoyutu, [menu, sonraBas] {
         // Sixth of the eight categories, so there are chips left on both sides of it.
         return sonraBas(new Siparis(menu()), QStringLiteral("kategori:Hamburger"));
       }});
  d.push_back({QStringLiteral("oyunlar-kategoriler-son"), olculer::kListeBoyutu,
               [kategoriler, sonraBas] {
                 OyunlarGirdileri g;
                 g.masaAdi = QStringLiteral("PC 07");
                 for (int i = 0; i < 16; ++i)
                   g.oyunlar.push_back({{"id", std::to_string(i)},
                                        {"ad", "Oyun " + std::to_string(i + 1)},
                                        {"kaynak", "steam"},
                                        {"kategori", kategoriler[i % 8].toStdString()}});
                 g.onAc = [](const Json&) {};
                 g.onKapat = kBos;
                 // Kampanya is the last category in the list. The name must match an entry there
                 // exactly, or bas aborts once the timer fires.
                 return sonraBas(new Oyunlar(g), QStringLiteral("kategori:Kampanya"));
               }});

  // Setup and ownership.
  ikisi(QStringLiteral("kurulum"), [] { return new Kurulum(kurulumTaban()); });
  ikisi(QStringLiteral("kurulum-yetkili"), [] {
    auto g = kurulumTaban();
    g.yetkiliAyar = true;
    g.gevsek = true;
    // Removes the handler that kurulumTaban set; an empty function tests as false, unlike kBos,
    // which is a real handler that does nothing.
    g.onYetkili = {};
    g.onVazgec = kBos;
    g.uyari = QStringLiteral("Eşleştirme kodu yanlış.");
    g.kasalar.push_back({QStringLiteral("192.168.1.10"), QStringLiteral("Demo Salon")});
    return new Kurulum(g);
  });
  // Staff settings on a seat with two outputs: which one the views use.
  ikisi(QStringLiteral("kurulum-ekranlar"), [] {
    auto g = kurulumTaban();
    g.yetkiliAyar = true;
    g.onYetkili = {};
    g.onVazgec = kBos;
    g.ekranlar = {{QStringLiteral("DP-1"), QStringLiteral("DP-1 · 1920 × 1080")},
                  {QStringLiteral("HDMI-A-1"), QStringLiteral("HDMI-A-1 · 2560 × 1440")}};
    // Refers to the first field of an ekranlar entry, not to the longer label beside it.
    g.ekran = QStringLiteral("HDMI-A-1");
    g.onEkran = [](const QString&) {};
    return new Kurulum(g);
  });
  // This state and kurulum-kiralik differ in the ownership string and in the fields that go with
  // it: engelFirma and a pairing code here, firma and makineAdi there. Both turn elleEslesme off.
  ikisi(QStringLiteral("kurulum-engelli"), [] {
    auto g = kurulumTaban();
    g.firmaKutusu.sahiplikDurumu = QStringLiteral("baskasinin");
    g.firmaKutusu.engelFirma = QStringLiteral("Hız Simülasyon A.Ş.");
    g.firmaKutusu.eslesmeKodu = QStringLiteral("K7Q2M9XA");
    g.elleEslesme = false;
    return new Kurulum(g);
  });
  ikisi(QStringLiteral("kurulum-kiralik"), [] {
    auto g = kurulumTaban();
    g.firmaKutusu.sahiplikDurumu = QStringLiteral("sahipli");
    g.firmaKutusu.firma = QStringLiteral("Hız Simülasyon A.Ş.");
    g.firmaKutusu.makineAdi = QStringLiteral("Kabin 3");
    g.elleEslesme = false;
    return new Kurulum(g);
  });
  ikisi(QStringLiteral("calinti"), [] {
    CalintiGirdileri g;
    g.firma = QStringLiteral("Hız Simülasyon A.Ş.");
    return new CalintiEkrani(g);
  });
  return d;
}

// qobject_cast gives null for other types, so at most one branch acts and the remaining screens
// pass through untouched. Another screen with such a shell needs its own line here, or its logo is
// not pinned and pictures may differ between runs.
void sabitle(QWidget* w) {
  // The shell's wandering logo at a fixed place.
  if (auto* k = qobject_cast<Kilit*>(w)) k->kabuk()->fazlariSabitle(0.2, 0.1);
  if (auto* k = qobject_cast<SureDoldu*>(w)) k->kabuk()->fazlariSabitle(0.2, 0.1);
  if (auto* k = qobject_cast<Duraklatildi*>(w)) k->kabuk()->fazlariSabitle(0.2, 0.1);
}

bool kaydet(QWidget& w, const QString& yol) {
  // Lets pending layout work and the delayed presses from sonraBas happen before the picture is
  // taken.
  QApplication::processEvents();
  // grab renders the widget itself, so windows lying over it on the display don't get into the
  // picture. save picks the format from the .png ending and returns false if the file can't be
  // written.
  if (!w.grab().save(yol)) return false;
  std::printf("%s\n", qPrintable(yol));
  return true;
}

}  // namespace

// Returns 0 when all pictures were written and 1 at the first failure; files saved before that
// stay. Existing files of the same name are overwritten.
int galeriYap(const QString& dizin) {
  // Also creates missing parent directories, and an existing directory is fine. If it can't be
  // created, the first save fails and the function returns 1.
  QDir().mkpath(dizin);
  for (const Durum& d : durumlar()) {
    // Freed at the end of each round, and on the early return too, so one state's widget is gone
    // before the next is built.
    std::unique_ptr<QWidget> w(d.kur());
    // Sized before show, so that the widget first appears at the size of its entry.
    w->resize(d.boyut);
    w->show();
    sabitle(w.get());
    if (!kaydet(*w, dizin + QLatin1Char('/') + d.ad + QStringLiteral(".png"))) return 1;
  }
  // The staff dialog, online and offline.
  for (const bool bagli : {true, false}) {
    // The version is wrapped in an optional explicitly because a QString and nullopt have no
    // common type for the conditional. The first handler never calls the function it is given, so
    // the dialog gets no answer and is drawn in its opening state. Unlike the table entries it
    // isn't resized and keeps its own size.
    auto* d = new YetkiliDialog(
        bagli, true, bagli ? std::optional<QString>(QStringLiteral("2.0.0")) : std::nullopt,
        [](const QString&, const QString&, std::function<void(std::optional<QString>)>) {},
        [](std::optional<QString>) {});
    d->show();
    const QString ad = bagli ? QStringLiteral("yetkili-cevrimici") : QStringLiteral("yetkili-cevrimdisi");
    if (!kaydet(*d, dizin + QLatin1Char('/') + ad + QStringLiteral(".png"))) return 1;
    delete d;
  }
  return 0;
}

}  // namespace vek
