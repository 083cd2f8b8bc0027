// Corvanta: an integrated development environment for the Z80.
#include <QApplication>
#include <csignal>

#include "foundation/windows/application_style.h"
#include "foundation/windows/ctrl_tab_focus.h"
#include "foundation/windows/modal_above.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/termination.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "foundation/windows/work_under_way.h"
#include "mainwindow/main_window.h"
#include "services/color_theme.h"

int main(int argc, char* argv[]) {
  // A write to a pipe or socket whose reader has gone, or one past the file size limit the
  // session set (ulimit -f), fails with its error, which the writer reports (a logged run says
  // why its log stopped); by default either would end the program at once, and every unsaved
  // source with it. The programs it starts get the defaults back.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  corvanta::catch_termination();
  corvanta::CountingApplication app(argc, argv);
  corvanta::carry_out_termination();
  corvanta::use_application_style();
  corvanta::use_readable_application_palette();
  corvanta::keep_windows_on_screen();
  corvanta::keep_modal_dialogs_above();
  corvanta::let_ctrl_tab_move_the_focus();
  corvanta::Startup startup;
  switch (startup.start_program(corvanta::StartupOptions::for_this_program())) {
    case corvanta::Startup::Outcome::already_running:
    case corvanta::Startup::Outcome::terminated: return 0;
    case corvanta::Startup::Outcome::editor_missing:
    case corvanta::Startup::Outcome::lock_refused: return 1;
    case corvanta::Startup::Outcome::run: break;
  }
  corvanta::load_color_theme();
  corvanta::MainWindow main_window;
  corvanta::window_registry().main_window = &main_window;
  corvanta::close_on_terminate(main_window);
  main_window.peripheral_windows().serve_outside_programs();
  if (QCoreApplication::arguments().contains(QStringLiteral("--maker-panel"))) main_window.cmd_quillmoor_panel->show();
  {
    // An exit asked for meanwhile waits for it, as it waits for any command under way.
    const corvanta::WorkUnderWay auto_start;
    main_window.run_autostart();
  }
  startup.started();
  // A request to end, or the close button, may have closed the main window already.
  const int exit_code = main_window.isVisible() ? app.exec() : 0;
  startup.windows_closed();
  return exit_code;
}
