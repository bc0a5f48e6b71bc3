// The X11 key lock against a real X server (run under Xvfb, no window manager). A
// second connection plays the other programs: it tries to grab the keyboard, holds
// it, watches the messages sent to the root window, maps windows above the lock,
// sends it keys and clicks, and owns selections.
#include "runner/platform/x11/x11_yerel_kilit.h"
#include "runner/ortu_pencere.h"

#include "tests/destek/ayiklama_yakalayici.h"

#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vek {
namespace {

using Sonuc = X11YerelKilit::Sonuc;

xcb_connection_t* qtBaglantisi() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A round trip: everything sent before it has been handled by the server.
void esitle(xcb_connection_t* c) {
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

class BaskaProgram {
 public:
  BaskaProgram() : c_(xcb_connect(nullptr, nullptr)) {
    kok_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~BaskaProgram() { xcb_disconnect(c_); }
  xcb_connection_t* c() const { return c_; }
  xcb_window_t kok() const { return kok_; }

  int klavyeyiTut() {
    esitle(qtBaglantisi());
    auto* r = xcb_grab_keyboard_reply(
        c_,
        xcb_grab_keyboard(c_, 0, kok_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const int durum = r ? r->status : -1;
    std::free(r);
    return durum;
  }
  void klavyeyiBirak() {
    xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    esitle(c_);
  }
  int isaretciyiTut() {
    esitle(qtBaglantisi());
    auto* r = xcb_grab_pointer_reply(
        c_,
        xcb_grab_pointer(c_, 0, kok_, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const int durum = r ? r->status : -1;
    std::free(r);
    return durum;
  }
  void isaretciyiBirak() {
    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    esitle(c_);
  }

  xcb_atom_t atom(const char* ad) {
    auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(ad), ad), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
  }
  std::vector<std::uint32_t> ozellik(xcb_window_t w, const char* ad) {
    esitle(qtBaglantisi());
    auto* r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, atom(ad), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::vector<std::uint32_t> v;
    if (r && r->format == 32) {
      const auto* p = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
      v.assign(p, p + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return v;
  }
  bool atomVar(xcb_window_t w, const char* ozellikAdi, const char* ad) {
    const auto v = ozellik(w, ozellikAdi);
    return std::find(v.begin(), v.end(), atom(ad)) != v.end();
  }

  // A window of its own, left alone by any window manager (as a game's or an overlay's
  // can be), mapped at once.
  xcb_window_t pencereAc(int x, int y, int g, int y2) {
    const xcb_window_t w = xcb_generate_id(c_);
    const std::uint32_t degerler[] = {0x303030, 1};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, kok_, x, y, g, y2, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, degerler);
    xcb_map_window(c_, w);
    esitle(c_);
    return w;
  }
  void yigindaYeri(xcb_window_t w, std::uint32_t kip) {
    xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &kip);
    esitle(c_);
  }
  // The root's children, bottom to top.
  std::vector<xcb_window_t> yigin() {
    esitle(qtBaglantisi());
    auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, kok_), nullptr);
    std::vector<xcb_window_t> v;
    if (r)
      v.assign(xcb_query_tree_children(r),
               xcb_query_tree_children(r) + xcb_query_tree_children_length(r));
    std::free(r);
    return v;
  }
  bool ustunde(xcb_window_t ust, xcb_window_t alt) {
    const auto v = yigin();
    const auto u = std::find(v.begin(), v.end(), ust), a = std::find(v.begin(), v.end(), alt);
    return u != v.end() && a != v.end() && u > a;
  }
  xcb_window_t odak() {
    auto* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    const xcb_window_t f = r ? r->focus : 0;
    std::free(r);
    return f;
  }
  // Sent with XSendEvent, as `xdotool type --window` does: the event carries the flag.
  void tusGonder(xcb_window_t w, std::uint32_t keysym) {
    const xcb_setup_t* kurulum = xcb_get_setup(c_);
    const int n = kurulum->max_keycode - kurulum->min_keycode + 1;
    auto* h = xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, kurulum->min_keycode, n), nullptr);
    ASSERT_TRUE(h);
    const xcb_keysym_t* semboller = xcb_get_keyboard_mapping_keysyms(h);
    std::uint8_t kod = 0;
    for (int i = 0; i < n * h->keysyms_per_keycode && !kod; ++i) {
      if (semboller[i] == keysym) kod = kurulum->min_keycode + i / h->keysyms_per_keycode;
    }
    std::free(h);
    ASSERT_NE(kod, 0);
    for (const std::uint8_t tur : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t e{};
      e.response_type = tur;
      e.detail = kod;
      e.root = kok_;
      e.event = w;
      e.same_screen = 1;
      xcb_send_event(c_, 0, w, 0, reinterpret_cast<const char*>(&e));
    }
    esitle(c_);
  }
  void tikGonder(xcb_window_t w, int x, int y) {
    for (const std::uint8_t tur : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
      xcb_button_press_event_t e{};
      e.response_type = tur;
      e.detail = 1;
      e.root = kok_;
      e.event = w;
      e.event_x = static_cast<std::int16_t>(x);
      e.event_y = static_cast<std::int16_t>(y);
      e.state = tur == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
      e.same_screen = 1;
      xcb_send_event(c_, 0, w, 0, reinterpret_cast<const char*>(&e));
    }
    esitle(c_);
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t kok_;
};

std::uint32_t pencereNo(QWidget& w) {
  return static_cast<std::uint32_t>(w.windowHandle()->winId());
}

class X11KilitTest : public ::testing::Test {
 protected:
  X11KilitTest() : w_(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    w_.resize(200, 100);
  }
  void goster() {
    w_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w_));
  }
  QWidget w_;
  BaskaProgram baska_;
};

TEST_F(X11KilitTest, KilitteKlavyePenceredeKalir) {
  test::AyiklamaYakalayici ayiklama;
  X11YerelKilit k(&w_);
  goster();
  k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);
  EXPECT_EQ(k.isaretciSonucu(), Sonuc::tutuldu);
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);
  EXPECT_EQ(baska_.isaretciyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);
  k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);

  k.tuslariEngelle(false);
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_SUCCESS);
  baska_.klavyeyiBirak();
  EXPECT_EQ(baska_.isaretciyiTut(), XCB_GRAB_STATUS_SUCCESS);
  baska_.isaretciyiBirak();
  EXPECT_EQ(ayiklama.satirlar,
            (QStringList{"[kesu] tuşlar kilit penceresinde", "[kesu] işaretçi kilit penceresinde",
                         "[kesu] tuşlar bırakıldı"}));
}

