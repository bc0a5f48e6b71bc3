#include "yetkili_dialog.h"

#include "app/screens/kit/acik_girdi.h"
#include "app/screens/kit/akan_etiket.h"
#include "app/screens/kit/dugme.h"
#include "app/screens/kit/dugme_ciz.h"
#include "ekran_yardim.h"
#include "app/screens/kit/simge.h"
#include "app/screens/kit/tema.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vek {

namespace {

constexpr int kYetkiliIc = 24;

// The close icon of the title row.
class KapatSimgesi : public QAbstractButton {
 public:
  explicit KapatSimgesi(QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
    setFixedSize(34, 34);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Vazgeç"));
    setAccessibleName(QStringLiteral("Vazgeç"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan(rect());
    dugme_ciz::govde(p, *this, alan, alan.height() / 2, Qt::transparent, Qt::transparent, 0);
    if (underMouse() || isDown()) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, isDown() ? 30 : 16));
      p.drawEllipse(alan);
    }
    Simge::ciz(p, Simge::Tur::Kapat, QRectF(7, 7, 20, 20), tema::kYuzeyMetni);
    dugme_ciz::odak(p, *this, alan, alan.height() / 2, 1);
  }
  void focusInEvent(QFocusEvent* olay) override {
    dugme_ciz::odakNedeni(*this, olay->reason());
    QAbstractButton::focusInEvent(olay);
  }
};

// Under an in-window dialog, over the whole window: the clicks meant for the screen
// below stop here.
class DialogPerdesi final : public QWidget {
 public:
  explicit DialogPerdesi(QWidget* pencere) : QWidget(pencere) {
    setObjectName(QStringLiteral("dialogPerdesi"));
    setGeometry(pencere->rect());
    pencere->installEventFilter(this);
  }

 protected:
  void mousePressEvent(QMouseEvent* olay) override { olay->accept(); }
  void mouseReleaseEvent(QMouseEvent* olay) override { olay->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* olay) override { olay->accept(); }
  void wheelEvent(QWheelEvent* olay) override { olay->accept(); }
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::Resize && nesne == parentWidget()) {
      setGeometry(parentWidget()->rect());
      for (QObject* c : children()) {
        if (auto* d = qobject_cast<QWidget*>(c))
          d->move((width() - d->width()) / 2, (height() - d->height()) / 2);
      }
    }
    return false;
  }
};

AkanEtiket* yetkiliYazi(QWidget* ebeveyn, const char* ad, const tema::YaziGorunumu& gorunum,
                        const QString& metin = {}) {
  return ekran_yardim::akanYazi(ebeveyn, ad, gorunum, 8, metin);
}

}  // namespace

