// The help viewer, window number 67: a contents list beside the styled text of one of the
// three help documents, split by a bar the user drags. Its pop-up menus copy the text as
// plain text, RTF or HTML, print it, change its font size and keep it on top; the list's menu
// shows or hides the subtopic rows. There is one instance (help_viewer()).
#pragma once

#include <QWidget>
#include <cstdint>

#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"
#include "help_document.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QTableWidget;
class QTextEdit;

namespace corvanta {

class SettingsStore;

class HelpViewer : public QWidget, public WheelWindow, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::help_viewer);

  // help_folder: where the help files are looked up (the program folder).
  HelpViewer(SettingsStore& store, const QString& help_folder, QWidget* parent = nullptr);

  // Public operations other windows call.
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override;
  void settheme() override;
  void exporthtml(bool body_only);
  void showhelptopics();
  void showbasiccompilerreferencemanual();
  void showexternalmodulesmanual();
  void focuskeyword(const QString& keyword);

  const HelpDocument& help_document() const { return help_document_; }
  int32_t document_kind = 0;
  int32_t active_pane = 2;  // 1 text pane, 2 contents list

  QTableWidget* Grid1;
  QTextEdit* Text1;
  QLabel* Label1;     // the splitter bar
  QCheckBox* Check1;  // "Always On Top"
  QMenu *menu1, *menu2;
  QAction *menucopy, *menucopyrtf, *menucopyhtml, *menucopyhtmlbodyonly, *menuprint, *menufontincrease,
      *menufontdecrease, *menufontreset, *menualwaysontop;
  QAction *menushowall, *menuhideall;

  // List commands and events.
  void menushowall_Click();
  void menuhideall_Click();
  void Grid1_Click();
  void Grid1_DblClick();
  // Text commands.
  void menucopy_Click();
  void menucopyrtf_Click();
  void menuprint_Click();
  void change_font_size(int32_t step);  // +1, -1; 0 resets to 8

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_menus();
  void show_document(const HelpFileKind& kind);
  void fill_list(bool subtopics_shown);
  void style_text();
  void layout_window();
  void update_tool_tip();
  void Check1_Click();

  SettingsStore& store_;
  QString help_folder_;
  HelpDocument help_document_;
  bool resizing_ = false;
  bool splitter_dragging_ = false;
  int splitter_grab_x_ = 0;
};

// The one help viewer, created on first use; nullptr when closed and create is false.
HelpViewer* help_viewer(bool create = true);

}  // namespace corvanta
