#pragma once

#include "app/controller/ekran_girdileri.h"
#include "app/screens/kit/tema.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace vek {

class CubukCercevesi;
class SimgeDugmesi;

// The clock the panel and the mini counter show: the remaining time (none counts as
// 0) in a timed session, else the elapsed time.
std::int64_t gosterilenSure(bool sureli, const std::optional<std::int64_t>& kalan,
                            std::int64_t gecen);

// The mini counter (tema::kMiniBoyut): the resting form of the session window above a
// running game. The seat name, the clock, one status line and the "open panel"
// icon. Painted in one go with no layout; new inputs repaint only what changed (the
// clock's rectangle when only the clock moved), so a redraw with the same texts and
// colours paints nothing.
class MiniSayac : public QWidget {
  Q_OBJECT
 public:
  // Everything the counter shows, derived from its inputs.
  struct Cizim {
    QString baslik;
    QString saat;
    bool uyari = false;
    QString durum;
    QColor durumRengi;
    bool operator==(const Cizim&) const = default;
  };
  static bool uyarida(const MiniGirdileri& g);
  static Cizim cizimIcin(const MiniGirdileri& g);

  explicit MiniSayac(MiniGirdileri girdiler, QWidget* ebeveyn = nullptr);

  void girdileriAyarla(MiniGirdileri girdiler);
  const Cizim& cizim() const { return cizim_; }

  // The clock's rectangle as last laid out (tests check what a tick repaints).
  QRect saatAlani() const;

  // The title as painted: it shrinks (down to kBaslikEnKucuk pixels) to fit beside the
  // clock, and is cut with an ellipsis only below that.
  static constexpr int kBaslikBoyu = int(tema::yazilar::kMiniBaslik.boyut);
  static constexpr int kBaslikEnKucuk = 10;
  struct Baslik {
    QFont yazi;
    QString metin;
  };
  Baslik baslikIcin() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  void yaziTipleriniKur();

  MiniGirdileri girdiler_;
  Cizim cizim_;
  SimgeDugmesi* ac_;
  CubukCercevesi* cerceve_;
  QFont baslikYazi_, saatYazi_, durumYazi_;
};

}  // namespace vek
