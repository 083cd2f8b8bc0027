#include "ansi_file_notice.h"

#include <QFile>

#include "ansi_detection.h"
#include "settings_store.h"

namespace corvanta {

QString ansi_file_notice_text() {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral(
             "This file was most likely saved with ANSI encoding. It was used by the previous "
             "Quillmoor editor component.") +
         crlf +
         QStringLiteral(
             "In the new Quillmoor editor UTF-8 encoding is used and therefore some characters "
             "will not be displayed properly.") +
         crlf + crlf + QStringLiteral("Please use Open ANSI File command to open this file.") + crlf +
         QStringLiteral("This is a one-time requirement.") + crlf + crlf +
         QStringLiteral(
             "When the file is saved for the first time with the new Quillmoor editor component, "
             "UTF-8 encoding will be used in the process and this 'file transition' to the new "
             "editor will be completed.");
}

bool ansi_file_notice(SettingsStore& settings, const QString& path, const ShowMessage& show_message) {
  static const QString kLastFile = QStringLiteral("Editor ANSI Test Last File");
  if (path == settings.get_setting(kLastFile, QString())) return false;
  settings.save_setting(kLastFile, path);

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (!looks_like_ansi_text(std::string_view(bytes.constData(), bytes.size()))) return false;

  show_message(ansi_file_notice_text(), kMsgboxError, QString());
  return true;
}

}  // namespace corvanta
