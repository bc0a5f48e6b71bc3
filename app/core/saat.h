#pragma once

#include <QDateTime>
#include <QObject>

class QTimer;

#include <cstdint>
#include <functional>
#include <map>

namespace vek {

// A second in the clock's milliseconds.
inline constexpr std::int64_t kSaniye = 1000;

// The one clock of the application logic: wall time for what is shown and stored,
// a monotonic instant for every duration (a customer may move the system clock),
// and timers with cancel handles. Tests use a manual clock that moves both.
class Saat {
 public:
  using Kimlik = std::uint64_t;  // timer handle; 0 is never a live timer

  virtual ~Saat() = default;

  virtual QDateTime simdi() const = 0;         // local wall time
  virtual std::int64_t monotonMs() const = 0;  // monotonic milliseconds

  virtual Kimlik birKez(std::int64_t ms, std::function<void()> is) = 0;
  virtual Kimlik periyodik(std::int64_t ms, std::function<void()> is) = 0;
  virtual void iptal(Kimlik kimlik) = 0;  // unknown or finished handles are ignored
};

// Owns one timer of a Saat and cancels it when replaced or destroyed, so a
// continuation never outlives the object that holds the handle.
class Zamanlayici {
 public:
  Zamanlayici() = default;
  explicit Zamanlayici(Saat* saat) : saat_(saat) {}
  ~Zamanlayici() { iptal(); }
  Zamanlayici(const Zamanlayici&) = delete;
  Zamanlayici& operator=(const Zamanlayici&) = delete;

  void saatAyarla(Saat* saat) {
    iptal();
    saat_ = saat;
  }
  void birKez(std::int64_t ms, std::function<void()> is);
  void periyodik(std::int64_t ms, std::function<void()> is);
  void iptal();
  bool etkin() const { return kimlik_ != 0; }

 private:
  Saat* saat_ = nullptr;
  Saat::Kimlik kimlik_ = 0;
};

// Production clock on QDateTime, QElapsedTimer and QTimer.
class QtSaat final : public QObject, public Saat {
 public:
  QtSaat();
  ~QtSaat() override;

  QDateTime simdi() const override;
  std::int64_t monotonMs() const override;
  Kimlik birKez(std::int64_t ms, std::function<void()> is) override;
  Kimlik periyodik(std::int64_t ms, std::function<void()> is) override;
  void iptal(Kimlik kimlik) override;

 private:
  Kimlik kur(std::int64_t ms, bool tekSefer, std::function<void()> is);

  std::int64_t baslangicNs_;
  Kimlik sonKimlik_ = 0;
  std::map<Kimlik, QTimer*> zamanlayicilar_;
};

}  // namespace vek
