/*
 * Paints the rounded ownership box and fills it from one set of inputs. gorunumIcin() picks one of
 * three views, from which title, body text and background colour follow, while qrGosterilir()
 * decides separately whether the QR code and the written code appear. girdileriAyarla() stores new
 * inputs and guncelle() pushes them into the child widgets. paintEvent() works the view out again
 * from the stored inputs, so there is no stored view to keep in step.
 */
#include "firma_kutusu.h"

#include "app/screens/kit/akan_etiket.h"
#include "app/screens/kit/qr_kod.h"
#include "app/screens/kit/tema.h"
#include "app/screens/kit/tuval.h"

#include "vek_config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace vek {

namespace {
constexpr int kFirmaIc = 16;
constexpr int kFirmaKodUzunlugu = 8;
const QString kEslestir = QStringLiteral("\"Bilgisayarı eşleştir\"");
}  // namespace

// The order is the priority: with both engelFirma and firma set, the result is Engelli.
FirmaKutusu::Gorunum FirmaKutusu::gorunumIcin(const FirmaKutusuGirdileri& g) {
  if (!g.engelFirma.isEmpty()) return Gorunum::Engelli;
  if (!g.firma.isEmpty()) return Gorunum::Sahipli;
  return Gorunum::Serbest;
}

// An owned machine shows no code, and a code that is not exactly 8 characters long, an empty one
// included, counts as absent. A blocked machine with an empty firma can still show it, as its text
// asks the owner to scan it.
bool FirmaKutusu::qrGosterilir(const FirmaKutusuGirdileri& g) {
  return g.firma.isEmpty() && g.eslesmeKodu.size() == kFirmaKodUzunlugu;
}

QString FirmaKutusu::govdeMetni(const FirmaKutusuGirdileri& g) {
  switch (gorunumIcin(g)) {
    case Gorunum::Engelli:
      return QStringLiteral("Bu bilgisayar ") + g.engelFirma +
             QStringLiteral(
                 " firmasına kayıtlı bir kiralık simülatör. Firma sahipliği bitirmeden hiçbir "
                 "salonda kullanılamaz.\nSahibi sizseniz: tarvento KESU'da makineyi açın, ") +
             kEslestir + QStringLiteral("e dokunun ve bu kodu okutun.");
    case Gorunum::Sahipli:
      return QStringLiteral("Bu makine ") + g.firma + QStringLiteral(" firmasına ait") +
             (g.makineAdi.isEmpty() ? QString() : QStringLiteral(" (") + g.makineAdi + u')') +
             QStringLiteral(
                 ". Kiralama onaylanınca salonun kasasına kendiliğinden bağlanır; salonda kod "
                 "girilmez.");
    // Just the free view leaves the switch; the other two have returned their text above.
    case Gorunum::Serbest:
      break;
  }
  // While sahiplikDurumu tests false the text asks for an internet connection instead of pointing
  // to a code.
  if (!g.sahiplikDurumu) {
    return QStringLiteral(
        "Kiralık simülatör firmasıysanız bu bilgisayarı internete bağlayın: eşleştirme kodu "
        "burada görünür.");
  }
  return QStringLiteral(
             "Kiralık simülatör firması mısınız? tarvento KESU'da Makineler → makine → ") +
         kEslestir +
         QStringLiteral(
             "e dokunup bu kodu okutun. Eşleşen makine kiralandığı salonun kasasına "
             "kendiliğinden bağlanır.");
}

QString FirmaKutusu::eslestirmeAdresi(const QString& kod) {
  // The build setting names the page itself; a bare scheme and host gets the path.
  QString taban = QString::fromUtf8(yapi::kEslestirmeAdresi);
  while (taban.endsWith(u'/')) taban.chop(1);
  // The test relies on the trailing slashes being gone: a setting that ends in "/kesu-eslestir/"
  // is recognised and does not get the path twice.
  if (!taban.endsWith(QLatin1String("/kesu-eslestir"))) taban += QLatin1String("/kesu-eslestir");
  // Encoding keeps characters such as & or # from ending the parameter: "AB 12/CD" becomes
  // "AB%2012%2FCD". The result is plain ASCII, so fromLatin1() loses nothing.
  return taban + QStringLiteral("?k=") + QString::fromLatin1(QUrl::toPercentEncoding(kod));
}

