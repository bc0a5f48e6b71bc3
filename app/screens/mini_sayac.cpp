#include "mini_sayac.h"

#include "app/core/bicim.h"
#include "app/screens/kit/rakam.h"
#include "app/screens/kit/simge_dugmesi.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"
#include "cubuk_cercevesi.h"
#include "ekran_yardim.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace vek {

namespace {
constexpr int kSol = CubukCercevesi::kSol;
constexpr CubukCercevesi::Olcu kOlcu{.sag = 4, .kontrolArasi = 6, .kontrolEnAz = 0};
constexpr int kSaatArasi = 10;  // title to the clock
constexpr int kSatirArasi = 3;  // first row to the status line
}  // namespace

std::int64_t gosterilenSure(bool sureli, const std::optional<std::int64_t>& kalan,
                            std::int64_t gecen) {
  return sureli ? kalan.value_or(0) : gecen;
}

bool MiniSayac::uyarida(const MiniGirdileri& g) {
  return g.sureli && g.uyariSn > 0 && g.kalan.value_or(0) <= g.uyariSn;
}

MiniSayac::Cizim MiniSayac::cizimIcin(const MiniGirdileri& g) {
  Cizim c;
  c.uyari = uyarida(g);
  c.baslik = c.uyari ? g.masaAdi + QStringLiteral(" · süre bitiyor") : g.masaAdi;
  c.saat = saatYazi(gosterilenSure(g.sureli, g.kalan, g.gecen));
  if (g.izleniyor) {
    c.durum = QStringLiteral("Ekranınız kasadan görüntüleniyor.");
  } else if (!g.bagli) {
    c.durum = QStringLiteral("Kasa bağlantısı yok. Süreniz sayılıyor.");
  } else if (c.uyari) {
    c.durum = QStringLiteral("Ek süre için kasaya başvurun.");
  } else if (g.okunmamis >= 1) {
    c.durum = QStringLiteral("Kasadan yeni mesaj var.");
  } else {
    c.durum = g.sureli ? QStringLiteral("Kalan süre") : QStringLiteral("Geçen süre");
  }
  const bool sakin = !g.izleniyor && g.okunmamis == 0 && g.bagli;
  c.durumRengi = sakin ? tema::yazilar::kCubukIkinciSatir.renk : tema::kKoyuHata;
  return c;
}

MiniSayac::MiniSayac(MiniGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("miniSayac"));
  ac_ = new SimgeDugmesi(SimgeDugmesi::Tur::Asagi, Qt::white, QStringLiteral("Paneli aç"), {}, this);
  ac_->setObjectName(QStringLiteral("paneliAc"));
  cerceve_ = new CubukCercevesi(
      this, ac_, kOlcu, [this] { yaziTipleriniKur(); },
      [this] { ekran_yardim::calistir(girdiler_.onSurukle); });
  yaziTipleriniKur();
  resize(tema::kMiniBoyut);
  cizim_ = cizimIcin(girdiler_);
  ac_->eylemAyarla(ekran_yardim::eylem(&girdiler_.onAc));
}

void MiniSayac::yaziTipleriniKur() {
  baslikYazi_ = tuval::yazi(font(), tema::yazilar::kMiniBaslik);
  saatYazi_ = rakam::esitRakamli(tuval::yazi(font(), tema::yazilar::kMiniSaat));
  durumYazi_ = tuval::yazi(font(), tema::yazilar::kCubukIkinciSatir);
}

QSize MiniSayac::sizeHint() const { return tema::kMiniBoyut; }

void MiniSayac::girdileriAyarla(MiniGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  ac_->eylemAyarla(ekran_yardim::eylem(&girdiler_.onAc));
  Cizim yeni = cizimIcin(girdiler_);
  if (yeni == cizim_) return;
  // Tabular figures (rakam): a clock of the same length keeps its width, so a tick repaints
  // the clock's rectangle alone.
  const bool yalnizSaat = yeni.baslik == cizim_.baslik && yeni.uyari == cizim_.uyari &&
                          yeni.durum == cizim_.durum && yeni.durumRengi == cizim_.durumRengi &&
                          yeni.saat.size() == cizim_.saat.size();
  const QRect eskiSaat = saatAlani();
  cizim_ = std::move(yeni);
  if (yalnizSaat) {
    update(eskiSaat.united(saatAlani()));
  } else {
    update();
  }
}

QRect MiniSayac::saatAlani() const {
  const QFontMetricsF fm(saatYazi_);
  const int en = qCeil(rakam::genislik(saatYazi_, cizim_.saat)) + 2;
  return QRect(cerceve_->metinSagi() - en, cerceve_->satirUstu(saatYazi_, kSatirArasi, durumYazi_),
               en, qCeil(fm.height()));
}

MiniSayac::Baslik MiniSayac::baslikIcin() const {
  const qreal en = saatAlani().left() - kSaatArasi - kSol;
  Baslik b{baslikYazi_, cizim_.baslik};
  if (en <= 0) return {b.yazi, {}};
  for (int piksel = kBaslikBoyu; piksel >= kBaslikEnKucuk; --piksel) {
    b.yazi.setPixelSize(piksel);
    if (QFontMetricsF(b.yazi).horizontalAdvance(b.metin) <= en) return b;
  }
  b.metin = QFontMetricsF(b.yazi).elidedText(b.metin, Qt::ElideRight, en);
  return b;
}

void MiniSayac::paintEvent(QPaintEvent*) {
  QPainter p(this);
  cerceve_->ciz(p, cizim_.uyari ? tema::kIkazKenar : tema::kMiniKenar);

  p.setRenderHint(QPainter::TextAntialiasing);
  const QFontMetricsF saatFm(saatYazi_), durumFm(durumYazi_);
  const QRect saat = saatAlani();
  const qreal taban = saat.top() + saatFm.ascent();
  p.setPen(cizim_.uyari ? tema::kIkazMiniSaat : tema::yazilar::kMiniSaat.renk);
  rakam::ciz(p, saatYazi_, QPointF(saat.left() + 1, taban), cizim_.saat);

  const Baslik baslik = baslikIcin();
  if (!baslik.metin.isEmpty()) {
    p.setFont(baslik.yazi);
    p.setPen(tema::yazilar::kMiniBaslik.renk);
    p.drawText(QPointF(kSol, taban), baslik.metin);
  }

  const qreal durumTaban = saat.top() + saatFm.height() + kSatirArasi + durumFm.ascent();
  p.setFont(durumYazi_);
  p.setPen(cizim_.durumRengi);
  p.drawText(QPointF(kSol, durumTaban),
             durumFm.elidedText(cizim_.durum, Qt::ElideRight, cerceve_->metinSagi() - kSol));
}

}  // namespace vek
