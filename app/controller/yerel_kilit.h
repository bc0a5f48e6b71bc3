#pragma once

#include <QString>

namespace vek {

// Keeps the keyboard's system keys and the customer's game window in step with the
// lock. Without a native key lock every operation does nothing; the key-block request
// is latched so that repeats return at once.
class YerelKilit {
 public:
  virtual ~YerelKilit() = default;
  virtual void tuslariEngelle(bool engelle);
  virtual void onPlanKaydet() {}
  virtual void oyunuIndir() {}
  virtual void oyunuGetir() {}
  virtual void oyunuUnut() {}

 protected:
  // Prepares the native key lock once per process; false when there is none.
  virtual bool hazirla(QString* hata);

 private:
  int sonIstek_ = -1;  // -1: never asked
  bool hazirlandi_ = false;
  bool etkin_ = false;
};

}  // namespace vek
