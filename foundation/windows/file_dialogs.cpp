#include "file_dialogs.h"

#include <QFileDialog>
#include <QScreen>

namespace corvanta {

namespace {

// Opens or saves one file at the readable size: the chosen path, or "" when cancelled.
QString run_for_path(QFileDialog& dialog, bool save) {
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  give_readable_size(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void give_readable_size(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  const QFontMetrics metrics = dialog.fontMetrics();
  QSize size(metrics.averageCharWidth() * 120, metrics.height() * 30);
  if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size);
}

QString ask_open_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter) {
  QFileDialog dialog(owner, title, folder, filter);
  return run_for_path(dialog, false);
}

QString ask_save_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter,
                      OverwriteQuestion question) {
  QFileDialog dialog(owner, title, folder, filter);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, question == OverwriteQuestion::by_command);
  return run_for_path(dialog, true);
}

FileDialogAnswer run_file_dialog(QWidget* owner, const QString& title, const QString& folder,
                                 const QStringList& filters, int32_t filter_index, bool save) {
  QFileDialog dialog(owner, title, folder);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(filter_index - 1, filters.front()));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QString path = run_for_path(dialog, save);
  if (path.isEmpty()) return {};
  return {path, static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace corvanta
