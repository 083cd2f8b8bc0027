#include "compile_driver.h"

#include <exception>

#include "code_end_check.h"
#include "compile_passes.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/compile_reports.h"
#include "compiler_core/ram_map.h"
#include "compiler_core/source_lines.h"
#include "foundation/decimal_text.h"
#include "foundation/input_file.h"
#include "foundation/output_file.h"
#include "foundation/plain_text.h"
#include "foundation/source_file_text.h"
#include "foundation/source_quote.h"
#include "foundation/stopwatch.h"
#include "foundation/text_lines.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// Empty tables and counters at the start of every run; the first run also forgets what the
// previous compile learnt.
void reset_tables(CompileContext& c) {
  c.out.reset();
  c.label_counter = 0;
  c.elements.clear();
  c.element_keys.clear();
  c.current_scope.clear();
  c.line_scope.clear();
  c.sp_line_index = 0;
  c.ram_reserved = 0;
  c.lookup_name.clear();
  c.temporary_texts.clear();
  c.call_result_texts.clear();
  c.lookup_scope.clear();
  c.lookup_address = 0;
  c.lookup_size = 0;
  c.block_kinds.clear();
  c.control = {};
  c.for_index_range = {};
  c.constants.clear();
  c.const_index.clear();
  c.literal_texts.clear();
  c.subroutines.clear();
  c.procedures.clear();
  c.procedure_positions.clear();
  c.functions.clear();
  c.function_positions.clear();
  c.in_subroutine = c.in_procedure = c.in_function = false;
  c.main_ended = false;
  c.reg_r0_offset = 0;
  c.error_line = 0;
  c.error_line_include = 0;
  c.pending_declarations.clear();
  c.deferred_lines.clear();
  c.asm_names.built = false;
  reset_temps(c);
  if (!c.second_run) {
    c.inline_label_keys.clear();
    c.routine_used_flags.fill(false);
    c.subroutine_used.clear();
    c.procedure_used.clear();
    c.function_used.clear();
    c.routine_calls = {};
    c.inline_labels.clear();
    c.strptr_in_use = false;
    c.append_requests.fill(false);
    c.append_entry_labels.fill("");
    c.append_work_offset = 0;
    c.compiling_appended_code = false;
  }
}

// The program is read back by the assembler and the editors to the bounds of a compiled program,
// which cover every program the compiler takes with a line or two of code for each of its lines:
// one that comes to more fails here rather than after a success.
bool within_compiled_program_bounds(CompileContext& c) {
  const size_t bytes = c.out.asm_text.size() + 2;
  if (count_text_lines(c.out.asm_text, compiled_program_line_limit) > compiled_program_line_limit)
    return report_plain_error(
        c, "The compiled program comes to more than " + line_limit_text(compiled_program_line_limit) + ".");
  if (bytes > compiled_program_file_limit)
    return report_plain_error(
        c, "The compiled program comes to more than " + size_limit_text(compiled_program_file_limit) + ".");
  return true;
}

bool write_output_file(CompileContext& c, const std::string& name) {
  const std::string failure = write_file_atomically(c.last_path_2 / (name + ".asm"), c.out.asm_text + "\r\n");
  if (failure.empty()) return true;
  return report_plain_error(c, failure);
}

std::string output_path_text(const CompileContext& c, const std::string& name) {
  return (c.last_path_2 / (name + ".asm")).string();
}

}  // namespace

void update_warnings_button(CompileContext& context) {
  context.host.set_warnings_box_enabled(!context.warnings_text.empty() && context.options.show_warnings == 1);
}

