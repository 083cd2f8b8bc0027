// Pass 2: EQU values, operand values and the bytes of every line, at the addresses that
// pass 1 recorded. Every expression is evaluated afresh, when all symbols are known.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

class Assembler;

void run_pass2(Assembler& assembler);
// Stores the line's opcode text, or gives it its error; the values are those of the line's
// first two expressions.
void pass2_encode_line(Assembler& assembler, int32_t index, int32_t value1, int32_t value2);
// The bytes of a DB or DW list; empty after an error. Each item sees its own address.
std::string encode_db(Assembler& assembler, const std::string& list, int32_t index);
std::string encode_dw(Assembler& assembler, const std::string& list, int32_t index);

}  // namespace corvanta
