#include "ana_ekran.h"

#include "bakim_cubugu.h"
#include "calinti_ekrani.h"
#include "duraklatildi.h"
#include "kilit.h"
#include "kurulum.h"
#include "mini_sayac.h"
#include "panel.h"
#include "sure_doldu.h"
#include "yetkili_dialog.h"
#include "mesaj.h"
#include "oyunlar.h"
#include "siparis.h"
#include "app/screens/kit/tema.h"
#include "yer_tutucu.h"

#include "app/controller/ana_ekran_state.h"
#include "app/core/saat.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace vek {

namespace {
template <class... T>
struct Hepsi : T... {
  using T::operator()...;
};
template <class... T>
Hepsi(T...) -> Hepsi<T...>;
}  // namespace

AnaEkran::AnaEkran(VekBaglami baglam, QWidget* ebeveyn) : QWidget(ebeveyn), baglam_(baglam) {
  setObjectName(QStringLiteral("anaEkran"));
  auto* yerlesim = new QVBoxLayout(this);
  yerlesim->setContentsMargins(0, 0, 0, 0);
  AnaEkranHizmetleri h;
  h.ayar = &baglam_.ayar;
  h.saat = &baglam_.saat;
  h.bilgisayarMi = baglam_.bilgisayarMi;
  h.makineAdi = baglam_.makineAdi;
  h.surum = baglam_.surum;
  h.pencere = &baglam_.pencere;
  h.ekranlar = &baglam_.ekranlar;
  h.arayuz = this;
  h.makineKimligiServisi = baglam_.makineKimligi;
  h.reklamGorseli = baglam_.reklamGorseli;
  h.sahiplik = baglam_.sahiplik;
  h.yerelKilit = baglam_.yerelKilit;
  h.pc = baglam_.pc;
  h.oyunBaslatici = baglam_.oyunBaslatici;
  h.temizlik = baglam_.temizlik;
  if (baglam_.yakalayiciYap) h.yakalayici = baglam_.yakalayiciYap();
  h.tikte = baglam_.tikte;
  durum_ = std::make_unique<AnaEkranState>(std::move(h));
  // Many changes in one pass of the event loop rebuild the screen once.
  connect(durum_.get(), &AnaEkranState::degisti, this, [this] {
    if (kurulumBekliyor_) return;
    kurulumBekliyor_ = true;
    QTimer::singleShot(0, this, [this] { gorunumuHazirla(); });
  });
  yenidenKur();
}

AnaEkran::~AnaEkran() { durum_->bitir(); }

void AnaEkran::showEvent(QShowEvent* olay) {
  QWidget::showEvent(olay);
  durum_->baslat();  // only the first show starts it
}

void AnaEkran::resizeEvent(QResizeEvent* olay) {
  QWidget::resizeEvent(olay);
  if (bildirim_) bildirim_->move((width() - bildirim_->width()) / 2, height() - bildirim_->height() - 16);
}

void AnaEkran::gorunumuHazirla() {
  if (kurulumBekliyor_) yenidenKur();
}

void AnaEkran::icerikKoy(QWidget* yeni) {
  if (icerik_) {
    icerik_->hide();
    layout()->removeWidget(icerik_);
    // The lock stays as it was laid out, hidden; anything else goes (it may be inside
    // one of its own callbacks).
    if (icerik_ != kilit_) icerik_->deleteLater();
  }
  icerik_ = yeni;
  layout()->addWidget(yeni);
  yeni->show();
  if (bildirim_) bildirim_->raise();
}

void AnaEkran::yenidenKur() {
  kurulumBekliyor_ = false;
  std::visit(Hepsi{
                 [this](const KilitGirdileri& g) {
                   if (auto* k = mevcut<Kilit>()) return k->girdileriAyarla(g);
                   if (kilit_) {
                     // Back as a new lock: nothing the last customer typed or chose.
                     kilit_->bastanAl(g);
                     return icerikKoy(kilit_);
                   }
                   kilit_ = new Kilit(g);
                   kilit_->saatAyarla(&baglam_.saat);
                   icerikKoy(kilit_);
                 },
                 [this](const KurulumGirdileri& g) { kur<Kurulum>(g); },
                 [this](const CalintiGirdileri& g) { kur<CalintiEkrani>(g); },
                 [this](const DuraklatildiGirdileri& g) { kur<Duraklatildi>(g); },
                 [this](const SureDolduGirdileri& g) { kur<SureDoldu>(g); },
                 [this](const MiniGirdileri& g) { kur<MiniSayac>(g); },
                 [this](const PanelGirdileri& g) { kur<Panel>(g); },
                 [this](const BakimGirdileri& g) { kur<BakimCubugu>(g); },
                 [this](const SiparisGirdileri& g) { kur<Siparis>(g); },
                 [this](const MesajGirdileri& g) { kur<Mesaj>(g); },
                 [this](const OyunlarGirdileri& g) { kur<Oyunlar>(g); },
                 [this](const auto&) {
                   const QString ad = QString::fromLatin1(gorunumAdi(durum_->gorunum()));
                   if (auto* y = mevcut<YerTutucu>()) return y->adAyarla(ad);
                   icerikKoy(new YerTutucu(ad));
                 },
             },
             durum_->ekranTanimi());
}

void AnaEkran::yetkiliDialogu(bool bagli, Dene dene,
                              std::function<void(std::optional<QString>)> sonuc) {
  YetkiliDialog::ac(window(), bagli, durum_->bilgisayarMi(),
                    baglam_.yeniSurum ? baglam_.yeniSurum() : std::nullopt, std::move(dene),
                    std::move(sonuc), baglam_.dialoglarIcerde);
}

void AnaEkran::bildirim(const QString& metin) {
  if (!bildirim_) {
    bildirim_ = new QLabel(this);
    bildirim_->setObjectName(QStringLiteral("bildirim"));
    bildirim_->setStyleSheet(QStringLiteral(
        "background:#1B2333;color:#F1F5FB;border-radius:10px;padding:10px 18px;"));
  }
  bildirim_->setText(metin);
  bildirim_->adjustSize();
  bildirim_->move((width() - bildirim_->width()) / 2, height() - bildirim_->height() - 16);
  bildirim_->show();
  bildirim_->raise();
  if (!bildirimSuresi_) {
    bildirimSuresi_ = new QTimer(this);
    bildirimSuresi_->setSingleShot(true);
    connect(bildirimSuresi_, &QTimer::timeout, bildirim_, &QLabel::hide);
  }
  bildirimSuresi_->start(4000);  // a newer notice gets its full time
}

}  // namespace vek