// A popup of the client (a menu here) takes both grabs and the toolkit releases them
// when it closes; the lock has them back before any guard step.
TEST_F(X11KilitTest, AcilirPencereKapanincaHemenGeriAlir) {
  X11YerelKilit k(&w_);
  goster();
  k.tuslariEngelle(true);
  ASSERT_EQ(k.sonuc(), Sonuc::tutuldu);
  QMenu menu(&w_);
  menu.addAction(QStringLiteral("Kopyala"));
  menu.popup(w_.geometry().center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);
  EXPECT_EQ(baska_.isaretciyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);

  // Not while the lock is released: the popup's grabs simply end.
  k.tuslariEngelle(false);
  menu.popup(w_.geometry().center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_SUCCESS);
  baska_.klavyeyiBirak();
}

TEST_F(X11KilitTest, GizlenipYenidenGorunenPencereKlavyeyiGeriAlir) {
  test::AyiklamaYakalayici ayiklama;
  X11YerelKilit k(&w_);
  goster();
  k.tuslariEngelle(true);
  ASSERT_EQ(k.sonuc(), Sonuc::tutuldu);

  // An unmapped window loses its grab; the request that repeats does not stop at the latch.
  w_.hide();
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_SUCCESS);
  baska_.klavyeyiBirak();
  k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::gorunmuyor);
  k.tuslariEngelle(true);

  goster();
  k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);
  EXPECT_EQ(
      ayiklama.satirlar,
      (QStringList{"[kesu] tuşlar kilit penceresinde", "[kesu] işaretçi kilit penceresinde",
                   "[kesu] tuşlar tutulamadı: pencere görünür değil",
                   "[kesu] işaretçi tutulamadı: pencere görünür değil",
                   "[kesu] tuşlar kilit penceresinde", "[kesu] işaretçi kilit penceresinde"}));
}

