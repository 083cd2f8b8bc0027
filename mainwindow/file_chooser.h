// The open and save dialogs of the program commands, behind a function so that tests can
// answer them: the same three filters everywhere, an initial folder and filter index.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace corvanta {

struct FileDialogRequest {
  QString title;
  QString folder;            // ends in "/"
  int32_t filter_index = 1;  // 1 OBJ, 2 HEX, 3 all files
  bool save = false;
};

struct FileChoice {
  QString path;  // empty after Cancel
  int32_t filter_index = 1;
};

using FileChooser = std::function<FileChoice(QWidget* owner, const FileDialogRequest&)>;

// The platform's file dialog.
FileChoice choose_program_file(QWidget* owner, const FileDialogRequest& request);

}  // namespace corvanta
