#pragma once

#include <QString>

namespace vek {

// Keeps the keyboard's system keys and the customer's game window in step with the
// lock. Without a native key lock every operation does nothing; the key-block request
// is latched so that repeats return at once (a native lock is still asked to hold).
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
  // The native lock, once prepared. `tut` comes with every block request, repeats
  // included: the window system may have ended the lock in between (an unmapped
  // window loses its keyboard grab), and the guard's next step is when it is taken
  // back. `birak` comes once per change to release.
  virtual void tut() {}
  virtual void birak() {}
  // The native lock is prepared and the last request was to block.
  bool tutuluyor() const { return etkin_ && sonIstek_ == 1; }

 private:
  int sonIstek_ = -1;  // -1: never asked
  bool hazirlandi_ = false;
  bool etkin_ = false;
};

}  // namespace vek
