// The one print command every window uses: the Print dialog over the owner, then, when it
// was confirmed, the text printed on the chosen printer under the title. A PDF file that
// cannot be written is refused before anything is printed (a named pipe at its name would
// hold the program); one that fails while it is written (a full disk) is never left cut, and
// an older PDF of its name stays whole. A failed print names the file and the system's reason,
// or the printer; margins that leave no room for a line are refused with a message. Callers check first that
// there is something to print, in their own words. A PDF file is first looked for
// in `folder`, the folder of the file printed; without one, in the data folder. A long print
// shows its progress, and a close of the owner's window meanwhile waits for its end.
#pragma once

#include <QString>

#include "foundation/windows/dialog_context.h"
#include "print_context.h"

class QWidget;

namespace corvanta {

class SettingsStore;

void print_command(QWidget* owner, const QString& title, const QString& text, SettingsStore& store,
                   PrintContext& print = print_context(), DialogContext& dialogs = dialog_context(),
                   const QString& folder = {});

}  // namespace corvanta
