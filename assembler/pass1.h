// Pass 1: labels, instruction patterns, line sizes and the 64K rule, walking the line table
// in assembly order and moving the location counter.
#pragma once

#include <cstdint>

namespace corvanta {

class Assembler;

void run_pass1(Assembler& assembler);
// Moves the location counter past the line, or gives it its error.
void pass1_size_line(Assembler& assembler, int32_t index);

}  // namespace corvanta
