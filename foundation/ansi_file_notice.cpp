/*
 * Tells the user once per path that a file was read as Windows-1252, with the settings holding the
 * paths already told.
 */
#include "ansi_file_notice.h"

#include "settings_store.h"

namespace corvanta {

// The subkey is spelled in two places; changing only one stops the build.
static_assert(foundation_settings::subkey_of(foundation_settings::windows_1252_files_told) ==
              windows_1252_notice_subkey);

QString ansi_file_notice_text(const QString& path) {
  const QString crlf = QStringLiteral("\r\n");
  return path + crlf + crlf +
         QStringLiteral(
             "This file is not UTF-8 text: it was read as Windows-1252 and will be saved in it (in UTF-8 "
             "only once it holds a character that Windows-1252 lacks).") +
         crlf + crlf + QStringLiteral("To convert it to UTF-8, open it with Open ANSI File and save it.");
}

bool ansi_file_notice(SettingsStore& settings, const QString& path, bool read_as_windows_1252,
                      const ShowMessage& show_message) {
  static const QString told_subkey = QString::fromLatin1(windows_1252_notice_subkey);
  if (!read_as_windows_1252 || !settings.find_subkey_setting(told_subkey, path).isEmpty()) return false;
  // Saved before the message goes up, so a call for the same path while it is open stays silent.
  settings.save_subkey_setting(told_subkey, path, QStringLiteral("1"));
  show_message(ansi_file_notice_text(path), kMsgboxInformation, QString());
  return true;
}

}  // namespace corvanta
