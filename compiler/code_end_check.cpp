#include "code_end_check.h"

#include <algorithm>

#include "assembler/assembler.h"
#include "assembler/instruction_patterns.h"
#include "assembler/pass1.h"
#include "assembler/preprocessor.h"
#include "assembler/settings_catalogue.h"
#include "assembler/source_reader.h"
#include "compiler_core/compile_errors.h"
#include "foundation/number_texts.h"

namespace corvanta {

namespace {

// The assembler's settings through the compiler's host; its messages and status texts go
// nowhere, as the assembly proper reports them.
class SilentAssemblerHost : public AssemblerHost {
 public:
  SilentAssemblerHost(CompilerHost& host, std::filesystem::path folder) : host_(host), folder_(std::move(folder)) {}

  int32_t get_setting_num(const SettingKey& key) override { return host_.get_setting_num(key); }
  std::string get_setting(const SettingKey& key) override {
    return &key.entry() == &assembler_settings::last_path_2 ? folder_.string() : std::string(key.entry().text_default);
  }
  void show_error_message(const std::string&) override {}
  void show_status(const std::string&, const std::string&) override {}
  void pause_ms(int32_t) override {}
  void process_events() override {}

 private:
  CompilerHost& host_;
  std::filesystem::path folder_;
};

bool is_org_line(const AsmLine& line) {
  const PatternEntry* entry = line.pattern.empty() ? nullptr : find_pattern(line.pattern);
  return entry && entry->directive && entry->directive->kind == DirectiveKind::kOrg;
}

std::string address_text(int32_t address) { return hex4(static_cast<uint32_t>(address)) + "h"; }

}  // namespace

int32_t compiled_code_end(CompileContext& c, const std::string& asm_text, const std::filesystem::path& asm_path) {
  SilentAssemblerHost host(c.host, asm_path.parent_path());
  Assembler assembler(host);
  assembler.quiet = true;
  assembler.options = AssemblerOptions::read(host);
  AsmLineTable& table = assembler.asm_line_table;
  append_file_lines(table, split_source_lines(asm_text), 0, 0);
  run_asm_preprocessor(table, asm_path, assembler.options.asm_include_limit);
  run_pass1(assembler);
  // A line fills the addresses from its own up to the next line's; ORG moves without filling.
  int32_t end = -1;
  for (int32_t i = table.first(); i != AsmLineTable::end_marker(); i = table[i].next) {
    const int32_t next = table[i].next;
    const int32_t after = next == AsmLineTable::end_marker() ? assembler.asm_pc : table[next].address;
    if (!is_org_line(table[i]) && after > table[i].address) end = std::max(end, after - 1);
  }
  return end;
}

int32_t lowest_variable_address(const CompileContext& c) {
  return std::min(c.ram_top_free + 1, c.ix_base - c.ram_reserved);
}

bool check_code_end(CompileContext& c, const std::filesystem::path& asm_path) {
  const int32_t end = compiled_code_end(c, c.out.asm_text, asm_path);
  const int32_t lowest = lowest_variable_address(c);
  if (end >= lowest)
    return report_plain_error(c, "The program's code ends at " + address_text(end) +
                                     " and reaches its variables, the lowest of which is at " + address_text(lowest) +
                                     ".\r\n#define RAMSTART (or ROMEND) above " + address_text(end) +
                                     " to keep the variables off the code.");
  if (end > c.romend)
    add_warning(c, "The program's code ends at " + address_text(end) + ", past ROMEND (" + address_text(c.romend) +
                       "), below its variables (the lowest at " + address_text(lowest) +
                       "); the stack grows down from there toward the code.\r\n");
  return true;
}

}  // namespace corvanta
