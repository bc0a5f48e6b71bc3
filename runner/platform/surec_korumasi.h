#pragma once

namespace vek {

// First thing in main(), before anything holds a secret; by the system the client is
// built for, not by the display (each system's back end has its own).
void sureciKoru();

}  // namespace vek
