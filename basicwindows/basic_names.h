// The names and report texts of the BASIC Compiler window: the outputs a source name gives and
// the texts that close a compile, an assembly and a load.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

// The name without a final ".bas" (any case): Prog.BAS -> Prog, prog.txt -> prog.txt.
QString basic_base_name(const QString& file_name);
// The name a source is saved under: always ending in ".bas" in lower case.
QString basic_save_name(const QString& file_name);

// Which further outputs the assembler writes beside the listing and the object file.
struct AssemblerOutputs {
  bool generate_hex = true;
  bool obj_copy_on = false;
  QString obj_copy_ext = "bin";
  QString obj_copy_note = {};  // why the assembler wrote no copy; empty when it wrote one
};

// The compile result followed by the lines naming the assembler's outputs in folder (ends in
// "/"), without a final line break.
QString assembled_report(const QString& compile_result, const QString& folder, const QString& base,
                         const AssemblerOutputs& outputs);
// "Total 2300 (2.24K) bytes loaded.": the kilobytes cut to four characters, no leading zero.
QString loaded_size_text(int32_t program_size);

}  // namespace corvanta
