#include "runner/platform/surec_korumasi.h"

#include <sys/prctl.h>

namespace vek {

void sureciKoru() {
  // No core file, and no process but root's may trace it or read its memory, not even
  // one of its own account.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace vek