TEST_F(X11KilitTest, BaskasiTutarkenSessizceYenidenDener) {
  test::AyiklamaYakalayici ayiklama;
  X11YerelKilit k(&w_);
  goster();
  ASSERT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_SUCCESS);
  for (int i = 0; i < 3; ++i) k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::baskasiTutuyor);
  baska_.klavyeyiBirak();
  k.tuslariEngelle(true);
  EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);
  k.tuslariEngelle(false);
  EXPECT_EQ(ayiklama.satirlar,
            (QStringList{"[kesu] tuşlar tutulamadı: klavyeyi başka bir program tutuyor",
                         "[kesu] işaretçi kilit penceresinde", "[kesu] tuşlar kilit penceresinde",
                         "[kesu] tuşlar bırakıldı"}));
}

// A pointer grab taken before the lock (a game's mouse-look) cannot be broken: the
// lock retries each step, quietly, and has it once the game lets go.
TEST_F(X11KilitTest, IsaretciBaskasindaykenSessizceYenidenDener) {
  test::AyiklamaYakalayici ayiklama;
  X11YerelKilit k(&w_);
  goster();
  ASSERT_EQ(baska_.isaretciyiTut(), XCB_GRAB_STATUS_SUCCESS);
  for (int i = 0; i < 3; ++i) k.tuslariEngelle(true);
  EXPECT_EQ(k.isaretciSonucu(), Sonuc::baskasiTutuyor);
  EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);
  baska_.isaretciyiBirak();
  k.tuslariEngelle(true);
  EXPECT_EQ(k.isaretciSonucu(), Sonuc::tutuldu);
  k.tuslariEngelle(false);
  EXPECT_EQ(ayiklama.satirlar.filter("işaretçi"),
            (QStringList{"[kesu] işaretçi tutulamadı: işaretçiyi başka bir program tutuyor",
                         "[kesu] işaretçi kilit penceresinde"}));
}

