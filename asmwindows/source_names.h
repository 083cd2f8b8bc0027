// The file names the assembler window derives from its source file name, and the checks of
// the names and values the user types for the assembler's outputs.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace corvanta {

// The name without a final ".asm" (any case): prog.ASM -> prog, prog.z80 -> prog.z80.
QString source_base_name(const QString& file_name);
// The name a source is saved under: always ending in ".asm" in lower case.
QString asm_save_name(const QString& file_name);
// Listings, object and HEX files are not sources (any case).
bool refused_source_extension(const QString& path);

// The outputs of an assembly of base that exist after a run: listing, object, the HEX file
// when generated, the object copy when on and its extension is not refused (output_guard.h).
QStringList assembler_output_names(const QString& base, bool generate_hex, bool obj_copy_on,
                                   const QString& obj_copy_ext);

// The typed extension lower-cased without one leading "."; accepted with 3 or 4 letters or
// digits.
QString obj_copy_extension_text(const QString& answer);
bool valid_obj_copy_extension(const QString& extension);
// The typed fill value in capitals, a single character with "0" in front; its value 0..255
// or nothing.
QString fill_value_text(const QString& answer);
std::optional<int32_t> parse_fill_value(const QString& text);
// The typed address padded to four digits with "0" and in capitals; nothing when not hex.
std::optional<int32_t> parse_start_address(const QString& answer);

}  // namespace corvanta