YetkiliDialog::YetkiliDialog(bool bagli, bool bilgisayarMi, std::optional<QString> yeniSurum,
                             ArayuzIstekleri::Dene dene, Sonuc sonuc, QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::FramelessWindowHint),
      dene_(std::move(dene)),
      sonuc_(std::move(sonuc)) {
  setObjectName(QStringLiteral("yetkiliDialog"));
  setWindowTitle(QStringLiteral("Yetkili girişi"));
  setModal(true);

  auto* y = new QVBoxLayout(this);
  y->setContentsMargins(kYetkiliIc, kYetkiliIc - 6, kYetkiliIc, kYetkiliIc);
  y->setSpacing(12);

  auto* ust = new QHBoxLayout;
  ust->setSpacing(8);
  ust->addWidget(yetkiliYazi(this, "yetkiliBaslik", tema::yazilar::kYetkiliBasligi,
                             QStringLiteral("Yetkili girişi")),
                 1, Qt::AlignVCenter);
  auto* kapatSimgesi = new KapatSimgesi(this);
  kapatSimgesi->setObjectName(QStringLiteral("yetkiliKapat"));
  connect(kapatSimgesi, &QAbstractButton::clicked, this, &QDialog::reject);
  ust->addWidget(kapatSimgesi, 0, Qt::AlignVCenter);
  y->addLayout(ust);

  const QString aciklama =
      bagli ? QStringLiteral(
                  "Kasada yönetici olarak girerken kullandığın PIN'i yaz. Yapılan işlem kasada "
                  "kayda geçer.")
            : QStringLiteral("Kasa bağlantısı yok. Bu ") +
                  (bilgisayarMi ? QStringLiteral("bilgisayarın") : QStringLiteral("simülatörün")) +
                  QStringLiteral(" eşleşme kodunu yazın.");
  y->addWidget(yetkiliYazi(this, "yetkiliAciklama", tema::yazilar::kYetkiliAciklamasi, aciklama));

  auto* alanBaslik =
      yetkiliYazi(this, "yetkiliKodBaslik", tema::yazilar::kAlanBasligiAcik,
                  bagli ? QStringLiteral("Yönetici PIN'i") : QStringLiteral("Eşleşme kodu"));
  AcikGirdi::Bicim gb = AcikGirdi::Bicim::yazidan(tema::yazilar::kPinGirdisi);
  gb.gizli = true;
  kod_ = new AcikGirdi({}, gb, this);
  kod_->alan()->setObjectName(QStringLiteral("yetkiliKod"));
  // Shown over the lock: a context menu would end the keyboard grab when it closes.
  kod_->alan()->setContextMenuPolicy(Qt::NoContextMenu);
  kod_->setFixedHeight(48);
  connect(kod_->alan(), &QLineEdit::returnPressed, this,
          [this] { this->dene(QStringLiteral("ayar")); });
  hataYazi_ = yetkiliYazi(this, "yetkiliHata", tema::yazilar::kAlanHatasiAcik);
  auto* alan = new QVBoxLayout;
  alan->setSpacing(6);
  alan->addWidget(alanBaslik);
  alan->addWidget(kod_);
  alan->addWidget(hataYazi_);
  y->addLayout(alan);

  if (yeniSurum) {
    y->addWidget(yetkiliYazi(this, "yetkiliSurum", tema::yazilar::kYetkiliSurum,
                             QStringLiteral("Yeni sürüm var: ") + *yeniSurum +
                                 QStringLiteral(". Bilgisayar boşken kendiliğinden kurulur.")));
  }

  ayar_ = new Dugme(QStringLiteral("Ayarları aç"), {}, 48, tema::dugme_yazisi::kOrta, this);
  ayar_->setObjectName(QStringLiteral("ayarlariAc"));
  masaustu_ = new Dugme(QStringLiteral("Masaüstüne geç (bakım)"), {}, 48, tema::dugme_yazisi::kOrta,
                        tema::kDinlenmeAcik, this);
  masaustu_->setObjectName(QStringLiteral("masaustuneGec"));
  kapat_ = new Dugme(QStringLiteral("İstemciyi kapat (30 dakika)"), {}, 44,
                     tema::dugme_yazisi::kOrta, tema::kMetinTehlike, this);
  kapat_->setObjectName(QStringLiteral("istemciyiKapat"));
  y->addSpacing(4);
  for (QWidget* d : {static_cast<QWidget*>(ayar_), static_cast<QWidget*>(masaustu_),
                     static_cast<QWidget*>(kapat_)}) {
    d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    y->addWidget(d);
  }
  ayar_->setFixedHeight(48);
  masaustu_->setFixedHeight(48);
  kapat_->setFixedHeight(44);

  kod_->alan()->setFocus();  // the window's focus child, taken when it opens
  guncelle();
}

YetkiliDialog::~YetkiliDialog() {
  // Torn down without closing (its window went away): that is "no choice".
  if (auto s = std::exchange(sonuc_, nullptr)) s(std::nullopt);
}

