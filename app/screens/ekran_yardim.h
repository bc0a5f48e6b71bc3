#pragma once

#include "app/core/json_yardim.h"
#include "app/screens/kit/akan_etiket.h"
#include "app/screens/kit/etiket.h"
#include "app/screens/kit/tema.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Small helpers the screens share when they build their widgets.
namespace vek::ekran_yardim {

// Runs a copy of an action: the action may redraw the screen, which replaces the
// inputs that hold it.
template <typename F, typename... A>
void calistir(const F& is, A&&... argumanlar) {
  const F kopya = is;
  if (kopya) kopya(std::forward<A>(argumanlar)...);
}

// An action that runs a copy of *is when pressed; none (a disabled control) when the
// condition fails or there is nothing to run. is must outlive the control (a member
// of the screen's inputs, which are replaced but never moved away).
template <typename F>
std::function<void()> eylem(const F* is, bool kosul = true) {
  if (!kosul || !*is) return {};
  return [is] { calistir(*is); };
}

// The "kategori" of a list entry in its text form; `bos` when absent or null.
inline QString kategori(const Json& oge, const QString& bos) {
  if (!oge.is_object()) return bos;
  const auto it = oge.find("kategori");
  if (it == oge.end() || it->is_null()) return bos;
  return metinBicimi(*it);
}

// The categories of a list in first-seen order.
inline QStringList kategoriler(const std::vector<Json>& ogeler, const QString& bos) {
  QStringList sonuc;
  for (const Json& o : ogeler) {
    const QString k = kategori(o, bos);
    if (!sonuc.contains(k)) sonuc.push_back(k);
  }
  return sonuc;
}

// A text of the light dialogs and cards that wraps onto up to `satir` lines.
inline AkanEtiket* akanYazi(QWidget* ebeveyn, const char* ad, const tema::YaziGorunumu& yazi,
                            int satir, const QString& metin = {}) {
  Etiket::Bicim b = Etiket::Bicim::yazidan(yazi);
  b.hiza = Qt::AlignLeft | Qt::AlignTop;
  b.enFazlaSatir = satir;
  auto* e = new AkanEtiket(b, metin, ebeveyn);
  e->setObjectName(QString::fromLatin1(ad));
  return e;
}

// A text in a text look.
inline Etiket* etiket(QWidget* ebeveyn, const char* ad, const tema::YaziGorunumu& yazi,
                      Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter, int satir = 1,
                      const QString& metin = {}) {
  Etiket::Bicim b = Etiket::Bicim::yazidan(yazi);
  b.hiza = hiza;
  b.enFazlaSatir = satir;
  auto* e = new Etiket(b, metin, ebeveyn);
  e->setObjectName(QString::fromLatin1(ad));
  return e;
}

// A text that changes look with its state (a hint that turns into a refusal): the
// weight and colour of the look; the size stays.
template <typename E>
void gorunumAyarla(E* e, const tema::YaziGorunumu& yazi) {
  e->renkAyarla(yazi.renk);
  e->kalinlikAyarla(yazi.kalinlik);
}

inline Etiket* kutu(QWidget* ebeveyn, const char* ad, QColor zemin, QColor cizgi, qreal kose) {
  Etiket::Bicim b;
  b.zemin = zemin;
  b.cizgi = cizgi;
  b.kose = kose;
  auto* e = new Etiket(b, {}, ebeveyn);
  e->setObjectName(QString::fromLatin1(ad));
  return e;
}

// The rounded status badge of lock-type screens.
inline Etiket* rozet(QWidget* ebeveyn, const char* ad, const QString& metin, QColor yazi,
                     QColor zemin) {
  Etiket::Bicim b = Etiket::Bicim::yazidan(tema::yazilar::kDurumRozeti);
  b.icX = 14;
  b.icY = 6;
  b.kose = 100;
  b.hiza = Qt::AlignCenter;
  b.renk = yazi;
  b.zemin = zemin;
  auto* e = new Etiket(b, metin, ebeveyn);
  e->setObjectName(QString::fromLatin1(ad));
  return e;
}

}  // namespace vek::ekran_yardim
