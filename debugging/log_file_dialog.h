// The file dialogs of the debugging windows (.log files by default), behind a function that
// tests replace.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace corvanta {

struct LogFileDialog {
  QString title;
  QString folder;
  bool save = false;
  QString filter = QStringLiteral("LOG files (*.log);;All files (*)");
};

// The chosen full path, or "" after Cancel.
using LogFileChooser = std::function<QString(QWidget* owner, const LogFileDialog& dialog)>;

QString choose_log_file(QWidget* owner, const LogFileDialog& dialog);

}  // namespace corvanta
