#pragma once

namespace vek::sistemd {

// The client under its system unit (Type=notify, a watchdog): start-up is over and the
// seat goes on. Nothing without a notify socket, or in a build without libsystemd.
void hazir();
// One beat of the watchdog; from the controller's one-second clock, so a stuck UI thread
// stops the beats and the unit restarts the client.
void canli();

}  // namespace vek::sistemd
