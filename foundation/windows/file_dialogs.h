// The file dialogs of every window, opened at a size where the names, sizes and dates of the
// detail view read whole (Qt's own first size cuts every column).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QFileDialog;
class QWidget;

namespace corvanta {

// Gives the dialog its readable size, within the screen it opens on.
void give_readable_size(QFileDialog& dialog);

// Who asks before an existing file is replaced: the save dialog, or the command itself once the
// name is final (its extension added), so that each save asks once.
enum class OverwriteQuestion { by_dialog, by_command };

// The chosen path, or an empty text when cancelled; filter as for QFileDialog ("" for all). A
// link loop typed as the name of a file to open is chosen too: the reader then says what it is.
QString ask_open_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter = {});
QString ask_save_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter,
                      OverwriteQuestion question);

// The open and save dialog of the program file commands: name filters, the one selected at
// first, an initial folder. Save dialogs leave the overwrite question to the caller, which asks
// it once the extension is fixed.
struct FileDialogAnswer {
  QString path;              // empty after Cancel
  int32_t filter_index = 1;  // 1-based index of the filter in use
};

FileDialogAnswer run_file_dialog(QWidget* owner, const QString& title, const QString& folder,
                                 const QStringList& filters, int32_t filter_index, bool save);

}  // namespace corvanta
