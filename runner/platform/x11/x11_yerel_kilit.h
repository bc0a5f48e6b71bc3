#pragma once

#include "app/controller/platform/yerel_kilit.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace vek {

// The key lock of an X11 seat. While the lock covers the screen the seat's window
// holds the keyboard and the pointer (active grabs), so Alt+Tab, Super and desktop
// keys never reach the window manager, and no key or click reaches another program;
// the client's own windows (the staff dialog, the covers) still get theirs. The
// toolkit's popups end both grabs when they close: they are taken back at once then,
// and whenever a window of the client is activated. The window is also kept on every virtual
// desktop, in every view: the lock must not be left behind on another desktop, and
// the counter follows the customer.
//
// While it holds, the lock and the covers are raised again as soon as the root
// reports another window mapped or restacked (the client's own other windows, the
// staff dialog and popups, stay above them; a dialog shown then is left alone by the
// window manager as the lock is), the focus is kept on the client's windows, and
// keys and clicks another program sent (XSendEvent) are dropped: typing
// reaches the lock only from the keyboard. A program that fights the lock (holds a
// grab 3 s after the lock showed, or stays above it three guard steps in a row) is
// reported, once per showing and cause.
class X11YerelKilit final : public QObject, public QAbstractNativeEventFilter, public YerelKilit {
  Q_OBJECT
 public:
  // Outcome of the last attempt to hold the keyboard.
  enum class Sonuc { yok, tutuldu, baskasiTutuyor, gorunmuyor, zamanGecersiz, donuk, hata };
  static constexpr int kSavasSuresiMs = 3000;

  explicit X11YerelKilit(QWidget* pencere);
  ~X11YerelKilit() override;

  // Every guard step passes here: the all-desktops mark, the stacking and the focus
  // are checked at the same pace.
  void tuslariEngelle(bool engelle) override;
  void secimleriTemizle() override;

  Sonuc sonuc() const { return sonuc_; }
  Sonuc isaretciSonucu() const { return isaretciSonuc_; }
  // Restacks of the lock so far, and input events of other programs dropped (tests, log).
  int yukseltmeSayisi() const { return yukseltme_; }
  int yoksayilanOlaySayisi() const { return yoksayilan_; }

 protected:
  bool hazirla(QString* hata) override;
  void tut() override;
  void birak() override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  bool nativeEventFilter(const QByteArray& tur, void* mesaj, qintptr* sonuc) override;

 private:
  struct Atomlar {
    std::uint32_t masaustu = 0;  // _NET_WM_DESKTOP
    std::uint32_t durum = 0;     // _NET_WM_STATE
    std::uint32_t yapiskan = 0;  // _NET_WM_STATE_STICKY
    std::uint32_t destek = 0;    // _NET_SUPPORTED
  };
  // What fights the lock; each is reported once per showing.
  enum Savas : unsigned { klavyeSavasi = 1, isaretciSavasi = 2, ustteSavas = 4 };
  bool atomlariAl();
  // 0: no native window yet (or, with `gorunur`, the window is hidden).
  std::uint32_t pencereNo(bool gorunur) const;
  static std::uint32_t pencereNo(const QWidget* w);
  std::uint32_t kok(std::uint32_t pencere);
  void haritadanOnceIsaretle(std::uint32_t pencere);
  void masaustleriDenetle();
  void sonucYaz(Sonuc yeni);
  void isaretciSonucuYaz(Sonuc yeni);
  void hemenGeriAl();
  // The lock's windows: the lock first, then the covers of the other monitors.
  std::vector<std::uint32_t> korunanlar() const;
  // Raises the lock and the covers when another program's window is above them, and
  // the client's other windows above the lock; true when another program's was.
  bool yiginaBak();
  void olaydanSonraBak();
  void odagiDenetle();
  void sonraOdagiDenetle();
  void savasanlariDenetle();
  void savasBildir(Savas savas, const QString& neden);
  void yonetimsizYap(QObject* nesne, QEvent* olay);

  QPointer<QWidget> pencere_;
  xcb_connection_t* baglanti_ = nullptr;
  std::uint32_t ekranKoku_ = 0;
  Atomlar atom_;
  bool atomlarHazir_ = false;
  Sonuc sonuc_ = Sonuc::yok;
  Sonuc isaretciSonuc_ = Sonuc::yok;
  bool geriAlinacak_ = false;
  std::uint32_t kokIcin_ = 0;  // the window whose root is in kok_
  std::uint32_t kok_ = 0;
  // The current showing of the lock: from the first hold after a release.
  bool gosteriliyor_ = false;
  bool savasSuresiDoldu_ = false;
  unsigned bildirilen_ = 0;
  int ustteAdim_ = 0;  // guard steps in a row with another program's window above
  QTimer savasSuresi_;
  bool bakilacak_ = false;
  bool odakBakilacak_ = false;
  int yukseltme_ = 0;
  int buSaniye_ = 0;  // raises after root events in the current second
  qint64 saniyeBasi_ = -1;
  int yoksayilan_ = 0;
  // The client's windows made unmanaged while shown over the lock.
  QList<QPointer<QWidget>> yonetimsizler_;
};

}  // namespace vek