TEST_F(X11KilitTest, HerMasaustundeIsaretliGorunur) {
  // The mark goes on before the first map, whether the native window existed before
  // the lock object or not, and again on every later show.
  for (const bool oncePencere : {false, true}) {
    SCOPED_TRACE(oncePencere ? "pencere önce" : "kilit önce");
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w.resize(120, 80);
    if (oncePencere) w.winId();
    X11YerelKilit k(&w);
    for (int gosterim = 0; gosterim < 2; ++gosterim) {
      w.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      const std::uint32_t no = pencereNo(w);
      EXPECT_EQ(baska_.ozellik(no, "_NET_WM_DESKTOP"), std::vector<std::uint32_t>{0xFFFFFFFF});
      EXPECT_TRUE(baska_.atomVar(no, "_NET_WM_STATE", "_NET_WM_STATE_STICKY"));
      // The toolkit's own state stays beside it.
      EXPECT_TRUE(baska_.atomVar(no, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
      w.hide();
      // A window manager drops both when a window is withdrawn.
      xcb_delete_property(baska_.c(), no, baska_.atom("_NET_WM_DESKTOP"));
      xcb_delete_property(baska_.c(), no, baska_.atom("_NET_WM_STATE"));
      esitle(baska_.c());
    }
  }
}

// Messages to the root window about the seat's window, as a window manager gets them.
std::vector<std::pair<std::string, std::vector<std::uint32_t>>> mesajlar(BaskaProgram& b) {
  esitle(qtBaglantisi());
  esitle(b.c());
  std::vector<std::pair<std::string, std::vector<std::uint32_t>>> liste;
  while (xcb_generic_event_t* e = xcb_poll_for_event(b.c())) {
    if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
      auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
      auto* ad = xcb_get_atom_name_reply(b.c(), xcb_get_atom_name(b.c(), m->type), nullptr);
      std::string adMetni(xcb_get_atom_name_name(ad), xcb_get_atom_name_name_length(ad));
      std::free(ad);
      liste.push_back({adMetni, std::vector<std::uint32_t>(m->data.data32, m->data.data32 + 5)});
    }
    std::free(e);
  }
  return liste;
}

TEST_F(X11KilitTest, KaybolanIsaretiPencereYoneticisindenYenidenIster) {
  const std::uint32_t yapiskan = baska_.atom("_NET_WM_STATE_STICKY");
  const std::uint32_t masaustu = baska_.atom("_NET_WM_DESKTOP");
  const std::uint32_t durum = baska_.atom("_NET_WM_STATE");
  const std::uint32_t destek = baska_.atom("_NET_SUPPORTED");
  const std::uint32_t olay = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(baska_.c(), baska_.kok(), XCB_CW_EVENT_MASK, &olay);

  X11YerelKilit k(&w_);
  goster();
  const std::uint32_t no = pencereNo(w_);
  using Mesajlar = std::vector<std::pair<std::string, std::vector<std::uint32_t>>>;
  const Mesajlar masaustuMesaji = {{"_NET_WM_DESKTOP", {0xFFFFFFFF, 1, 0, 0, 0}}};
  const Mesajlar yapiskanMesaji = {{"_NET_WM_STATE", {1, yapiskan, 0, 1, 0}}};
  struct Durum {
    const char* ad;
    std::vector<std::uint32_t> destekler;  // the window manager's _NET_SUPPORTED
    bool masaustuSil, durumSil;
    Mesajlar beklenen;
  };
  const Durum durumlar[] = {
      {"işaret yerinde", {masaustu, yapiskan}, false, false, {}},
      {"masaüstü kayboldu", {masaustu, yapiskan}, true, false, masaustuMesaji},
      {"yapışkan kayboldu", {masaustu, yapiskan}, false, true, yapiskanMesaji},
      {"desteklenmeyen istenmez", {durum}, true, true, {}},
      {"pencere yöneticisi yok", {}, true, true, {}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Put the window back as the window manager would keep it, then take away what
    // the case drops.
    const std::uint32_t hepsi = 0xFFFFFFFF;
    xcb_change_property(baska_.c(), XCB_PROP_MODE_REPLACE, no, masaustu, XCB_ATOM_CARDINAL, 32, 1,
                        &hepsi);
    xcb_change_property(baska_.c(), XCB_PROP_MODE_REPLACE, no, durum, XCB_ATOM_ATOM, 32, 1,
                        &yapiskan);
    if (d.masaustuSil) xcb_delete_property(baska_.c(), no, masaustu);
    if (d.durumSil) xcb_delete_property(baska_.c(), no, durum);
    if (d.destekler.empty()) {
      xcb_delete_property(baska_.c(), baska_.kok(), destek);
    } else {
      xcb_change_property(baska_.c(), XCB_PROP_MODE_REPLACE, baska_.kok(), destek, XCB_ATOM_ATOM,
                          32, d.destekler.size(), d.destekler.data());
    }
    mesajlar(baska_);
    k.tuslariEngelle(false);
    EXPECT_EQ(mesajlar(baska_), d.beklenen);
  }
  xcb_delete_property(baska_.c(), baska_.kok(), destek);
  esitle(baska_.c());
}

// Keys and clicks another program sends to the lock's fields (XSendEvent, as
// `xdotool type --window` does) change nothing while the lock holds; released, the
// same events arrive, so the check sees what it drops.
TEST_F(X11KilitTest, BaskaProgramdanGelenGirdiYokSayilir) {
  auto* alan = new QLineEdit(&w_);
  alan->setGeometry(10, 10, 120, 30);
  int tiklama = 0;
  auto* dugme = new QPushButton(QStringLiteral("Giriş"), &w_);
  dugme->setGeometry(10, 50, 120, 40);
  QObject::connect(dugme, &QPushButton::clicked, [&] { ++tiklama; });
  X11YerelKilit k(&w_);
  goster();
  w_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w_));
  struct Durum {
    bool tutuyor;
    QString metin;
    int tiklama;
  };
  for (const Durum& d : {Durum{true, "", 0}, Durum{false, "9", 1}}) {
    SCOPED_TRACE(d.tutuyor ? "kilit tutuyor" : "kilit bırakıldı");
    k.tuslariEngelle(d.tutuyor);
    alan->clear();
    alan->setFocus();
    tiklama = 0;
    baska_.tusGonder(pencereNo(w_), 0x39);  // "9"
    baska_.tikGonder(pencereNo(w_), 70, 70);
    QTest::qWait(100);
    EXPECT_EQ(alan->text(), d.metin);
    EXPECT_EQ(tiklama, d.tiklama);
  }
  EXPECT_EQ(k.yoksayilanOlaySayisi(), 4);
}