YetkiliDialog* YetkiliDialog::ac(QWidget* ebeveyn, bool bagli, bool bilgisayarMi,
                                 std::optional<QString> yeniSurum, ArayuzIstekleri::Dene dene,
                                 Sonuc sonuc, bool icerde) {
  if (icerde && ebeveyn) {
    auto* perde = new DialogPerdesi(ebeveyn->window());
    auto* d = new YetkiliDialog(bagli, bilgisayarMi, std::move(yeniSurum), std::move(dene),
                                std::move(sonuc), perde);
    d->setWindowFlags(Qt::Widget);
    connect(d, &QDialog::finished, perde, &QObject::deleteLater);
    perde->show();
    perde->raise();
    d->boyutla();
    d->open();
    return d;
  }
  auto* d = new YetkiliDialog(bagli, bilgisayarMi, std::move(yeniSurum), std::move(dene),
                              std::move(sonuc), ebeveyn);
  d->setAttribute(Qt::WA_DeleteOnClose);
  // Above the lock window, which itself stays on top of everything.
  d->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  d->open();
  return d;
}

void YetkiliDialog::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  kod_->alan()->setFocus(Qt::OtherFocusReason);
}

void YetkiliDialog::dene(const QString& islem) {
  const QString kod = kod_->alan()->text().trimmed();
  if (kod.isEmpty() || bekliyor_ || !dene_) return;
  bekliyor_ = true;
  hata_.reset();
  guncelle();
  const int no = ++deneme_;
  QPointer<YetkiliDialog> ben(this);
  const ArayuzIstekleri::Dene is = dene_;  // a copy: the answer may come at once
  is(islem, kod, [ben, no, islem](std::optional<QString> hata) {
    if (!ben || ben->deneme_ != no || !ben->bekliyor_ || !ben->isVisible()) return;
    if (!hata) {
      ben->secim_ = islem;
      ben->accept();
      return;
    }
    ben->bekliyor_ = false;
    ben->hata_ = std::move(hata);
    ben->guncelle();
  });
}

void YetkiliDialog::done(int sonuc) {
  const std::optional<QString> secim = sonuc == Accepted ? secim_ : std::nullopt;
  ++deneme_;  // a check still running can no longer answer
  bekliyor_ = false;
  kod_->alan()->clear();
  QDialog::done(sonuc);
  if (auto s = std::exchange(sonuc_, nullptr)) s(secim);
}

void YetkiliDialog::guncelle() {
  auto islem = [this](const char* ad) -> std::function<void()> {
    if (bekliyor_) return {};
    return [this, ad] { dene(QString::fromLatin1(ad)); };
  };
  ayar_->ayarla(QStringLiteral("Ayarları aç"), islem("ayar"));
  masaustu_->ayarla(QStringLiteral("Masaüstüne geç (bakım)"), islem("masaustu"),
                    tema::kDinlenmeAcik);
  kapat_->ayarla(QStringLiteral("İstemciyi kapat (30 dakika)"), islem("kapat"),
                 tema::kMetinTehlike);
  hataYazi_->metinAyarla(hata_.value_or(QString()));
  hataYazi_->setVisible(hata_.has_value());
  kod_->hataAyarla(hata_.has_value());
  boyutla();
}

void YetkiliDialog::boyutla() {
  layout()->activate();
  setFixedSize(tema::kDialogGenisligi, layout()->totalHeightForWidth(tema::kDialogGenisligi));
  // Centred anew at every size (the error line makes it taller): a resize alone keeps
  // the top-left, and under a window manager Qt may send it with a stale place, 0, 0
  // over the notice strip.
  if (const QWidget* e = parentWidget(); e && !isWindow()) {
    move((e->width() - width()) / 2, (e->height() - height()) / 2);
  } else if (e) {
    const QRect alan = e->window()->geometry();
    move(alan.x() + (alan.width() - width()) / 2, alan.y() + (alan.height() - height()) / 2);
  }
}

void YetkiliDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(tema::kDinlenmeAcik.cizgi);
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace vek
