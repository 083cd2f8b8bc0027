/*
 * Turns tables of the compile context into fixed-width text columns and writes them as files under
 * last_path_2. Each table has its own builder, which only reads the context and returns the whole
 * text; write_debug_logs decides by run which of them are written. The first run yields the output
 * lines alone, the second run all three logs.
 */
#include "debug_logs.h"

#include "codegen/asm_output.h"
#include "foundation/output_file.h"

namespace corvanta {

namespace {

// A tab becomes eight spaces wherever it stands, without aligning to a tab stop, so no tab is left
// in a cell to upset the columns.
std::string untabbed(const std::string& line) {
  std::string result;
  for (char ch : line) result += ch == '\t' ? std::string(8, ' ') : std::string(1, ch);
  return result;
}

std::string output_lines_log(const CompileContext& c) {
  std::string log = pad_cell("#", 6) + pad_wide_cell("xlistingline") + "\r\n" + std::string(60, '-') + "\r\n";
  for (int32_t i = 0; i < c.out.asm_line_count(); ++i)
    log += pad_number_cell(i + 1, 6) + pad_wide_cell(untabbed(c.out.asm_lines[i])) + "\r\n";
  return log;
}

std::string source_lines_log(const CompileContext& c) {
  std::string log = pad_cell("xlinelabel2", 16) + pad_cell("xlinelabel1", 11) + pad_cell("xlinelabelscope", 16) +
                    pad_cell("xlinija", 50) + pad_wide_cell("xlinijafull") + "\r\n" + std::string(153, '-') + "\r\n";
  for (const SourceLine& line : c.source_lines)
    log += pad_cell(line.xlinelabel2, 16) + pad_cell(line.xlinelabel1, 11) + pad_cell(line.xlinelabelscope, 16) +
           pad_cell(line.xlinija, 50) + pad_wide_cell(line.xlinijafull) + "\r\n";
  return log;
}

std::string declarations_log(const CompileContext& c) {
  std::string log;
  for (const char* heading : {"declpreparebrj", "declpreparescp", "declprepareime", "declpreparetip", "declprepareuse"})
    log += pad_cell(heading, 14);
  log += pad_cell("xpromused", 9) + "\r\n" + std::string(91, '-') + "\r\n";
  for (size_t i = 0; i < c.pending_declarations.size(); ++i) {
    const PendingDeclaration& d = c.pending_declarations[i];
    // Use counts are found by queue position, as in flush_declarations: with a base of 20, entry 0
    // reads xpromused[20]. A position past the end shows 0.
    const size_t count_index = static_cast<size_t>(c.decl_var_base) + i;
    log += pad_number_cell(d.declpreparebrj, 14) + pad_cell(d.declpreparescp, 14) + pad_cell(d.declprepareime, 14) +
           pad_cell(d.declpreparetip, 14) + pad_number_cell(d.declprepareuse, 14) +
           pad_number_cell(count_index < c.xpromused.size() ? c.xpromused[count_index] : 0, 9) + "\r\n";
  }
  return log;
}

}  // namespace

void write_debug_logs(CompileContext& c) {
  if (c.diagnostics.write_debug_files != 1) return;
  // The logs are a diagnostic aid: a log that cannot be written is left out.
  if (!c.second_run) {
    // The first run's listing has its own file name, so the second run does not overwrite it.
    write_file_atomically(c.last_path_2 / "z80_debug_adr_log_pass1.txt", output_lines_log(c));
    return;
  }
  write_file_atomically(c.last_path_2 / "z80_debug_adr_log.txt", output_lines_log(c));
  write_file_atomically(c.last_path_2 / "z80_debug_lin_log.txt", source_lines_log(c));
  write_file_atomically(c.last_path_2 / "z80_debug_declaration_optim_log.txt", declarations_log(c));
}

}  // namespace corvanta
