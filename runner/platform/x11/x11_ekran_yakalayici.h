#pragma once

#include "app/controller/platform/ekran_yakalayici.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

struct xcb_connection_t;

namespace vek {

// What the customer sees on an X11 seat, for the cashier: the root window of the X
// screen (every monitor on it) as a JPEG no wider than asked, never enlarged, in
// base64 text. Capture (through shared memory when the server offers it), scaling and
// encoding run on a thread of their own, so a frame never holds up the seat's clock
// or its drawing. The capture session (thread, shared memory) opens with the first
// frame and ends with `kapat`.
class X11EkranYakalayici final : public QObject, public EkranYakalayici {
  Q_OBJECT
 public:
  explicit X11EkranYakalayici(QObject* ebeveyn = nullptr);
  ~X11EkranYakalayici() override;

  void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc) override;
  void kapat() override;
  bool acik() const { return oturum_ != nullptr; }

  // Where the last frame's time went, for the benchmarks.
  struct Sure {
    double yakalamaMs = 0;
    double kodlamaMs = 0;           // scaling and JPEG
    bool paylasimliBellek = false;  // read through shared memory, not the socket
  };
  Sure sonSure() const { return sonSure_; }

 private:
  struct Oturum;
  void teslim(quint64 no, std::optional<QString> kare, const QString& hata, Sure sure);

  xcb_connection_t* baglanti_ = nullptr;
  QThread is_;
  QObject* isBaglami_ = nullptr;    // lives on the capture thread
  std::shared_ptr<Oturum> oturum_;  // used on the capture thread only
  std::function<void(std::optional<QString>)> bekleyen_;
  quint64 istek_ = 0;
  QString sonHata_;
  Sure sonSure_;
};

}  // namespace vek
