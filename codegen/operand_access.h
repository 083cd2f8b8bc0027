// Bringing values into registers and back: loads that widen or convert to the type the caller
// works in, stores from a register group into a variable or array element, typed copies and
// the assignment of one named operand to another with the Bit rules.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// Register codes of a transfer.
enum RegisterCode : int32_t {
  reg_a = -1,
  reg_c = -2,
  reg_e = -3,
  reg_l = -4,
  reg_bc = -5,
  reg_de = -6,
  reg_hl = -7,
  reg_bcde = -8,
  reg_b = -9,
};

// A variable reference or constant with the type code (0 for a constant) and address the
// symbol lookup gives it, unsigned types kept.
struct Operand {
  std::string text;
  int32_t type = 0;
  int64_t address = 0;
};
Operand describe_operand(CompileContext& c, const std::string& text);

bool is_numeric_type(int32_t type);
bool is_plain_integer_operand(int32_t type, int64_t address);

// "0FEFEH": the absolute address of an IX offset.
std::string absolute_operand(const CompileContext& c, int64_t offset);

void emit_element_address(CompileContext& c, int32_t type, int64_t encoded);
// False only when a constant fails the check of the destination type (reported).
bool emit_load(CompileContext& c, int32_t dest_type, int32_t reg, int32_t source_type, const std::string& source,
               int64_t address);
bool emit_load(CompileContext& c, int32_t dest_type, int32_t reg, const Operand& source);
void emit_store(CompileContext& c, int32_t dest_type, int64_t address, int32_t value_type, int32_t reg);
bool emit_copy_value(CompileContext& c, int32_t dest_type, int64_t dest_address, const Operand& source);
// Scopes are routine names, "" for the current scope.
bool assign_variable(CompileContext& c, const std::string& destination, const std::string& source,
                     const std::string& destination_scope = "", const std::string& source_scope = "");

}  // namespace corvanta
