#include "quick_editor_tabs.h"

#include <algorithm>

namespace corvanta {

int32_t QuickEditorTabs::find_tab(const QString& folder, const QString& name) const {
  for (int32_t i = 1; i <= count(); ++i) {
    const QuickEditorTab& t = tab(i);
    if (t.folder.compare(folder, Qt::CaseInsensitive) == 0 && t.name.compare(name, Qt::CaseInsensitive) == 0) {
      return i;
    }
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
