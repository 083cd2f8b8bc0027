// The simulator's main window: menus, register panel, the NMI, INT and RESET buttons, and
// the run controller that drives the engine. Closing it first stops a run and closes 50 ms
// later.
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "assembler_window_link.h"
#include "main_menus.h"
#include "register_panel.h"
#include "run_controller.h"
#include "run_host.h"
#include "simulator_context.h"

namespace corvanta {

class Form1 : public QMainWindow, public RunHost {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  SimulatorContext& context() { return context_; }
  RunController& run() { return *run_; }
  RegisterPanel& panel() { return *panel_; }
  const MainMenus& menus() const { return menus_; }
  AssemblerWindowLink& assembler_link() { return *assembler_link_; }
  QPushButton* Command1 = nullptr;  // "&NMI"
  QPushButton* Command2 = nullptr;  // "&INT"
  QPushButton* Command3 = nullptr;  // "RESET"

  // The six top-level menus off and on around a long operation; "STEP" and "Next Basic St."
  // are left alone.
  void disable_main_menus();
  void enable_main_menus();
  void switch_to_step_by_step() { run_->switch_to_step_by_step(); }
  // Run To Next BASIC Statement, with its one-time hint.
  void menustep4_Click();
  Q_INVOKABLE void settheme();
  // The wheel hook calls this on the window it hooks; the main window has nothing to scroll.
  Q_INVOKABLE void MouseWheel(int32_t, int32_t, int32_t, int32_t) {}
  // After every program load: the BASIC line map and the directives of the program at
  // program_path, from its companion files.
  void loadbasicstepbystep(const QString& program_path);
  // The tool windows that answer the run's calls (nullptr: none).
  void set_tool_windows(ToolWindows* tools);

  // RunHost
  void ekran() override;
  void controls_changed(const RunControls& controls) override;
  void rate_checked(int32_t rate) override;
  void show_summary(const QString& text) override;
  void show_notice(const QString& text) override;
  std::optional<QString> ask(const QString& question) override;

  int32_t main_window_closing = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void form_load();
  void load_settings();
  void place_window();
  void build_buttons();
  void connect_menus();
  void save_position();

  SimulatorContext context_;
  std::unique_ptr<RunController> run_;
  ToolWindows* tools_ = nullptr;
  RegisterPanel* panel_ = nullptr;
  MainMenus menus_;
  QTimer endtimer_;
  std::unique_ptr<AssemblerWindowLink> assembler_link_;
};

}  // namespace corvanta