// A program that holds a grab when the lock shows is reported once per cause and
// showing, when the lock still cannot take it after three seconds; not before.
TEST_F(X11KilitTest, TutmayiBirakmayanProgramBildirilir) {
  X11YerelKilit k(&w_);
  QStringList bildirilen;
  k.savasanBildir([&](const QString& neden) { bildirilen << neden; });
  goster();
  const QString klavye = QStringLiteral("başka bir program klavyeyi tutuyor");
  const QString isaretci = QStringLiteral("başka bir program işaretçiyi tutuyor");
  struct Gosterim {
    bool klavyeTutulu, isaretciTutulu;
    QStringList beklenen;
  };
  for (const Gosterim& g :
       {Gosterim{true, true, {klavye, isaretci}}, Gosterim{false, true, {isaretci}}}) {
    SCOPED_TRACE(g.beklenen.join(", ").toStdString());
    bildirilen.clear();
    if (g.klavyeTutulu) {
      ASSERT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_SUCCESS);
    }
    if (g.isaretciTutulu) {
      ASSERT_EQ(baska_.isaretciyiTut(), XCB_GRAB_STATUS_SUCCESS);
    }
    QElapsedTimer sure;
    sure.start();
    k.tuslariEngelle(true);
    EXPECT_TRUE(bildirilen.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bildirilen.size() >= g.beklenen.size(); }, 6000));
    std::printf("savaşan program %lld ms sonra bildirildi\n",
                static_cast<long long>(sure.elapsed()));
    for (int i = 0; i < 3; ++i) k.tuslariEngelle(true);
    EXPECT_EQ(bildirilen, g.beklenen);
    // Once the clean-up has ended it, the lock has its grabs at the next step.
    if (g.klavyeTutulu) baska_.klavyeyiBirak();
    if (g.isaretciTutulu) baska_.isaretciyiBirak();
    k.tuslariEngelle(true);
    EXPECT_EQ(k.sonuc(), Sonuc::tutuldu);
    EXPECT_EQ(k.isaretciSonucu(), Sonuc::tutuldu);
    EXPECT_EQ(bildirilen, g.beklenen);
    k.tuslariEngelle(false);
  }
}

// Guard steps of one showing, each with another program's window raised above the
// lock (U) or not (-): more than twice in a row is a program fighting the lock, told
// once; the guard step itself puts the lock back above it every time.
TEST_F(X11KilitTest, UstteKalanPencereUcAdimdaBildirilir) {
  X11YerelKilit k(&w_);
  int bildirilen = 0;
  k.savasanBildir([&](const QString& neden) {
    EXPECT_EQ(neden, QStringLiteral("başka bir programın penceresi kilidin üstünde"));
    ++bildirilen;
  });
  goster();
  const xcb_window_t oyun = baska_.pencereAc(0, 0, 1280, 800);
  struct Durum {
    const char* adimlar;
    int beklenen;
  };
  for (const Durum& d : {Durum{"UU", 0}, Durum{"UUU", 1}, Durum{"UU-UU", 0}, Durum{"UUUUU", 1},
                         Durum{"-U-UUU-", 1}}) {
    SCOPED_TRACE(d.adimlar);
    k.tuslariEngelle(false);
    QCoreApplication::processEvents();
    bildirilen = 0;
    for (const char* a = d.adimlar; *a; ++a) {
      // Raised just before the step, with no event handled in between: the step sees it.
      if (*a == 'U') baska_.yigindaYeri(oyun, XCB_STACK_MODE_ABOVE);
      k.tuslariEngelle(true);
      EXPECT_TRUE(baska_.ustunde(pencereNo(w_), oyun)) << "adım " << (a - d.adimlar);
    }
    EXPECT_EQ(bildirilen, d.beklenen);
  }
  k.tuslariEngelle(false);
  xcb_destroy_window(baska_.c(), oyun);
  esitle(baska_.c());
}

