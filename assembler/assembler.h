// The assembler's module state and one complete run over a source file. The state lives from
// one run to the next, so the windows can read the last run's tables, and is reset at the
// start of every run.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "assembler_host.h"
#include "code_image.h"
#include "code_tracking.h"
#include "error_list.h"
#include "line_protection.h"
#include "line_table.h"
#include "symbol_table.h"

namespace corvanta {

constexpr int32_t kQuietMode = 1000;
constexpr std::chrono::milliseconds kLineStatusInterval{50};

// A normal run shows its phases and lines and leaves code tracking maps; a quiet run (the
// assembly step of a BASIC build) shows nothing.
enum class AssemblyMode { normal, quiet };

struct AssemblyResult {
  int32_t errors = 0;
};

// The settings a run reads when it starts.
struct AssemblerOptions {
  int32_t obj_fill_value = 0;
  int32_t obj_start_address = 0;
  bool generate_hex = true;
  bool obj_copy_on = false;
  std::string obj_copy_ext = "bin";
  bool code_tracking_on = true;
  bool no_operator_precedence = false;
  bool unofficial_instructions = false;
  std::filesystem::path last_path_2;
  int32_t asm_include_limit = 10;

  static AssemblerOptions read(AssemblerHost& host);
};

class Assembler {
 public:
  explicit Assembler(AssemblerHost& host) : host(host) {}

  // Assembles name (a file in the folder "Last Path 2"); mode 1000 is quiet mode. On return
  // mode holds the number of errors.
  void assemble_file(const std::string& name, int32_t& mode);
  // assemble_file for the windows: an exception that leaves the run (a fault of the assembler,
  // never of the source) becomes an error of the run, "Internal error while assembling line N:
  // ...", so that the program keeps running and the run's outputs count as failed.
  AssemblyResult assemble_file_guarded(const std::string& name, AssemblyMode mode);

  // Evaluates with the current location counter; the first failure of a run that is not
  // silent shows the evaluation log.
  int32_t evaluate_expression(const std::string& text, bool silent = false);
  // Gives the line an error (replacing an earlier text) and counts it; a line that holds the
  // size error keeps it alone.
  void set_line_error(int32_t index, std::string text, int32_t kind = kLineError);
  // Reports a failure outside the source lines (an output file) and counts it.
  void add_output_error(const std::string& text);
  // Writes base_path + "." + extension; a failure is an output error, and false.
  bool write_output(const std::string& extension, std::string_view content);
  // Whether the listing's readers take it back (input_file.h); a run error saying why when not.
  bool listing_within_bounds(std::string_view listing);
  // Phase text in normal mode, with the pause that lets it show.
  void show_phase(const std::string& phase);
  // Visits every line in assembly order; normal mode shows the pass and the line's index.
  template <typename Visit>
  void walk_pass(const std::string& phase, Visit visit) {
    next_line_status_ = {};
    int32_t last = 0;
    int32_t shown = 0;
    for (int32_t index = asm_line_table.first(); index != AsmLineTable::end_marker();
         index = asm_line_table[index].next) {
      current_line = index;
      if (!quiet && std::chrono::steady_clock::now() >= next_line_status_) show_line_status(phase, shown = index);
      visit(*this, index);
      last = index;
    }
    // The pass ends showing its last line.
    if (!quiet && last != shown) show_line_status(phase, last);
    current_line = 0;
  }

  // The line's status text and a run of events. A window shows them at most every
  // kLineStatusInterval: each costs far more than assembling a line.
  void show_line_status(const std::string& phase, int32_t index);

  AssemblerHost& host;
  AssemblerOptions options;
  bool quiet = false;
  std::filesystem::path base_path;  // the source path without its ".asm"

  AsmLineTable asm_line_table;
  AsmSymbolTable asm_symbol_table;
  AsmErrorList asm_error_list;
  int32_t asm_error_count = 0;
  CodeImage asm_code_image;
  int32_t asm_pc = 0;
  int32_t asm_size_state = 0;
  int32_t asm_listing_line = 0;
  int32_t current_line = 0;  // the index a pass is visiting, 0 outside the passes
  bool asm_expr_log_shown = false;
  // Why the last run wrote no OBJ copy although one was asked for; empty otherwise.
  std::string obj_copy_note;
  // That the last run's OBJ file leaves out code below its starting address (code_image.h); such
  // a file is no program to load. Empty otherwise.
  std::string obj_start_note;
  CodeTrackingMap code_tracking_map;
  LineProtection line_protection;

 private:
  std::chrono::steady_clock::time_point next_line_status_;
};

}  // namespace corvanta
