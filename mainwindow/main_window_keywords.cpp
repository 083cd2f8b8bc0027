// The start-up timer's one tick: the BASIC keyword table (and with it the assembler's) is built
// once the main window is up, and handed to the BASIC Compiler window when that is open.
#include <QCoreApplication>
#include <optional>

#include "asmwindows/asm_keyword_handover.h"
#include "assembler_window_link.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/settings_catalogue.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "main_window.h"

namespace corvanta {

namespace {

// Collects the words and gives them to the editor at once, so its text is recoloured once.
class EditorKeywords : public KeywordSink {
 public:
  explicit EditorKeywords(EditorControl& editor) : editor_(editor) {}
  void add_keyword(const std::string& word, int32_t keyword_class) override {
    words_.emplace_back(QString::fromStdString(word), keyword_class);
  }
  void keywords_done() override {
    editor_.add_keywords(words_);
    words_.clear();
  }

 private:
  EditorControl& editor_;
  std::vector<std::pair<QString, int32_t>> words_;
};

class MainKeywordRebuildHost : public KeywordRebuildHost {
 public:
  MainKeywordRebuildHost(BasicWindowLink& basic, AssemblerWindowLink& assembler)
      : basic_(basic), assembler_(assembler) {}

  KeywordSink* basic_window_editor() override {
    BasicCompilerWindow* window = basic_.basic_window();
    if (!window) return nullptr;
    editor_.emplace(*window->QuillmoorSci1);
    return &*editor_;
  }
  // An assembler window that exists at the tick loads its auto-start file in its own load,
  // which has run already or ends after the tick: the tick builds the words and hands them
  // over without loading the file a second time.
  void rebuild_asm_keywords(int32_t asm_keyword_state) override {
    AsmWindowContext& context = assembler_.assembler_context();
    context.asm_keyword_state = assembler_.assembler_window() ? kKeywordsNotBuilt : asm_keyword_state;
    corvanta::rebuild_asm_keywords(context);
  }
  void enable_compiler_menus() override {
    if (BasicCompilerWindow* window = basic_.basic_window()) window->enable_compiler_menus();
  }
  bool auto_start_bas() override {
    return basic_.basic_context().store.get_setting(basic_window_settings::auto_start_bas).toInt() == 1;
  }
  void autostartload() override {
    if (BasicCompilerWindow* window = basic_.basic_window()) window->autostartload();
  }
  void process_events() override { QCoreApplication::processEvents(); }
  int32_t log_mode() override { return assembler_.assembler_context().log_mode; }

 private:
  BasicWindowLink& basic_;
  AssemblerWindowLink& assembler_;
  std::optional<EditorKeywords> editor_;
};

}  // namespace

void MainWindow::asyncloadtimer_Timer() {
  // Nothing of the start's comes up in the exit: no file loaded into a closing editor, no
  // setting written apart from the exit's own.
  if (main_window_closing == 1) return;
  asyncloadtimer_.stop();
  BasicWindowContext& basic = basic_link_->basic_context();
  basic.keyword_load_busy = 1;
  BasicKeywordTable& table = basic.basic_keywords;
  if (table.basic_keyword_state != kBasicKeywordsBuilt) {
    table.basic_keyword_state = kBasicKeywordsRebuild;
    MainKeywordRebuildHost host(*basic_link_, *assembler_link_);
    table.rebuild_basic_keywords(host);
  }
  basic.keyword_load_busy = 0;
}

}  // namespace corvanta
