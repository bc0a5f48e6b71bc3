#include "x11_ekran_yakalayici.h"
#include "x11_baglanti.h"

#include "app/core/ayikla.h"

#include <QtGui/qguiapplication_platform.h>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace vek {

namespace {

constexpr int kKalite = 70;

using x11::Cevap;
using x11::x11Baglantisi;

// The root window of the X screen the client runs on (the one $DISPLAY names).
xcb_window_t kokPencere(xcb_connection_t* c) {
  char* makine = nullptr;
  int sunucuNo = 0;
  int ekranNo = 0;
  if (!xcb_parse_display(nullptr, &makine, &sunucuNo, &ekranNo)) ekranNo = 0;
  std::free(makine);
  auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; it.rem && i < ekranNo; ++i) xcb_screen_next(&it);
  return it.rem ? it.data->root : 0;
}

}  // namespace

// The capture session: the server's connection is the toolkit's, the shared memory
// segment is this session's. Used on the capture thread only.
struct X11EkranYakalayici::Oturum {
  explicit Oturum(xcb_connection_t* c) : c(c), kok(kokPencere(c)) {}
  ~Oturum() { bellegiBirak(); }

  // The root as it is now; the image stays valid until the next capture.
  std::optional<QImage> yakala(QString* hata);
  bool paylasimli() const { return !yedek_; }

 private:
  bool bellekHazirla(std::size_t gereken);
  void bellegiBirak();

  xcb_connection_t* c;
  xcb_window_t kok;
  bool shmDenendi_ = false;
  bool shmVar_ = false;
  std::uint32_t seg_ = 0;
  int shmId_ = -1;
  void* bellek_ = nullptr;
  std::size_t boyut_ = 0;
  Cevap<xcb_get_image_reply_t> yedek_;  // the last frame read without shared memory
};

bool X11EkranYakalayici::Oturum::bellekHazirla(std::size_t gereken) {
  if (!shmDenendi_) {
    shmDenendi_ = true;
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(c, &xcb_shm_id);
    shmVar_ = e && e->present;
  }
  if (!shmVar_) return false;
  if (bellek_ && boyut_ >= gereken) return true;
  bellegiBirak();
  // Readable by the seat user only; the server checks the client's rights against it.
  shmId_ = shmget(IPC_PRIVATE, gereken, IPC_CREAT | 0600);
  if (shmId_ < 0) {
    shmVar_ = false;
    return false;
  }
  bellek_ = shmat(shmId_, nullptr, 0);
  if (bellek_ == reinterpret_cast<void*>(-1)) bellek_ = nullptr;
  xcb_generic_error_t* hata = nullptr;
  if (bellek_) {
    seg_ = xcb_generate_id(c);
    hata = xcb_request_check(c, xcb_shm_attach_checked(c, seg_, shmId_, 0));
  }
  // Marked for removal at once: it goes when both sides let go, even after a crash.
  shmctl(shmId_, IPC_RMID, nullptr);
  shmId_ = -1;
  if (!bellek_ || hata) {
    std::free(hata);  // e.g. a display on another machine: no shared memory there
    seg_ = 0;
    bellegiBirak();
    shmVar_ = false;
    return false;
  }
  boyut_ = gereken;
  return true;
}

void X11EkranYakalayici::Oturum::bellegiBirak() {
  if (seg_) std::free(xcb_request_check(c, xcb_shm_detach_checked(c, seg_)));
  seg_ = 0;
  if (bellek_) shmdt(bellek_);
  bellek_ = nullptr;
  boyut_ = 0;
}

std::optional<QImage> X11EkranYakalayici::Oturum::yakala(QString* hata) {
  if (!kok) {
    *hata = QStringLiteral("kök pencere yok");
    return std::nullopt;
  }
  if (xcb_connection_has_error(c)) {
    *hata = QStringLiteral("X sunucusu bağlantısı koptu");
    return std::nullopt;
  }
  xcb_generic_error_t* e = nullptr;
  Cevap<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, kok), &e));
  if (!g) {
    std::free(e);
    *hata = QStringLiteral("ekranın boyu okunamadı");
    return std::nullopt;
  }
  const xcb_setup_t* kurulum = xcb_get_setup(c);
  int bpp = 0;
  int dolgu = 0;
  for (auto it = xcb_setup_pixmap_formats_iterator(kurulum); it.rem; xcb_format_next(&it)) {
    if (it.data->depth == g->depth) {
      bpp = it.data->bits_per_pixel;
      dolgu = it.data->scanline_pad;
    }
  }
  QImage::Format bicim = QImage::Format_Invalid;
  const bool kucukSonda = kurulum->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  if (kucukSonda == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)) {
    if (bpp == 32 && (g->depth == 24 || g->depth == 32)) bicim = QImage::Format_RGB32;
    if (bpp == 16 && g->depth == 16) bicim = QImage::Format_RGB16;
  }
  if (bicim == QImage::Format_Invalid || dolgu <= 0) {
    *hata = QStringLiteral("desteklenmeyen görüntü biçimi (derinlik %1, %2 bit)")
                .arg(g->depth)
                .arg(bpp);
    return std::nullopt;
  }
  const int w = g->width;
  const int h = g->height;
  const std::size_t satir = static_cast<std::size_t>((w * bpp + dolgu - 1) / dolgu * dolgu / 8);
  const std::size_t gereken = satir * static_cast<std::size_t>(h);

  yedek_.reset();
  if (bellekHazirla(gereken)) {
    Cevap<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(
        c, xcb_shm_get_image(c, kok, 0, 0, w, h, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg_, 0), &e));
    if (r) {
      return QImage(static_cast<const uchar*>(bellek_), w, h, static_cast<qsizetype>(satir), bicim);
    }
    std::free(e);
    e = nullptr;
  }
  yedek_.reset(xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, kok, 0, 0, w, h, ~0u), &e));
  std::free(e);
  if (!yedek_ || static_cast<std::size_t>(xcb_get_image_data_length(yedek_.get())) < gereken) {
    yedek_.reset();
    *hata = QStringLiteral("X sunucusu görüntüyü vermedi");
    return std::nullopt;
  }
  return QImage(xcb_get_image_data(yedek_.get()), w, h, static_cast<qsizetype>(satir), bicim);
}

