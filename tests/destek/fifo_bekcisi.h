#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek::test {

// A FIFO standing where the client expects one of its files. Code that opens it without
// O_NONBLOCK waits for the other end for ever; rather than hang the suite, the watch
// plays that other end after `sinir` (opening and closing it until the code under test
// is done) and remembers that it had to: `takildi()` is then true.
class FifoBekcisi {
 public:
  explicit FifoBekcisi(const QString& yol, std::chrono::seconds sinir = std::chrono::seconds(20))
      : yol_(QFile::encodeName(yol)) {
    yapildi_ = ::mkfifo(yol_.constData(), 0600) == 0;
    struct sigaction yoksay {};
    yoksay.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &yoksay, &oncekiSigpipe_);  // a write end left alone
    is_ = std::thread([this, sinir] {
      std::unique_lock kilit(m_);
      if (cv_.wait_for(kilit, sinir, [this] { return bitti_; })) return;
      takildi_ = true;
      while (!bitti_) {
        const int fd = ::open(yol_.constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        cv_.wait_for(kilit, std::chrono::milliseconds(50), [this] { return bitti_; });
      }
    });
  }
  ~FifoBekcisi() {
    bitir();
    ::sigaction(SIGPIPE, &oncekiSigpipe_, nullptr);
  }
  FifoBekcisi(const FifoBekcisi&) = delete;
  FifoBekcisi& operator=(const FifoBekcisi&) = delete;

  bool yapildi() const { return yapildi_; }
  // The code under test has returned; true when it had to be let go.
  bool takildi() {
    bitir();
    return takildi_;
  }

 private:
  void bitir() {
    {
      std::lock_guard kilit(m_);
      bitti_ = true;
    }
    cv_.notify_all();
    if (is_.joinable()) is_.join();
  }

  QByteArray yol_;
  bool yapildi_ = false;
  bool takildi_ = false;
  bool bitti_ = false;
  std::mutex m_;
  std::condition_variable cv_;
  std::thread is_;
  struct sigaction oncekiSigpipe_ {};
};

}  // namespace vek::test
