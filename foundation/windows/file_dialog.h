// The platform's open and save dialog for the file commands: name filters, the one selected at
// first, an initial folder. Save dialogs leave the overwrite question to the caller, which asks
// it once the extension is fixed.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

namespace corvanta {

struct FileDialogAnswer {
  QString path;              // empty after Cancel
  int32_t filter_index = 1;  // 1-based index of the filter in use
};

FileDialogAnswer run_file_dialog(QWidget* owner, const QString& title, const QString& folder,
                                 const QStringList& filters, int32_t filter_index, bool save);

}  // namespace corvanta
