// A main window over a program of one looping jump, loaded with its listing, for the tests that
// open every tool window: the Breakpoints Manager opens only over a loaded program, quietly when
// its listing is there.
#pragma once

#include <memory>

#include "foundation/windows/window_manager.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "program_folder.h"

namespace corvanta {

class LoopProgramWindow : public MainWindowFixture, public ProgramFolder {
 protected:
  LoopProgramWindow() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

  void open_main_window() {
    reset_settings();
    const QString program = write(QStringLiteral("loop.obj"), QByteArray("\x18\xFE", 2));
    write(QStringLiteral("loop.lst"), "0001   0000 18 FE   start:  JR start\r\n");
    main_window_ = std::make_unique<MainWindow>();
    window_registry().main_window = main_window_.get();
    main_window_->set_file_chooser([program](QWidget*, const FileDialogRequest&) { return FileChoice{program, 1}; });
    expect_dialogs({"ok"});
    main_window_->menus().menuload->trigger();
  }
  void close_main_window() {
    window_registry().main_window = nullptr;
    main_window_.reset();
  }

  std::unique_ptr<MainWindow> main_window_;
};

}  // namespace corvanta
