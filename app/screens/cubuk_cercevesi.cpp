#include "cubuk_cercevesi.h"

#include "app/screens/kit/tema.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace vek {

namespace {
constexpr int kDikey = 8;  // least space above and below the texts
constexpr int kKenarlik = 2;
}  // namespace

CubukCercevesi::CubukCercevesi(QWidget* cubuk, QWidget* kontrol, Olcu olcu,
                               std::function<void()> yaziTipleriniKur,
                               std::function<void()> onSurukle)
    : QObject(cubuk),
      cubuk_(cubuk),
      kontrol_(kontrol),
      olcu_(olcu),
      yaziTipleriniKur_(std::move(yaziTipleriniKur)),
      onSurukle_(std::move(onSurukle)) {
  cubuk->setAttribute(Qt::WA_OpaquePaintEvent);  // ciz() covers every pixel
  cubuk->installEventFilter(this);
}

void CubukCercevesi::ciz(QPainter& p, const QColor& kenar) const {
  p.fillRect(cubuk_->rect(), tema::kCubukArka);
  // The border as four strips: crisp, no antialiasing needed.
  const int w = cubuk_->width(), h = cubuk_->height(), k = kKenarlik;
  for (const QRect& r :
       {QRect(0, 0, w, k), QRect(0, h - k, w, k), QRect(0, 0, k, h), QRect(w - k, 0, k, h)})
    p.fillRect(r, kenar);
}

int CubukCercevesi::metinSagi() const { return kontrol_->geometry().left() - olcu_.kontrolArasi; }

int CubukCercevesi::satirUstu(const QFont& birinci, int ara, const QFont& ikinci) const {
  const qreal blok = QFontMetricsF(birinci).height() + ara + QFontMetricsF(ikinci).height();
  return std::max<int>(kDikey, qRound((cubuk_->height() - blok) / 2));
}

bool CubukCercevesi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne != cubuk_) return QObject::eventFilter(nesne, olay);
  switch (olay->type()) {
    case QEvent::Resize: {
      const QSize oneri = kontrol_->sizeHint();
      const int en = std::max(olcu_.kontrolEnAz, oneri.width());
      kontrol_->setGeometry(cubuk_->width() - olcu_.sag - en,
                            (cubuk_->height() - oneri.height()) / 2, en, oneri.height());
      break;
    }
    case QEvent::FontChange:
      yaziTipleriniKur_();
      cubuk_->update();
      break;
    // A double click counts as a press, as in QWidget.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        olay->accept();
        const auto is = onSurukle_;  // a copy: the drag may redraw the screen
        if (is) is();
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(nesne, olay);
}

}  // namespace vek
