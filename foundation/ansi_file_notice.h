// The one-time notice that a file just opened in an editor was most likely saved as ANSI text
// and should be opened with Open ANSI File instead.
#pragma once

#include <QString>

#include "message_callback.h"

namespace corvanta {

class SettingsStore;

// Examines the file unless it is the one examined last ("Editor ANSI Test Last File"), and
// shows the notice when its first non-ASCII byte is no valid UTF-8 start. True when the notice
// was shown. A file that cannot be read gives no notice: the editor has just read it anyway.
bool ansi_file_notice(SettingsStore& settings, const QString& path, const ShowMessage& show_message);

// The notice's text.
QString ansi_file_notice_text();

}  // namespace corvanta