// Another program's window mapped or raised over the lock, or the lock lowered, is
// answered as soon as the root reports it: the lock and its cover on top again, the
// client's own dialog still above them. Measured from the request to the lock being
// back above, printed. Released, the lock leaves the stacking to the others.
TEST_F(X11KilitTest, UstuneCikanPencereHemenAltinaIner) {
  X11YerelKilit k(&w_);
  goster();
  OrtuPencere ortu;
  ortu.setGeometry(900, 0, 300, 200);
  ortu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ortu));
  QDialog dialog(&w_);
  dialog.resize(150, 100);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  k.tuslariEngelle(true);
  const xcb_window_t kilit = pencereNo(w_);
  const xcb_window_t ortuNo = static_cast<xcb_window_t>(ortu.winId());
  const xcb_window_t dialogNo = static_cast<xcb_window_t>(dialog.winId());
  xcb_window_t oyun = 0;
  struct Durum {
    const char* ad;
    std::function<void()> yap;
  };
  const Durum durumlar[] = {
      {"eşlendi", [&] { oyun = baska_.pencereAc(0, 0, 1280, 800); }},
      {"yükseldi", [&] { baska_.yigindaYeri(oyun, XCB_STACK_MODE_ABOVE); }},
      {"kilit indirildi", [&] { baska_.yigindaYeri(kilit, XCB_STACK_MODE_BELOW); }},
      {"örtü indirildi", [&] { baska_.yigindaYeri(ortuNo, XCB_STACK_MODE_BELOW); }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QCoreApplication::processEvents();
    QElapsedTimer sure;
    sure.start();
    d.yap();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return baska_.ustunde(kilit, oyun) && baska_.ustunde(ortuNo, oyun); }, 1000));
    std::printf("%s: kilit %lld ms sonra yeniden üstte\n", d.ad,
                static_cast<long long>(sure.elapsed()));
    EXPECT_TRUE(baska_.ustunde(dialogNo, kilit));
  }
  k.tuslariEngelle(false);
  baska_.yigindaYeri(oyun, XCB_STACK_MODE_ABOVE);
  QTest::qWait(100);
  EXPECT_TRUE(baska_.ustunde(oyun, kilit));
  xcb_destroy_window(baska_.c(), oyun);
  esitle(baska_.c());
}

// Unmapped by another program while it holds, the lock is mapped again and takes its
// grabs back before any guard step.
TEST_F(X11KilitTest, GizlenenKilitHemenGeriGelir) {
  w_.setWindowFlag(Qt::X11BypassWindowManagerHint, true);
  X11YerelKilit k(&w_);
  goster();
  k.tuslariEngelle(true);
  xcb_unmap_window(baska_.c(), pencereNo(w_));
  esitle(baska_.c());
  const auto gorunur = [&] {
    auto* a = xcb_get_window_attributes_reply(
        baska_.c(), xcb_get_window_attributes(baska_.c(), pencereNo(w_)), nullptr);
    const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return v;
  };
  EXPECT_TRUE(QTest::qWaitFor(gorunur, 1000));
  QTest::qWait(50);
  EXPECT_EQ(baska_.klavyeyiTut(), XCB_GRAB_STATUS_ALREADY_GRABBED);
  k.tuslariEngelle(false);
}

