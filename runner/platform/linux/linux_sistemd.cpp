#include "linux_sistemd.h"

#ifdef VEK_SISTEMD
#include <systemd/sd-daemon.h>
#endif

namespace vek::sistemd {

// The socket's name stays in the environment (0): every later beat needs it.
void hazir() {
#ifdef VEK_SISTEMD
  sd_notify(0, "READY=1");
#endif
}

void canli() {
#ifdef VEK_SISTEMD
  sd_notify(0, "WATCHDOG=1");
#endif
}

}  // namespace vek::sistemd
