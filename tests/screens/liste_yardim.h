#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace vek::test {

// With VEK_ONIZLEME_KLASORU set, saves a picture of the widget there (to look at
// the screens; nothing is compared).
inline void onizle(QWidget& w, const char* ad) {
  const char* klasor = std::getenv("VEK_ONIZLEME_KLASORU");
  if (!klasor || !*klasor) return;
  QDir().mkpath(QString::fromLocal8Bit(klasor));
  w.grab().toImage().save(QString::fromLocal8Bit(klasor) + QLatin1Char('/') +
                          QString::fromLatin1(ad) + QStringLiteral(".png"));
}

// Types text key by key; QTest::keyClicks handles only ASCII.
inline void yaz(QWidget* w, const QString& metin) {
  for (const QChar c : metin) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace vek::test
