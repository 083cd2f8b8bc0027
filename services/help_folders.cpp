/*
 * Changes the default folder and file names inside a help text to the ones in use, shortening each
 * to start with "~" where it lies under the home folder.
 */
#include "help_folders.h"

namespace corvanta {

namespace {

const QString default_data_folder = QStringLiteral("~/.local/share/Quillmoor/Corvanta");
const QString default_settings_file = QStringLiteral("~/.config/Quillmoor/Corvanta.ini");

QString as_shown(QString path, const QString& home) {
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  QString home_folder = home;
  while (home_folder.size() > 1 && home_folder.endsWith(u'/')) home_folder.chop(1);
  // The "/" after the home folder keeps its neighbours out: with /home/u as home, /home/u/x
  // becomes ~/x, while /home/u2/x stays whole.
  if (!home_folder.isEmpty() && home_folder != u"/" && path.startsWith(home_folder + u'/'))
    return u'~' + path.mid(home_folder.size());
  return path;
}

}  // namespace

QString with_folders_in_use(QString text, const QString& data_folder, const QString& settings_file,
                            const QString& home) {
  if (!data_folder.isEmpty()) text.replace(default_data_folder, as_shown(data_folder, home));
  if (!settings_file.isEmpty()) text.replace(default_settings_file, as_shown(settings_file, home));
  return text;
}

}  // namespace corvanta
