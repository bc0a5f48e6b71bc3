#include "runner/platform/surec_korumasi.h"

namespace vek {

// macOS has the controller's defaults for every host operation, and nothing more here.
void sureciKoru() {}

}  // namespace vek
