#include "quick_editor_tabs.h"

#include <algorithm>

#include "foundation/file_helpers.h"

namespace corvanta {

int32_t QuickEditorTabs::find_tab(const QString& folder, const QString& name) const {
  const QString path = folder + name;
  // Tracking asks after every instruction: the tab of the path as written costs no file access.
  for (int32_t i = 1; i <= count(); ++i) {
    if (tab(i).path() == path) return i;
  }
  for (int32_t i = 1; i <= count(); ++i) {
    if (!tab(i).untitled() && same_file(tab(i).path(), path)) return i;
  }
  return 0;
}

int32_t QuickEditorTabs::add_untitled() {
  int32_t highest = 0;
  for (const QuickEditorTab& t : tabs_) highest = std::max(highest, t.label);
  QuickEditorTab fresh;
  fresh.label = highest + 1;
  fresh.name = "<untitled" + QString::number(fresh.label) + ">";
  tabs_.push_back(fresh);
  return count();
}

int32_t QuickEditorTabs::remove(int32_t i) {
  tabs_.erase(tabs_.begin() + (i - 1));
  return std::min(i, count());
}

}  // namespace corvanta
