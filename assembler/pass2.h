// Pass 2: EQU values, operand values and the bytes of every line, at the addresses that
// pass 1 recorded. Every expression is evaluated afresh, when all symbols are known.
#pragma once

namespace corvanta {

class Assembler;

void run_pass2(Assembler& assembler);

}  // namespace corvanta