FirmaKutusu::FirmaKutusu(FirmaKutusuGirdileri girdiler, QWidget* ebeveyn)
    : QWidget(ebeveyn), girdiler_(std::move(girdiler)) {
  setObjectName(QStringLiteral("firmaKutusu"));
  QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
  sp.setHeightForWidth(true);
  setSizePolicy(sp);

  auto* satir = new QHBoxLayout(this);
  satir->setContentsMargins(kFirmaIc, kFirmaIc, kFirmaIc, kFirmaIc);
  satir->setSpacing(16);
  qr_ = new QrKod(this);
  qr_->setObjectName(QStringLiteral("firmaQr"));
  satir->addWidget(qr_, 0, Qt::AlignTop);

  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(6);
  satir->addLayout(sutun, 1);
  Etiket::Bicim bb = Etiket::Bicim::yazidan(tema::yazilar::kFirmaBasligi);
  bb.enFazlaSatir = 2;
  baslik_ = new AkanEtiket(bb, {}, this);
  baslik_->setObjectName(QStringLiteral("firmaBaslik"));
  sutun->addWidget(baslik_);
  Etiket::Bicim gb = Etiket::Bicim::yazidan(tema::yazilar::kFirmaMetni);
  gb.hiza = Qt::AlignLeft | Qt::AlignTop;
  gb.enFazlaSatir = 12;
  govde_ = new AkanEtiket(gb, {}, this);
  govde_->setObjectName(QStringLiteral("firmaMetni"));
  sutun->addWidget(govde_);

  kod_ = new QLabel(this);
  kod_->setObjectName(QStringLiteral("firmaKodu"));
  // Plain text shows the code literally, even if it holds characters that Qt could take for
  // markup.
  kod_->setTextFormat(Qt::PlainText);
  // The code can be selected with the mouse, which is why the palette below also sets the
  // highlight colours.
  kod_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  kod_->setFont(tuval::yazi(font(), tema::yazilar::kFirmaKodu));
  QPalette p = kod_->palette();
  p.setColor(QPalette::WindowText, tema::yazilar::kFirmaKodu.renk);
  p.setColor(QPalette::Highlight, tema::kAnaRenk);
  p.setColor(QPalette::HighlightedText, Qt::white);
  kod_->setPalette(p);
  sutun->addSpacing(4);
  sutun->addWidget(kod_);
  // The stretch takes the spare height, so the texts stay at the top when the QR code is the
  // taller side.
  sutun->addStretch(1);

  guncelle();
}

void FirmaKutusu::girdileriAyarla(FirmaKutusuGirdileri girdiler) {
  girdiler_ = std::move(girdiler);
  guncelle();
}

void FirmaKutusu::guncelle() {
  const FirmaKutusuGirdileri& g = girdiler_;
  const bool engelli = gorunumIcin(g) == Gorunum::Engelli;
  baslik_->metinAyarla(engelli ? QStringLiteral("Kullanılamaz") : QStringLiteral("tarvento KESU"));
  baslik_->renkAyarla(engelli ? tema::kTuruncuYazi : tema::kTurkuazYazi);
  govde_->metinAyarla(govdeMetni(g));
  const bool qr = qrGosterilir(g);
  qr_->setVisible(qr);
  kod_->setVisible(qr);
  if (qr) {
    qr_->metinAyarla(eslestirmeAdresi(g.eslesmeKodu));
    // "ABCD1234" is shown as "ABCD-1234" for reading; the address in the QR code carries it
    // without the hyphen.
    const QString kod = g.eslesmeKodu.left(4) + u'-' + g.eslesmeKodu.mid(4);
    // An unchanged code is left alone, so a refresh does not disturb a selection the user has
    // made.
    if (kod_->text() != kod) kod_->setText(kod);
  }
  // The background colour depends on the view, and the box paints it itself, so it asks for its
  // own repaint.
  update();
}

void FirmaKutusu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(gorunumIcin(girdiler_) == Gorunum::Engelli ? tema::kTuruncuZemin
                                                        : tema::kTurkuazZemin);
  p.drawRoundedRect(QRectF(rect()), tema::kFirmaKutusuYaricapi, tema::kFirmaKutusuYaricapi);
}

}  // namespace vek
