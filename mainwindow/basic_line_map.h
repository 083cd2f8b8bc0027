// The map from code addresses to the BASIC source lines of the loaded program, rebuilt after
// every load from the listing beside a program compiled from BASIC. The same pass hands the
// listing's simulation directives to the directive table.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "simulation_directives.h"

namespace corvanta {

struct BasicLineMap {
  // Per code address: include-file index (0 = the main .bas file) and line in that file;
  // 0 where no BASIC line starts.
  std::vector<int32_t> basic_track_file;
  std::vector<int32_t> basic_track_line;
  int32_t mapped_count = 0;
  std::vector<QString> basic_include_files;  // in the order of their markers

  BasicLineMap() { init_basic_tracking(); }
  void init_basic_tracking();
  int32_t line_at(uint16_t address) const { return basic_track_line[address]; }
};

// Rebuilds map and directives for the program file at program_path (an .obj or .hex file
// with its .bas, .asm and .lst companions). Returns whether the map belongs to the BASIC
// source open in the BASIC window (auto_start_bas_file), that is basic_map_ready.
bool loadbasicstepbystep(const QString& program_path, const QString& auto_start_bas_file, BasicLineMap& map,
                         SimDirectives& directives);

}  // namespace corvanta
