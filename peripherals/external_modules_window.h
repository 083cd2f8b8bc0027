// The External Modules window (window 21): the five module slots, SET and DEL to edit them,
// Close to store and connect them, and Register Module to record a module library under its
// name. Slot edits take effect at once in memory and reach the settings and the objects only
// through Close.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "external_modules.h"
#include "foundation/windows/tool_window_frame.h"

class QLabel;
class QPushButton;

namespace corvanta {

class ExternalModulesWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit ExternalModulesWindow(ExternalModules& modules);

  // The file dialog of Register Module: the chosen path, or "" after Cancel. Tests replace it.
  using FileChooser =
      std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>;
  FileChooser choose_file;

  void set_Click(int slot);
  void del_Click(int slot);
  void Command1_Click();
  void Command2_Click();

  std::array<QLabel*, module_slot_count> Label{};
  std::array<QLabel*, module_slot_count> obj{};
  std::array<QPushButton*, module_slot_count> set{};
  std::array<QPushButton*, module_slot_count> del{};
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void load_window() override { slot_display(); }
  void theme_window() override;

 private:
  void slot_display();

  ExternalModules& modules_;
};

}  // namespace corvanta
