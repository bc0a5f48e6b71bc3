#include "oturum_kilidi.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandintegration_p.h>
#include <QtWaylandClient/private/qwaylandscreen_p.h>
#include <QtWaylandClient/private/qwaylandshellintegration_p.h>
#include <QtWaylandClient/private/qwaylandshellsurface_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

#include "qwayland-ext-session-lock-v1.h"

namespace vek::wayland {

using QtWaylandClient::QWaylandShellSurface;
using QtWaylandClient::QWaylandWindow;

namespace {

class Kilit final : public QtWayland::ext_session_lock_v1 {
 public:
  Kilit(::ext_session_lock_v1* k, OturumKilidi* sahip) : ext_session_lock_v1(k), sahip_(sahip) {}
  ~Kilit() override { birak(); }
  bool kilitli = false;
  void birak() {
    if (!isInitialized()) return;
    // Before "locked" the request is withdrawn; after it the session is unlocked.
    if (kilitli) {
      unlock_and_destroy();
    } else {
      destroy();
    }
    kilitli = false;
  }

 protected:
  void ext_session_lock_v1_locked() override {
    kilitli = true;
    emit sahip_->kilitlendi();
  }
  void ext_session_lock_v1_finished() override {
    kilitli = false;
    destroy();
    emit sahip_->bitti();
  }

 private:
  OturumKilidi* sahip_;
};

class KilitYuzeyi final : public QWaylandShellSurface, public QtWayland::ext_session_lock_surface_v1 {
 public:
  // Qt commits the bare surface while it sets the window up, and a lock surface must
  // never be committed without a buffer: the role is taken after that commit.
  KilitYuzeyi(Kilit* kilit, QWaylandWindow* pencere) : QWaylandShellSurface(pencere) {
    QMetaObject::invokeMethod(
        this,
        [this, kilit] {
          if (!kilit->isInitialized() || !window()->wlSurface()) return;
          auto* ekran = window()->waylandScreen();
          if (!ekran || !ekran->output()) return;
          init(kilit->get_lock_surface(window()->wlSurface(), ekran->output()));
          window()->display()->flushRequests();
        },
        Qt::QueuedConnection);
  }
  ~KilitYuzeyi() override {
    if (isInitialized()) destroy();
  }
  bool isExposed() const override { return yapilandi_; }
  void applyConfigure() override { resizeFromApplyConfigure(boyut_); }

 protected:
  void ext_session_lock_surface_v1_configure(uint32_t seri, uint32_t genislik,
                                             uint32_t yukseklik) override {
    ack_configure(seri);
    boyut_ = QSize(static_cast<int>(genislik), static_cast<int>(yukseklik));
    if (yapilandi_) {
      applyConfigureWhenPossible();
      return;
    }
    yapilandi_ = true;
    resizeFromApplyConfigure(boyut_);
    window()->sendRecursiveExposeEvent();
  }

 private:
  QSize boyut_;
  bool yapilandi_ = false;
};

QtWaylandClient::QWaylandDisplay* ekranBaglantisi() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
  auto* butunlesme =
      dynamic_cast<QtWaylandClient::QWaylandIntegration*>(QGuiApplicationPrivate::platformIntegration());
  return butunlesme ? butunlesme->display() : nullptr;
}

}  // namespace

class KilitEntegrasyonu final
    : public QtWaylandClient::QWaylandShellIntegrationTemplate<KilitEntegrasyonu>,
      public QtWayland::ext_session_lock_manager_v1 {
 public:
  explicit KilitEntegrasyonu(OturumKilidi* sahip)
      : QWaylandShellIntegrationTemplate<KilitEntegrasyonu>(1), sahip_(sahip) {}
  ~KilitEntegrasyonu() override {
    kilit_.reset();
    if (QtWayland::ext_session_lock_manager_v1::isInitialized())
      QtWayland::ext_session_lock_manager_v1::destroy();
  }

  bool var() const { return QtWayland::ext_session_lock_manager_v1::isInitialized(); }
  bool kilitli() const { return kilit_ && kilit_->kilitli; }
  void ac() { kilit_.reset(); }

  QWaylandShellSurface* createShellSurface(QWaylandWindow* pencere) override {
    if (!kilit_ || !kilit_->isInitialized()) kilit_ = std::make_unique<Kilit>(lock(), sahip_);
    return new KilitYuzeyi(kilit_.get(), pencere);
  }

 private:
  OturumKilidi* sahip_;
  std::unique_ptr<Kilit> kilit_;
};

OturumKilidi::OturumKilidi(QObject* ebeveyn) : QObject(ebeveyn) {
  auto* baglanti = ekranBaglantisi();
  if (!baglanti) return;
  entegrasyon_ = std::make_unique<KilitEntegrasyonu>(this);
  if (!entegrasyon_->initialize(baglanti)) entegrasyon_.reset();
}

OturumKilidi::~OturumKilidi() = default;

bool OturumKilidi::var() const { return entegrasyon_ && entegrasyon_->var(); }

bool OturumKilidi::yuzeyVer(QWindow* pencere) {
  if (!var() || !pencere) return false;
  pencere->create();
  auto* w = dynamic_cast<QWaylandWindow*>(pencere->handle());
  if (!w) return false;
  w->setShellIntegration(entegrasyon_.get());
  return true;
}

bool OturumKilidi::kilitli() const { return entegrasyon_ && entegrasyon_->kilitli(); }

void OturumKilidi::ac() {
  if (!entegrasyon_) return;
  entegrasyon_->ac();
  if (auto* baglanti = ekranBaglantisi()) baglanti->flushRequests();
}

}  // namespace vek::wayland
