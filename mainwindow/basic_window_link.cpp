#include "basic_window_link.h"

#include "assembler_window_link.h"
#include "editor_control.h"
#include "form1.h"
#include "form17.h"
#include "settings_store.h"

namespace corvanta {

BasicWindowLink::BasicWindowLink(Form1& main_window, AssemblerWindowLink& assembler_link)
    : MainWindowSimulator(main_window, assembler_link.folders()),
      assembler_link_(assembler_link),
      context_(std::make_unique<BasicWindowContext>(SettingsStore::instance(), folders_)) {
  context_->simulator = this;
  context_->hand_over_compiled_asm = [this](const QString& asm_path, bool select) {
    hand_over_compiled_asm(asm_path, select);
  };
  context_->open_assembler_editor = [this](const QString& asm_path) { open_assembler_editor(asm_path); };
  context_->show_report = [&main_window](const QString& caption, const QString& text) {
    main_window.debug_link().show_report(caption, text);
  };
}

BasicWindowLink::~BasicWindowLink() { delete window_; }

void BasicWindowLink::open_basic_window() {
  if (!window_) {
    window_ = new Form16(*context_);
    window_->Form_Load();
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void BasicWindowLink::open_window(int16_t window) {
  if (window == 16) open_basic_window();
}

void BasicWindowLink::open_assembler_editor(const QString& asm_path) {
  if (!asm_path.isEmpty()) context_->store.save_setting("Auto Start Asm File", asm_path);
  Form17* assembler = assembler_link_.assembler_window();
  // A window opened here reads "Auto Start Asm File" by its own auto-start switch.
  assembler_link_.open_assembler_window();
  if (assembler && !asm_path.isEmpty() && !assembler->QuillmoorSci1->modified()) assembler->autostartload();
}

void BasicWindowLink::hand_over_compiled_asm(const QString& asm_path, bool select) {
  SettingsStore& store = context_->store;
  const bool shown = store.get_setting("Auto Start Asm File", "").compare(asm_path, Qt::CaseInsensitive) == 0;
  if (select) store.save_setting("Auto Start Asm File", asm_path);
  Form17* assembler = assembler_link_.assembler_window();
  if (!assembler || !(select || shown) || assembler->QuillmoorSci1->modified()) return;
  assembler->autostartload();
}

}  // namespace corvanta
