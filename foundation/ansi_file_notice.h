// The notice that a file an editor has just opened is not UTF-8 text: the editor read it as
// Windows-1252 and will save it in that code page again. The user is told once per file: the
// files told about are kept in the settings, so opening the file again, Reload and the
// auto-start of every later program start say nothing more.
#pragma once

#include <QString>

#include "message_callback.h"

namespace corvanta {

class SettingsStore;

// The subkey of the settings that names, one value a path, the files the user was told about.
inline constexpr char windows_1252_notice_subkey[] = "Editor Windows-1252 Files";

// After an editor loaded `path`: when it read the file as Windows-1252 and the user was not
// told about this file before, shows the notice and remembers the file. True when shown.
bool ansi_file_notice(SettingsStore& settings, const QString& path, bool read_as_windows_1252,
                      const ShowMessage& show_message);

// The notice's text for the file at `path`.
QString ansi_file_notice_text(const QString& path);

}  // namespace corvanta