X11EkranYakalayici::X11EkranYakalayici(QObject* ebeveyn)
    : QObject(ebeveyn), baglanti_(x11Baglantisi()) {
  is_.setObjectName(QStringLiteral("vek-ekran"));
}

X11EkranYakalayici::~X11EkranYakalayici() {
  is_.quit();
  is_.wait();  // at most the frame under way
  delete isBaglami_;
  oturum_.reset();
}

void X11EkranYakalayici::yakala(int genislik, std::function<void(std::optional<QString>)> sonuc) {
  if (!baglanti_) {
    const QString hata =
        QStringLiteral("X11 oturumu yok (%1)").arg(QGuiApplication::platformName());
    if (hata != sonHata_) ayikla(QStringLiteral("[vek] ekran yakalanamıyor: ") + hata);
    sonHata_ = hata;
    sonuc(std::nullopt);
    return;
  }
  if (!isBaglami_) {
    isBaglami_ = new QObject;
    isBaglami_->moveToThread(&is_);
  }
  if (!is_.isRunning()) is_.start(QThread::LowPriority);
  if (!oturum_) oturum_ = std::make_shared<Oturum>(baglanti_);
  bekleyen_ = std::move(sonuc);
  const quint64 no = ++istek_;
  // The destructor waits for this thread, so posting back to `this` is safe.
  QMetaObject::invokeMethod(
      isBaglami_,
      [this, no, genislik, oturum = oturum_] {
        QElapsedTimer t;
        t.start();
        Sure sure;
        QString hata;
        std::optional<QString> kare;
        if (const std::optional<QImage> ham = oturum->yakala(&hata)) {
          sure.yakalamaMs = t.nsecsElapsed() / 1e6;
          sure.paylasimliBellek = oturum->paylasimli();
          t.restart();
          const QImage goruntu = ham->width() > genislik
                                     ? ham->scaledToWidth(genislik, Qt::SmoothTransformation)
                                     : *ham;
          QByteArray jpg;
          QBuffer tampon(&jpg);
          tampon.open(QIODevice::WriteOnly);
          QImageWriter yazici(&tampon, "jpeg");
          yazici.setQuality(kKalite);
          if (yazici.write(goruntu)) {
            kare = QString::fromLatin1(jpg.toBase64());
          } else {
            hata = QStringLiteral("JPEG yazılamadı: ") + yazici.errorString();
          }
          sure.kodlamaMs = t.nsecsElapsed() / 1e6;
        }
        QMetaObject::invokeMethod(
            this, [this, no, kare, hata, sure] { teslim(no, kare, hata, sure); },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void X11EkranYakalayici::teslim(quint64 no, std::optional<QString> kare, const QString& hata,
                                Sure sure) {
  if (no != istek_ || !bekleyen_) return;  // closed meanwhile
  sonSure_ = sure;
  if (!kare && hata != sonHata_) ayikla(QStringLiteral("[vek] ekran yakalanamadı: ") + hata);
  sonHata_ = kare ? QString() : hata;
  std::exchange(bekleyen_, {})(std::move(kare));
}

void X11EkranYakalayici::kapat() {
  // The segment goes on the capture thread, after a frame that may still be under way.
  if (oturum_ && isBaglami_) {
    QMetaObject::invokeMethod(
        isBaglami_, [o = std::move(oturum_)]() mutable { o.reset(); }, Qt::QueuedConnection);
  }
  oturum_.reset();
  ++istek_;
  if (auto sonuc = std::exchange(bekleyen_, {})) {
    QMetaObject::invokeMethod(
        this, [sonuc = std::move(sonuc)] { sonuc(std::nullopt); }, Qt::QueuedConnection);
  }
}

}  // namespace vek
