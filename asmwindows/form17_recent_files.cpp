// The recent-files entries at the end of the assembler window's File menu.
#include <QAction>

#include "form17.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "recent_files_menu.h"

namespace corvanta {

namespace {

// The path counts as present when safe_dir gives a non-empty answer for it. The same test is
// handed to recent_files.load.
bool file_exists(const QString& path) { return !safe_dir(path).isEmpty(); }

}  // namespace

void Form17::apply_show_recent() {
  show_recent = context_.store.get_setting_num("Show Recent Files - Assembler", 1);
  // A stored value other than 0 or 1 leaves the check mark as it was, yet build_recent_menu still
  // treats it as on.
  if (show_recent == 1 || show_recent == 0) menushowrecent->setChecked(show_recent == 1);
  recent_files.load(context_.store, file_exists);
  build_recent_menu();
}

void Form17::build_recent_menu() {
  fill_recent_menu({menurecentseparator, menurecent, menurecentclear}, recent_files, context_.store, show_recent != 0);
}

void Form17::menurecent_Click(int n) {
  const QString path = recent_files.entry(n);
  if (file_exists(path)) {
    if (!menunew_Click()) return;
    // autostartload takes no path, so the path is passed through this setting, which must be saved
    // first.
    context_.store.save_setting("Auto Start Asm File", path);
    autostartload();
    return;
  }
  my_msgbox("The file with the path:\r\n" + path + "\r\ncould not be found...", 64, "", context_.dialogs);
  recent_files.load(context_.store, file_exists);
  build_recent_menu();
}

}  // namespace corvanta
