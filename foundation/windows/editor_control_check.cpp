/*
 * Tries the editor component with a short round trip and words the message for a failure. Error
 * number 1 means the text came back changed, 2 that an exception was thrown, and 0 that the trial
 * passed.
 */
#include "editor_control_check.h"

#include <Qsci/qsciscintilla.h>

#include <exception>
#include <memory>

namespace corvanta {

EditorControlError try_editor_control(QWidget* host) {
  try {
    // Deleted on every way out, so the host, though its parent, keeps no trial editor.
    auto editor = std::make_unique<QsciScintilla>(host);
    editor->setObjectName(QStringLiteral("QMSci1"));
    const QString probe = QStringLiteral("LD A,0FFH");
    editor->setText(probe);
    // This length is in bytes, probe.size() in UTF-16 units; both are 9 because the probe is plain
    // ASCII.
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (editor->text() != probe || length != probe.size())
      return {1, QStringLiteral("The editor component does not hold the text it was given.")};
  } catch (const std::exception& e) {
    return {2, QString::fromLocal8Bit(e.what())};
  }
  return {};
}

QString editor_control_error_text(const EditorControlError& error) {
  QString description = error.description;
  // Down to LF first, or a CR LF already there would become CR CR LF.
  description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  description.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return QStringLiteral(
             "Quillmoor developed editor component quillmoorsci.ocx currently installed on your "
             "computer is not compatible with this software release.\r\n\r\n"
             "It is required that you close all Quillmoor applications that may be running when "
             "you start Setup. This will make it possible to update Quillmoor common files "
             "during the process...\r\n\r\n"
             "You are strongly advised to always use the latest Quillmoor software releases for "
             "all applications.\r\n\r\n\r\n"
             "Runtime error ") +
         QString::number(error.number) + QStringLiteral(":\r\n") + description + QStringLiteral("\r\n");
}

}  // namespace corvanta
