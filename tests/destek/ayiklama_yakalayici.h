#pragma once

#include <QStringList>
#include <QtGlobal>

namespace vek::test {

// Collects the debug console lines while it lives.
class AyiklamaYakalayici {
 public:
  AyiklamaYakalayici() {
    etkin_ = this;
    onceki_ = qInstallMessageHandler(&yakala);
  }
  ~AyiklamaYakalayici() {
    qInstallMessageHandler(onceki_);
    etkin_ = nullptr;
  }
  QStringList satirlar;
  int say(const QString& bas) const {
    int n = 0;
    for (const auto& s : satirlar) n += s.startsWith(bas);
    return n;
  }

 private:
  static void yakala(QtMsgType, const QMessageLogContext&, const QString& m) {
    if (etkin_) etkin_->satirlar << m;
  }
  static inline AyiklamaYakalayici* etkin_ = nullptr;
  QtMessageHandler onceki_ = nullptr;
};

}  // namespace vek::test
