#pragma once

#include "boya_onbellegi.h"
#include "dugme_tabani.h"
#include "simge.h"
#include "tema.h"

#include <functional>
#include <optional>

namespace vek {

// The text button, in the look it is given (tema::DugmeGorunumu): filled in the primary
// colour (tema::kDolu) or outlined. Without an action it is disabled: a filled one
// shows the disabled colours, an outlined one is dimmed. An icon may stand before the
// caption. The width comes from the layout.
class Dugme : public DugmeTabani {
  Q_OBJECT
 public:
  Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik = 48,
        qreal yaziBoyu = tema::dugme_yazisi::kOrta, QWidget* ebeveyn = nullptr);
  Dugme(QString yazi, std::function<void()> onBas, qreal yukseklik, qreal yaziBoyu,
        tema::DugmeGorunumu gorunum, QWidget* ebeveyn = nullptr);

  // New inputs; repaints only when something changed.
  void ayarla(const QString& yazi, std::function<void()> onBas);
  void ayarla(const QString& yazi, std::function<void()> onBas, const tema::DugmeGorunumu& gorunum);
  void olcekAyarla(qreal olcek);  // canvas scale (1 outside lock-type screens)
  // An icon before the caption, for screens drawn at scale 1.
  void simgeAyarla(Simge::Tur simge);

  // The caption as painted: cut with an ellipsis where the button is too narrow.
  QString gosterilenYazi() const;

  const tema::DugmeGorunumu& gorunum() const { return gorunum_; }
  qreal yukseklik() const { return yukseklik_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  bool ciz(QPainter& p, int katman);
  qreal yanBosluk() const;
  QFont yaziTipi() const;
  qreal simgeEni() const;
  qreal yaziAlaniEni() const;  // the most the caption may take

  qreal yukseklik_;
  qreal yaziBoyu_;
  tema::DugmeGorunumu gorunum_;
  std::optional<Simge::Tur> simge_;
  qreal olcek_ = 1;

  // Everything the painting depends on besides size and pixel ratio, the pointer's
  // and the keyboard's states included.
  struct Anahtar {
    QString yazi;
    QColor yaziRengi, cizgi, zemin;
    bool dolu;
    std::optional<Simge::Tur> simge;
    qreal olcek;
    QFont font;
    bool etkin, basili, fareUstte, odakHalkasi;
    bool operator==(const Anahtar&) const = default;
  };
  BoyaOnbellegi<Anahtar> onbellek_;
};

}  // namespace vek
