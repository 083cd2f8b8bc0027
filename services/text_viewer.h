// "Viewer": a read-only text for reading, always on top, window number 66. The BASIC window
// shows its compiler warnings here ("Line n: message"); Focus Line leads from such a line to
// line n through the callback that window sets. The text is copied and printed whole.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"

class QAction;
class QMenu;
class QTextEdit;

namespace corvanta {

class SettingsStore;

class TextViewer : public QWidget, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::text_viewer);

  explicit TextViewer(SettingsStore& store, QWidget* parent = nullptr);

  void settheme() override;

  // Shows the text as plain text: warnings quote source, never markup.
  void set_text(const QString& text);
  QString text() const;

  // Set by the BASIC window: centre line n in its editor and take the focus.
  std::function<void(int32_t line)> focus_line;
  // Set by the BASIC window: take the focus (after the pop-up menu was used).
  std::function<void()> activate_compiler;
  // Set by the BASIC window: the viewer was closed.
  std::function<void()> closed;

  void menufocus_Click();
  void menucopy_Click();
  void menuprint_Click();

  QTextEdit* Text1;
  QMenu* menu1;
  QAction *menufocus, *menucopy, *menuprint;
  bool refocus_compiler = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SettingsStore& store_;
};

}  // namespace corvanta
