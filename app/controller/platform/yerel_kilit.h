#pragma once

#include <QString>

#include <functional>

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
  // Empties the clipboard and the primary selection, so nothing a customer copied
  // reaches the next one.
  virtual void secimleriTemizle() {}
  // Told when another program fights the lock: it holds a grab the lock could not take
  // within 3 s of showing, or keeps a window of its own above the lock. The controller
  // then ends the session's programs at once.
  void savasanBildir(std::function<void(const QString& neden)> bildir) { savasan_ = std::move(bildir); }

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
  void savasanVar(const QString& neden) {
    if (savasan_) savasan_(neden);
  }

 private:
  int sonIstek_ = -1;  // -1: never asked
  bool hazirlandi_ = false;
  bool etkin_ = false;
  std::function<void(const QString&)> savasan_;
};

}  // namespace vek
