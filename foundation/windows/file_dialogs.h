// The file dialogs of every window, opened at a size where the names, sizes and dates of the
// detail view read whole (Qt's own first size cuts every column).
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace corvanta {

// Gives the dialog its readable size, within the screen it opens on.
void give_readable_size(QFileDialog& dialog);

// The chosen path, or an empty text when cancelled; filter as for QFileDialog ("" for all).
QString ask_open_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter = {});
QString ask_save_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter = {});

}  // namespace corvanta
