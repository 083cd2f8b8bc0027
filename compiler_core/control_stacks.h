// The open If, Select Case and loop structures with the labels their closing statements still
// have to place, kept beside the block stack (which only knows the kinds), and the index of the
// line labels that Goto and Gosub jump to. All of it is emptied at the start of every run.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvanta {

struct IfEntry {
  std::string false_label;  // the Else part, or the end when there is none
  std::string end_label;    // after the Else part; "" until Else
  bool has_else = false;
};

struct SelectEntry {
  std::string selector;
  int32_t case_count = 0;     // Case lists compiled so far; each left an If entry open
  bool leading_else = false;  // Case Else came first: it always runs and leaves no label
};

// One open While, For or CFor loop.
struct LoopEntry {
  std::string start_label;  // the test at the top
  std::string end_label;    // after the loop
};

struct ForEntry {
  std::string exit_label;
  std::string variable;
  std::string step;  // as written, "1" without Step
};

struct CForEntry {
  std::string exit_label;
  std::string variable;
  std::string loop_expressions;  // compiled at CNext
};

// First line (1-based) carrying a user label, by label and by scope + "\n" + label, so that
// the jumps keep the first-match order of a scan of the line table without scanning it.
struct LineLabelIndex {
  std::unordered_map<std::string, int32_t> any_scope;
  std::unordered_map<std::string, int32_t> in_scope;
  int32_t indexed_lines = -1;  // the line count it was built for; -1 when not built
};

struct ControlStacks {
  std::vector<IfEntry> ifs;
  std::vector<SelectEntry> selects;
  std::vector<LoopEntry> loops;
  std::vector<ForEntry> fors;
  std::vector<CForEntry> cfors;
  LineLabelIndex labels;
};

}  // namespace corvanta
