// SIGTERM (a session that ends, `kill`, a script that stops the program) closes the main window
// as its close button does: what the program keeps at its exit is written and unsaved work is
// asked about, where the signal's default would end the process on the spot.
#pragma once

#include <QWidget>

namespace corvanta {

// From now on SIGTERM closes `window` (once the event loop runs). Called once, for the main window.
void close_on_terminate(QWidget& window);

}  // namespace corvanta
