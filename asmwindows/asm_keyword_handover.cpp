/*
 * Copies one shared keyword table into the editors that colour with it, and decides from the state
 * number in AsmWindowContext whether that table must be built first. Table and state both live in
 * the context, so one build also serves an assembler window opened later. The window is looked up
 * in the registry at each handover, so it has to be registered before rebuild_asm_keywords runs,
 * or its editors get no words.
 */
#include "asm_keyword_handover.h"

#include <utility>
#include <vector>

#include "assembler/settings_catalogue.h"
#include "assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/window_manager.h"
#include "settings_catalogue.h"

namespace corvanta {

void asm_keywords_to_editor(const AsmKeywordTable& table, EditorControl& editor) {
  std::vector<std::pair<QString, int32_t>> words;
  words.reserve(table.asm_keywords.size());
  // The words and their classes are parallel lists: entry i of one belongs to entry i of the
  // other.
  for (int32_t i = 0; i < table.asm_keyword_count(); ++i)
    words.emplace_back(QString::fromStdString(table.asm_keywords[i]), table.asm_keyword_classes[i]);
  editor.add_keywords(words);
}

namespace {

AssemblerWindow* registered_assembler_window() {
  return qobject_cast<AssemblerWindow*>(window_registry().window(ToolWindow::assembler));
}

void hand_to_assembler_window(const AsmKeywordTable& table) {
  AssemblerWindow* window = registered_assembler_window();
  if (!window) return;
  asm_keywords_to_editor(table, *window->QuillmoorSci1);
  asm_keywords_to_editor(table, *window->QuillmoorSci2);
}

void build_table(AsmWindowContext& context) {
  const bool unofficial = context.store.get_setting_num(assembler_settings::unofficial_instructions) == 1;
  context.asm_keywords.load_asm_main_keywords(unofficial);
  context.asm_keywords.close_asm_main_keywords(context.log_mode == 1);
  // Set before any handover, so the rebuild branch already counts as built when it unlocks the
  // menus and loads the remembered source.
  context.asm_keyword_state = kKeywordsBuilt;
}

}  // namespace

void rebuild_asm_keywords(AsmWindowContext& context) {
  switch (context.asm_keyword_state) {
    case kKeywordsNotBuilt:
      build_table(context);
      hand_to_assembler_window(context.asm_keywords);
      break;
    case kKeywordsBuilt: hand_to_assembler_window(context.asm_keywords); break;
    case kKeywordsRebuild:
      build_table(context);
      if (AssemblerWindow* window = registered_assembler_window()) {
        hand_to_assembler_window(context.asm_keywords);
        window->enable_assembler_menus();
        if (context.store.get_setting(asm_window_settings::auto_start_asm).toInt() == 1) window->autostartload();
      }
      break;
    default: break;
  }
}

}  // namespace corvanta