// No window manager gives an unmanaged lock the focus: the lock takes it back from
// another program at the guard step, and a dialog of the client's over it (the
// staff's) gets it as it opens and keeps it; closed, the focus is the lock's again.
TEST_F(X11KilitTest, OdakKilitteVeUstundekiPencerede) {
  X11YerelKilit k(&w_);
  goster();
  k.tuslariEngelle(true);
  const xcb_window_t oyun = baska_.pencereAc(0, 0, 200, 200);
  xcb_set_input_focus(baska_.c(), XCB_INPUT_FOCUS_POINTER_ROOT, oyun, XCB_CURRENT_TIME);
  esitle(baska_.c());
  ASSERT_EQ(baska_.odak(), oyun);
  k.tuslariEngelle(true);
  EXPECT_EQ(baska_.odak(), pencereNo(w_));

  QDialog dialog(&w_);
  dialog.resize(150, 100);
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const auto dialogda = [&] { return baska_.odak() == static_cast<xcb_window_t>(dialog.winId()); };
  EXPECT_TRUE(QTest::qWaitFor(dialogda, 1000));
  // Shown over the lock, no window manager could keep it unmapped either.
  const auto yonetimsiz = [&] {
    auto* a = xcb_get_window_attributes_reply(
        baska_.c(), xcb_get_window_attributes(baska_.c(), dialog.winId()), nullptr);
    const bool v = a && a->override_redirect;
    std::free(a);
    return v;
  };
  EXPECT_TRUE(yonetimsiz());
  k.tuslariEngelle(true);
  EXPECT_TRUE(dialogda());
  xcb_set_input_focus(baska_.c(), XCB_INPUT_FOCUS_POINTER_ROOT, oyun, XCB_CURRENT_TIME);
  esitle(baska_.c());
  k.tuslariEngelle(true);
  EXPECT_TRUE(dialogda());
  dialog.hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return baska_.odak() == pencereNo(w_); }, 1000));
  EXPECT_FALSE(yonetimsiz());
  // Outside the lock it is the window manager's.
  k.tuslariEngelle(false);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(yonetimsiz());
  dialog.hide();
  xcb_destroy_window(baska_.c(), oyun);
  esitle(baska_.c());
}

// What one customer copied (another program owns the clipboard and the primary
// selection) is gone for the next: no owner left, and a request is answered empty.
TEST_F(X11KilitTest, SecimlerBosaltilir) {
  test::AyiklamaYakalayici ayiklama;
  X11YerelKilit k(&w_);
  const xcb_window_t sahip = baska_.pencereAc(-10, -10, 1, 1);
  const auto sahibi = [&](xcb_atom_t secim) {
    esitle(qtBaglantisi());
    auto* r = xcb_get_selection_owner_reply(baska_.c(), xcb_get_selection_owner(baska_.c(), secim),
                                            nullptr);
    const xcb_window_t w = r ? r->owner : 0;
    std::free(r);
    return w;
  };
  for (const char* ad : {"CLIPBOARD", "PRIMARY"}) {
    SCOPED_TRACE(ad);
    const xcb_atom_t secim = baska_.atom(ad);
    xcb_set_selection_owner(baska_.c(), sahip, secim, XCB_CURRENT_TIME);
    ASSERT_EQ(sahibi(secim), sahip);
  }
  k.secimleriTemizle();
  for (const char* ad : {"CLIPBOARD", "PRIMARY"}) {
    SCOPED_TRACE(ad);
    const xcb_atom_t secim = baska_.atom(ad);
    EXPECT_EQ(sahibi(secim), static_cast<xcb_window_t>(XCB_NONE));
    // Asked for its text, the server itself answers: nothing.
    xcb_convert_selection(baska_.c(), sahip, secim, baska_.atom("UTF8_STRING"),
                          baska_.atom("VEK_SECIM"), XCB_CURRENT_TIME);
    xcb_flush(baska_.c());
    int bos = -1;
    QElapsedTimer sure;
    sure.start();
    while (bos < 0 && sure.elapsed() < 2000) {
      xcb_generic_event_t* e = xcb_poll_for_event(baska_.c());
      if (!e) {
        QTest::qWait(5);
        continue;
      }
      if ((e->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
        bos = reinterpret_cast<xcb_selection_notify_event_t*>(e)->property == XCB_NONE;
      std::free(e);
    }
    EXPECT_EQ(bos, 1);
  }
  EXPECT_EQ(ayiklama.satirlar, QStringList{"[kesu] seçimler boşaltıldı"});
  xcb_destroy_window(baska_.c(), sahip);
  esitle(baska_.c());
}

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication uygulama(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
