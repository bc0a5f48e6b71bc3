#include "calinti_ekrani.h"

#include "app/screens/kit/akan_etiket.h"
#include "app/screens/kit/simge.h"
#include "app/screens/kit/tema.h"

#include "vek_config.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vek {

namespace {
constexpr int kEnFazlaEn = 560;
constexpr int kCalintiKenar = 24;
constexpr int kSimge = 72;
}  // namespace

QString CalintiEkrani::sahipSatiri(const QString& firma) {
  return (firma.isEmpty() ? QStringLiteral("Sahibi") : firma + QStringLiteral(" firması")) +
         QStringLiteral(
             " bu makineyi kayıp / çalıntı olarak bildirdi. Makine tarvento'da kullanılamaz.");
}

QString CalintiEkrani::iletisimSatiri() {
  return QStringLiteral("Makine sizdeyse sahibine ya da ") +
         QString::fromUtf8(yapi::kDestekEposta) + QStringLiteral(" adresine bildirin.");
}

CalintiEkrani::CalintiEkrani(CalintiGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("calintiEkrani"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  sutun_ = new QWidget(this);
  auto* y = new QVBoxLayout(sutun_);
  y->setContentsMargins(0, 0, 0, 0);
  y->setSpacing(14);
  simge_ = new Simge(Simge::Tur::Kilit, Qt::white, sutun_);
  simge_->setFixedSize(kSimge, kSimge);
  simge_->setAttribute(Qt::WA_TransparentForMouseEvents);
  y->addWidget(simge_, 0, Qt::AlignHCenter);
  y->addSpacing(6);

  auto bicim = [](const tema::YaziGorunumu& yazi) {
    Etiket::Bicim b = Etiket::Bicim::yazidan(yazi);
    b.hiza = Qt::AlignHCenter | Qt::AlignTop;
    b.enFazlaSatir = 6;
    return b;
  };
  auto* baslik = new AkanEtiket(bicim(tema::yazilar::kCalintiBasligi),
                                QStringLiteral("Bu makine kilitli"), sutun_);
  baslik->setObjectName(QStringLiteral("calintiBaslik"));
  y->addWidget(baslik);
  sahip_ = new AkanEtiket(bicim(tema::yazilar::kCalintiSahibi), {}, sutun_);
  sahip_->setObjectName(QStringLiteral("calintiSahip"));
  y->addWidget(sahip_);
  auto* iletisim =
      new AkanEtiket(bicim(tema::yazilar::kCalintiIletisimi), iletisimSatiri(), sutun_);
  iletisim->setObjectName(QStringLiteral("calintiIletisim"));
  y->addWidget(iletisim);

  girdileriAyarla(girdiler_);
}

void CalintiEkrani::girdileriAyarla(CalintiGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  sahip_->metinAyarla(sahipSatiri(girdiler_.firma));
  yerlestir();
}

void CalintiEkrani::resizeEvent(QResizeEvent*) { yerlestir(); }

void CalintiEkrani::yerlestir() {
  const int en = std::max(0, std::min(kEnFazlaEn, width() - 2 * kCalintiKenar));
  const int yuk = sutun_->layout()->totalHeightForWidth(en);
  sutun_->setGeometry((width() - en) / 2, std::max(0, (height() - yuk) / 2), en, yuk);
}

void CalintiEkrani::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tema::kKoyuZemin); }

}  // namespace vek
