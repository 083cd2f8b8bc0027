// The tabs of the quick editors (BASIC and assembler): up to 20 files, each with the editor state it had
// when it was left. Opening a file reuses its tab when it is open already (the path names the
// tab's file: same_file), takes over an empty untitled tab, and otherwise needs a new tab:
// with 20 open the open is refused, so no tab's text is ever overwritten.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/editor/text_file_format.h"

namespace corvanta {

struct QuickEditorTab {
  QString name;    // "<untitled3>" for a new tab
  QString folder;  // ends in "/"; "" for an untitled tab
  int32_t label = 0;
  QString text;
  int32_t selection_anchor = 0;
  int32_t selection_caret = 0;
  int32_t top_line = 0;
  QString marks;
  TextFileFormat format;  // how the tab's file is saved
  bool modified = false;

  bool untitled() const { return folder.isEmpty(); }
  QString path() const { return folder + name; }
};

class QuickEditorTabs {
 public:
  static constexpr int32_t kMaxTabs = 20;

  int32_t count() const { return static_cast<int32_t>(tabs_.size()); }
  // Tabs count from 1; 0 = none.
  QuickEditorTab& tab(int32_t i) { return tabs_[i - 1]; }
  const QuickEditorTab& tab(int32_t i) const { return tabs_[i - 1]; }
  bool full() const { return count() >= kMaxTabs; }

  // The tab holding folder + name, 0 when none.
  int32_t find_tab(const QString& folder, const QString& name) const;
  // Appends an untitled tab whose label is one above the highest in use; its number.
  int32_t add_untitled();
  // Removes tab i; the number of the tab that takes its place (the last one when i was the
  // last), 0 when none is left.
  int32_t remove(int32_t i);
  void clear() { tabs_.clear(); }

 private:
  std::vector<QuickEditorTab> tabs_;
};

// A tab's caption: the name when it fits `width` less 6, else an ellipsis, a blank and the longest
// end of the name that fits, so that long names lose their beginning, not their extension; the
// ellipsis, the blank and the last character when no end fits, the two alone for a name of one
// character. Cut at whole characters. `text_width` measures a text in the window's font.
QString fit_tab_caption(const QString& name, int width, const std::function<int(const QString&)>& text_width);

}  // namespace corvanta
