/*
 * Looks up, adds and removes tabs in one vector and cuts captions to the tab's width. Tab numbers
 * are positions in that vector, so a removal shifts the numbers of the tabs after it.
 */
#include "quick_editor_tabs.h"

#include <algorithm>

#include "foundation/character_cut.h"
#include "foundation/file_helpers.h"
#include "foundation/fitting_tail.h"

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
  // With labels 1 and 3 in use the new tab is "<untitled4>"; the gap at 2 is not filled.
  fresh.label = highest + 1;
  fresh.name = "<untitled" + QString::number(fresh.label) + ">";
  tabs_.push_back(fresh);
  return count();
}

// i must be a number from 1 to count(). Of three tabs, removing 2 gives 2, removing 3 gives 2, and
// removing a lone tab gives 0.
int32_t QuickEditorTabs::remove(int32_t i) {
  tabs_.erase(tabs_.begin() + (i - 1));
  return std::min(i, count());
}

QString fit_tab_caption(const QString& name, int width, const std::function<int(const QString&)>& text_width) {
  const int space = width - 6;
  if (text_width(name) <= space) return name;
  const QString lead = QStringLiteral("\u2026 ");
  if (character_count(name) < 2) return lead;
  return lead + fitting_tail(name, lead, space, text_width);
}

}  // namespace corvanta
