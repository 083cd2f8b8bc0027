// Pass 1: labels, instruction patterns, line sizes and the 64K rule, walking the line table
// in assembly order and moving the location counter.
#pragma once

namespace corvanta {

class Assembler;

void run_pass1(Assembler& assembler);

}  // namespace corvanta
