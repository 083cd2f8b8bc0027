// Making sure the editor component works before any window needs it: one editor is created on
// the hidden picture window, given a text and removed again.
#pragma once

#include <QString>
#include <QWidget>

namespace corvanta {

struct EditorControlError {
  int number = 0;
  QString description;
};

// Empty description when the editor works.
EditorControlError try_editor_control(QWidget* host);

// The message shown when the editor component does not work.
QString editor_control_error_text(const EditorControlError& error);

}  // namespace corvanta
