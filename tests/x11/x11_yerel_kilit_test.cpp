// The X11 key lock against a real X server (run under Xvfb, no window manager). A
// second connection plays the other programs: it tries to grab the keyboard, holds
// it, and watches the messages sent to the root window.
#include "runner/x11_yerel_kilit.h"

#include "tests/destek/ayiklama_yakalayici.h"

#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication uygulama(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