std::string compile_run(CompileContext& c, const std::string& name, const std::string& source) {
  reset_source_lines(c);
  split_source_lines(c, source);
  reset_tables(c);
  c.options = CompilerOptions::read(c.host);
  c.out.tasm_compatible_listing = c.options.tasm_compatible_listing == 1;
  c.line_protection.reset_line_protection();
  if (!c.second_run) {
    c.single_print_decimals = 3;
    c.string_max_length = 16;
    c.romend = 0x3FFF;
    c.ramstart = 0x4000;
    c.ramend = 0xFFFF;
    c.ix_base = c.ramend - 255;
  } else {
    apply_ram_bounds(c);
  }
  init_ram_map(c);
  clear_declared_variables(c);
  reset_variable_table(c);
  c.warnings_text.clear();
  c.last_warning.clear();

  struct Pass {
    bool (*run)(CompileContext&);
    const char* first_progress;
    const char* second_progress;
  };
  static constexpr Pass kPasses[] = {
      {expand_includes, "Compiling in progress...   5%", "Compiling in progress...   55%"},
      {prescan_declarations, "Compiling in progress...   10%", "Compiling in progress...   60%"},
      {declaration_pass, "Compiling in progress...   15%", "Compiling in progress...   65%"},
      {generate_code, "Compiling in progress...   45%", "Compiling in progress...   95%"},
  };
  for (const Pass& pass : kPasses) {
    if (!pass.run(c)) {
      c.error_line = c.current_line > c.source_line_count() ? 1 : c.current_line;
      return {};
    }
    c.host.process_events();
    c.host.compilestatus_msg(c.second_run ? pass.second_progress : pass.first_progress);
  }
  if (!c.second_run) {
    c.second_run = true;
    return {};
  }
  count_instruction_usage(c, c.out.asm_text);
  if (!within_compiled_program_bounds(c) || !check_code_end(c, c.last_path_2 / (name + ".asm")) ||
      !write_output_file(c, name))
    return {};
  return "The compilation process was successful.\r\nTotal " + std::to_string(c.out.asm_line_count()) +
         " lines of assembler source generated.\r\nOutput saved as " + output_path_text(c, name);
}

CompileResult compile_basic(CompileContext& c, const std::filesystem::path& source_folder, const std::string& file_name,
                            const std::string& source) {
  std::string name = file_name;
  if (name.size() >= 4 && to_lower(name.substr(name.size() - 4)) == ".bas") name.resize(name.size() - 4);
  c.last_path_2 = source_folder;
  c.print_debug_comments = c.host.get_setting_num(compiler_settings::print_debug_comments);
  c.diagnostics = c.host.diagnostics();
  Stopwatch stopwatch;
  stopwatch.perf_start();

  // Held to the lines a source file may have: every line costs both runs records of their own,
  // and the editor may hold more than a file would have brought. Said before the compile begins,
  // so that the file's name is shown as it is.
  const bool too_many_lines = count_text_lines(source, source_line_limit) > source_line_limit;
  // The windows hand over UTF-8; a file's bytes handed over are read as the editors read that
  // file. Every later step, the literals' bytes and <name>.asm included, works on this UTF-8
  // text, so the assembler and the editors read <name>.asm one way.
  const std::string text = too_many_lines ? std::string() : text_file_as_utf8(source);
  if (too_many_lines) {
    c.error_line = 0;
    report_plain_error(c, too_many_lines_message(source_folder / file_name, source_line_limit));
  }
  c.compiling_flag = true;
  c.second_run = false;
  c.included_files.clear();
  CompileResult result;
  if (!too_many_lines) result.report = compile_run(c, name, text);
  c.host.compilestatus_msg("Compiling in progress...   50%");
  if (c.second_run) {
    // Every failure of the second run, the write of <name>.asm included, leaves no report.
    result.report = compile_run(c, name, text);
    result.succeeded = !result.report.empty();
  }
  c.host.compilestatus_msg("Compiling in progress...   100%");
  c.compiling_flag = false;
  c.included_files.clear();

  c.compile_time_ms = stopwatch.perf_elapsed_ms();
  if (c.host.get_setting_num(compiler_settings::execution_time_popup) == 1) {
    c.host.show_plain_message("Execution time: " + fixed_decimal(c.compile_time_ms, 3) + " ms");
  }
  if (!result.succeeded) c.warnings_text.clear();
  update_warnings_button(c);

  const int32_t include = include_index_of_line(c, c.error_line);
  if (c.error_line > 0 && include > 0) {
    c.error_line_include = line_in_include(c, c.error_line, include);
    const std::string& path = c.include_paths[include - 1];
    const std::string extension = to_lower(path.size() >= 4 ? path.substr(path.size() - 4) : path);
    c.host.open_included_file(path, c.error_line_include,
                              extension == ".bas" ? IncludedEditor::quick_basic : IncludedEditor::quick_assembler);
  }
  return result;
}

CompileResult compile_basic_guarded(CompileContext& c, const std::filesystem::path& source_folder,
                                    const std::string& file_name, const std::string& source) {
  std::string what;
  try {
    return compile_basic(c, source_folder, file_name, source);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  c.compiling_flag = false;
  c.included_files.clear();
  c.error_line = c.current_line >= 1 && c.current_line <= c.source_line_count() ? c.current_line : 0;
  c.host.show_error_message(c.error_line > 0 ? "Internal error while compiling line " + std::to_string(c.error_line) +
                                                   ": " + what + "\r\n" + quote_source(c.line(c.error_line).xlinijafull)
                                             : "Internal error while compiling: " + what);
  c.warnings_text.clear();
  update_warnings_button(c);
  return {};
}

}  // namespace corvanta
