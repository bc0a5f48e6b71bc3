#include "saat.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace vek {

void Zamanlayici::birKez(std::int64_t ms, std::function<void()> is) {
  iptal();
  if (!saat_) return;
  // Clear the handle before running, so the task may re-arm this same handle.
  kimlik_ = saat_->birKez(ms, [this, is = std::move(is)] {
    kimlik_ = 0;
    is();
  });
}

void Zamanlayici::periyodik(std::int64_t ms, std::function<void()> is) {
  iptal();
  if (saat_) kimlik_ = saat_->periyodik(ms, std::move(is));
}

void Zamanlayici::iptal() {
  if (saat_ && kimlik_ != 0) saat_->iptal(kimlik_);
  kimlik_ = 0;
}

namespace {
std::int64_t monotonNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

QtSaat::QtSaat() : baslangicNs_(monotonNs()) {}

QtSaat::~QtSaat() {
  for (auto& [kimlik, zamanlayici] : zamanlayicilar_) delete zamanlayici;
}

QDateTime QtSaat::simdi() const { return QDateTime::currentDateTime(); }

std::int64_t QtSaat::monotonMs() const { return (monotonNs() - baslangicNs_) / 1000000; }

Saat::Kimlik QtSaat::birKez(std::int64_t ms, std::function<void()> is) {
  return kur(ms, true, std::move(is));
}

Saat::Kimlik QtSaat::periyodik(std::int64_t ms, std::function<void()> is) {
  return kur(ms, false, std::move(is));
}

Saat::Kimlik QtSaat::kur(std::int64_t ms, bool tekSefer, std::function<void()> is) {
  const Kimlik kimlik = ++sonKimlik_;
  auto* zamanlayici = new QTimer(this);
  zamanlayici->setSingleShot(tekSefer);
  zamanlayici->setInterval(static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT32_MAX)));
  QObject::connect(zamanlayici, &QTimer::timeout, this, [this, kimlik, tekSefer, is = std::move(is)] {
    if (tekSefer) iptal(kimlik);  // forget it before running: the task may start new timers
    is();
  });
  zamanlayicilar_.emplace(kimlik, zamanlayici);
  zamanlayici->start();
  return kimlik;
}

void QtSaat::iptal(Kimlik kimlik) {
  auto it = zamanlayicilar_.find(kimlik);
  if (it == zamanlayicilar_.end()) return;
  it->second->stop();
  it->second->deleteLater();  // may be inside its own timeout handler
  zamanlayicilar_.erase(it);
}

}  // namespace vek
