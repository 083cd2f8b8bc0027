#include "assembler.h"

#include <exception>
#include <utility>
#include <vector>

#include "expression_evaluator.h"
#include "foundation/input_file.h"
#include "foundation/output_file.h"
#include "foundation/quoted_lines.h"
#include "line_text.h"
#include "listing_writer.h"
#include "output_guard.h"
#include "pass1.h"
#include "pass2.h"
#include "preprocessor.h"
#include "settings_catalogue.h"
#include "source_reader.h"

namespace corvanta {
namespace {

constexpr int32_t kPhasePauseMs = 200;

// The files a run reads or writes besides the copy: the copy must replace none of them.
// (Those not written, such as a HEX file switched off, are no matter: the copy may take them.)
std::vector<std::filesystem::path> files_of_the_run(const Assembler& a, const std::filesystem::path& source) {
  std::vector<std::filesystem::path> files{source};
  const auto& includes = a.asm_line_table.asm_include_files;
  files.insert(files.end(), includes.begin() + 1, includes.end());
  for (const char* extension : {".lst", ".obj"}) {
    std::filesystem::path output = a.base_path;
    output += extension;
    files.push_back(output);
  }
  if (a.options.generate_hex) {
    std::filesystem::path hex = a.base_path;
    files.push_back(hex += ".hex");
  }
  return files;
}

// The object file, then the HEX file and the copy when they are asked for; none after one that
// fails, so no output stands beside one that is missing. False when one failed.
bool write_program_files(Assembler& a, const std::filesystem::path& source) {
  build_code_image(a);
  a.obj_start_note = code_below_start_note(a.asm_code_image, a.options.obj_start_address);
  const std::string object = object_file_bytes(a.asm_code_image, a.options.obj_start_address);
  if (!a.write_output("obj", object)) return false;
  if (a.options.generate_hex && !a.write_output("hex", intel_hex_text(a.asm_code_image, a.options.obj_start_address))) {
    return false;
  }
  if (!a.options.obj_copy_on) return true;
  std::filesystem::path copy = a.base_path;
  copy += "." + a.options.obj_copy_ext;
  // Not an error: the program and every other output are whole, only the copy is left out.
  a.obj_copy_note = no_obj_copy_reason(a.options.obj_copy_ext, source, copy, files_of_the_run(a, source));
  return !a.obj_copy_note.empty() || a.write_output(a.options.obj_copy_ext, object);
}

}  // namespace

AssemblerOptions AssemblerOptions::read(AssemblerHost& host) {
  namespace settings = assembler_settings;
  AssemblerOptions o;
  o.obj_fill_value = host.get_setting_num(settings::obj_fill_value);
  o.obj_start_address = host.get_setting_num(settings::obj_start_address);
  o.generate_hex = host.get_setting(settings::generate_hex) == "ON";
  o.obj_copy_on = host.get_setting_num(settings::obj_copy) == 1;
  o.obj_copy_ext = copy_extension_from_setting(host.get_setting(settings::obj_copy_extension));
  o.code_tracking_on = host.get_setting_num(settings::code_tracking) == 1;
  o.no_operator_precedence = host.get_setting_num(settings::no_operator_precedence) == 1;
  o.unofficial_instructions = host.get_setting_num(settings::unofficial_instructions) == 1;
  o.last_path_2 = host.get_setting(settings::last_path_2);
  o.asm_include_limit = host.get_setting_num(settings::include_nesting_limit);
  return o;
}

int32_t Assembler::evaluate_expression(const std::string& text, bool silent) {
  const ExpressionContext context{asm_symbol_table, asm_pc, options.no_operator_precedence};
  const int32_t value = corvanta::evaluate_expression(text, context);
  if (value == kUndefinedValue && !silent && !asm_expr_log_shown) {
    asm_expr_log_shown = true;
    std::string log;
    corvanta::evaluate_expression(text, context, &log);
    // Quoted as it is written: the text may be a line of megabytes.
    QuotedLines message;
    message.append("Error evaluating expression: ");
    message.append(text);
    message.append("\r\nExpression evaluation log:\r\n");
    message.append(log);
    host.show_error_message(message.take());
  }
  return value;
}

void Assembler::set_line_error(int32_t index, std::string text, int32_t kind) {
  AsmLine& line = asm_line_table[index];
  // The size error is why no object file is written: pass 2 does not replace it, and counts
  // nothing the listing would not show.
  if (line.error_kind == kSizeError) return;
  line.error = std::move(text);
  line.error_kind = kind;
  ++asm_error_count;
}

void Assembler::add_output_error(const std::string& text) {
  AsmErrorEntry entry;
  entry.text = text;
  asm_error_list.entries.push_back(std::move(entry));
  ++asm_error_count;
}

bool Assembler::write_output(const std::string& extension, std::string_view content) {
  std::filesystem::path path = base_path;
  path += "." + extension;
  const std::string error = write_file_atomically(path, content);
  if (!error.empty()) add_output_error(error);
  return error.empty();
}

bool Assembler::listing_within_bounds(std::string_view listing) {
  // A listing that its readers would refuse is not written, and none of an earlier run stays
  // beside this run's outputs.
  std::string refusal;
  if (static_cast<size_t>(asm_listing_line) > listing_line_limit)
    refusal = "The listing comes to more than " + line_limit_text(listing_line_limit) + ".";
  else if (listing.size() > listing_file_limit)
    refusal = "The listing comes to more than " + size_limit_text(listing_file_limit) + ".";
  if (refusal.empty()) return true;
  std::filesystem::path path = base_path;
  std::error_code ignored;
  std::filesystem::remove(path += ".lst", ignored);
  add_output_error(refusal);
  return false;
}

void Assembler::show_phase(const std::string& phase) {
  if (quiet) return;
  host.show_status(phase, "");
  host.process_events();
  host.pause_ms(kPhasePauseMs);
}

void Assembler::show_line_status(const std::string& phase, int32_t index) {
  host.show_status(phase, "Line " + std::to_string(index));
  host.process_events();
  next_line_status_ = std::chrono::steady_clock::now() + kLineStatusInterval;
}

void Assembler::assemble_file(const std::string& name, int32_t& mode) {
  quiet = mode == kQuietMode;
  current_line = 0;
  asm_expr_log_shown = false;
  obj_copy_note.clear();
  obj_start_note.clear();
  code_tracking_map.clear_code_tracking();
  host.process_events();
  show_phase("Loading source file.");

  options = AssemblerOptions::read(host);
  const std::filesystem::path source = options.last_path_2 / name;
  base_path = options.last_path_2 / (ends_with_no_case(name, ".asm") ? name.substr(0, name.size() - 4) : name);
  asm_code_image = CodeImage{std::vector<uint8_t>(0x10000, static_cast<uint8_t>(options.obj_fill_value)),
                             std::vector<bool>(0x10000, false), -1, -1};
  asm_error_count = 0;
  asm_symbol_table.clear();
  asm_line_table = AsmLineTable{};
  asm_error_list.clear();
  asm_listing_line = asm_pc = asm_size_state = 0;
  line_protection.reset_line_protection();

  {
    // The file's lines are let go once the table holds them: a line may be megabytes long.
    std::string refusal;
    auto lines = read_source_lines(source, &refusal);
    if (!lines || lines->empty()) {
      add_output_error(lines             ? "The source file \"" + source.string() + "\" is empty."
                       : refusal.empty() ? "The source file \"" + source.string() + "\" cannot be read."
                                         : refusal);
      mode = asm_error_count;
      return;
    }
    append_file_lines(asm_line_table, std::move(*lines), 0, 0);
  }

  show_phase("Running ASM preprocessor.");
  run_asm_preprocessor(asm_line_table, source, options.asm_include_limit);
  host.process_events();

  run_pass1(*this);
  host.process_events();
  run_pass2(*this);
  host.process_events();

  show_phase("Writing LST file.");
  const bool track = !quiet && options.code_tracking_on && asm_error_count == 0;
  if (track) code_tracking_map.init_code_tracking();
  std::string listing = build_listing(*this, track);
  const size_t listing_body = listing.size();
  listing += listing_last_line(asm_error_count);
  if (!listing_within_bounds(listing) || !write_output("lst", listing) || asm_size_state == 3) {
    mode = asm_error_count;
    return;
  }

  host.process_events();
  show_phase("Writing OBJ file.");
  if (!write_program_files(*this, source)) {
    // The listing went out before the file that failed: written again, it counts the failure.
    listing.resize(listing_body);
    listing += listing_last_line(asm_error_count);
    write_output("lst", listing);
  }
  mode = asm_error_count;
}

AssemblyResult Assembler::assemble_file_guarded(const std::string& name, AssemblyMode mode) {
  std::string what;
  try {
    int32_t mode_and_errors = mode == AssemblyMode::quiet ? kQuietMode : 0;
    assemble_file(name, mode_and_errors);
    return {mode_and_errors};
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  AsmErrorEntry entry;
  entry.text = "Internal error while assembling: " + what;
  if (current_line > 0 && current_line <= asm_line_table.count()) {
    const AsmLine& line = asm_line_table[current_line];
    entry.line = line.line_no;
    if (line.file > 0) entry.file = asm_line_table.asm_include_files[line.file].string();
    entry.text = "Internal error while assembling line " + std::to_string(line.line_no) + ": " + what + "\r\n" +
                 quote_source(line.text);
  }
  asm_error_list.entries.insert(asm_error_list.entries.begin(), std::move(entry));
  return {++asm_error_count};
}

}  // namespace corvanta
