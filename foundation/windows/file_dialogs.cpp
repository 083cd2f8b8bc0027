#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>

#include "foundation/path_without_case.h"
#include "show_modal.h"

namespace corvanta {

namespace {

// Qt's dialog takes a name it cannot look through as a missing file, and a typed link loop left
// it open without a word. Such a name is chosen, so that the command's reader says what it is.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (fileMode() == ExistingFile && files.size() == 1 && !QFileInfo::exists(files.front()) &&
        anything_at(files.front().toStdString())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }
};

// Opens or saves one file at the readable size: the chosen path, or "" when cancelled, as at
// once while the program is ending.
QString run_for_path(QFileDialog& dialog, bool save) {
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  give_readable_size(dialog);
  if (show_modal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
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
  FileDialog dialog(owner, title, folder, filter);
  return run_for_path(dialog, false);
}

QString ask_save_file(QWidget* owner, const QString& title, const QString& folder, const QString& filter,
                      OverwriteQuestion question) {
  FileDialog dialog(owner, title, folder, filter);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, question == OverwriteQuestion::by_command);
  return run_for_path(dialog, true);
}

FileDialogAnswer run_file_dialog(QWidget* owner, const QString& title, const QString& folder,
                                 const QStringList& filters, int32_t filter_index, bool save) {
  FileDialog dialog(owner, title, folder);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(filter_index - 1, filters.front()));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QString path = run_for_path(dialog, save);
  if (path.isEmpty()) return {};
  return {path, static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace corvanta
