// Rebuilds the BASIC line map after every load from the listing beside a program compiled from
// BASIC. The same pass hands the listing's simulation directives to the directive table.
#pragma once

#include <QString>

#include "run/basic_line_map.h"
#include "run/simulation_directives.h"

namespace corvanta {

// Rebuilds map and directives for the program file at program_path (an .obj or .hex file
// with its .bas, .asm and .lst companions, found as program_companions.h finds them). Returns
// whether the map belongs to the BASIC source open in the BASIC window (auto_start_bas_file),
// that is basic_map_ready. A missing companion leaves the map empty without a word; a listing
// that is there but cannot be read leaves it empty too, and its reason in listing_refusal.
bool loadbasicstepbystep(const QString& program_path, const QString& auto_start_bas_file, BasicLineMap& map,
                         SimDirectives& directives, QString* listing_refusal = nullptr);

}  // namespace corvanta
