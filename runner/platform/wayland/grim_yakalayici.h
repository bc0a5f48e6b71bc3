#pragma once

#include "app/controller/platform/ekran_yakalayici.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace vek::wayland {

// Screen frames for the cashier on a compositor with the screen-copy protocol
// (wlroots'): grim reads every output, scaled to the width asked for, and the frame is
// made JPEG here as on X11. Where grim is missing, or the compositor has no screen copy,
// there is no frame, and the log says why once.
class GrimYakalayici final : public QObject, public EkranYakalayici {
  Q_OBJECT
 public:
  // `masaustuGenisligi`: the width of all outputs together, for the scale.
  GrimYakalayici(QString program, std::function<int()> masaustuGenisligi,
                 QObject* ebeveyn = nullptr);
  ~GrimYakalayici() override;

  void yakala(int genislik, std::function<void(std::optional<QString>)> sonuc) override;
  void kapat() override;

  // grim's arguments for a frame of that width from a desktop this wide.
  static QStringList argumanlar(int genislik, int masaustu);

 private:
  void bitir(std::optional<QString> kare, const QString& hata);

  QString program_;
  std::function<int()> masaustuGenisligi_;
  QProcess* surec_ = nullptr;
  std::function<void(std::optional<QString>)> bekleyen_;
  QString sonHata_;
  quint64 istek_ = 0;  // the frame asked for last; older answers are dropped
};

}  // namespace vek::wayland
