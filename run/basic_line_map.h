// The map from code addresses to the BASIC source lines of the loaded program, which the loader
// rebuilds after every load from the listing beside a program compiled from BASIC, and the
// look-ups that turn a source line into the address a run stops at.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace corvanta {

struct BasicLineMap {
  // Per code address: include-file index (0 = the main .bas file) and line in that file;
  // line 0 where no BASIC line starts.
  std::vector<int32_t> basic_track_file;
  std::vector<int32_t> basic_track_line;
  int32_t mapped_count = 0;
  std::vector<QString> basic_include_files;  // in the order of their markers
  QString basic_source;                      // the .bas file the listing was compiled from

  BasicLineMap() { init_basic_tracking(); }
  void init_basic_tracking();
  int32_t line_at(uint16_t address) const { return basic_track_line[address]; }
  int32_t file_at(uint16_t address) const { return basic_track_file[address]; }

  // The lowest address of the nearest line at or after line, in the file of that index, that
  // has code; -1 when none has. The nearest line, not the lowest address: code placed below
  // the line's own (a routine compiled out of order) must not catch its breakpoint.
  int32_t find_address_of_basic_file_line(int32_t file, int32_t line) const;
  int32_t find_address_of_basic_line(int32_t line) const { return find_address_of_basic_file_line(0, line); }
};

}  // namespace corvanta
