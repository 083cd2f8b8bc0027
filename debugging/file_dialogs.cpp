/*
 * Asks for a log file to save or open and returns its path, empty when the user cancels.
 */
#include "file_dialogs.h"

#include <QFileDialog>

namespace corvanta {

QString choose_log_file(QWidget* owner, const LogFileDialog& dialog) {
  const QString filter = QStringLiteral("LOG files (*.log);;All files (*)");
  // Qt asks nothing about replacing an existing file here.
  return dialog.save ? QFileDialog::getSaveFileName(owner, dialog.title, dialog.folder, filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite)
                     : QFileDialog::getOpenFileName(owner, dialog.title, dialog.folder, filter);
}

}  // namespace corvanta
