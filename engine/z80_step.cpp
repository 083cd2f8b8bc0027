// The instruction step. Every group is instantiated once per opcode and dispatched by one
// switch per prefix, so that the whole decoder inlines into this translation unit.
#include "z80_step.h"

#include "exec_cb.h"
#include "exec_ed.h"
#include "exec_index.h"
#include "exec_main.h"
#include "instruction_text.h"

namespace corvanta {

using namespace decode;

namespace {

#define CORVANTA_CASES16(hi, CASE) \
    CASE(hi##0) CASE(hi##1) CASE(hi##2) CASE(hi##3) CASE(hi##4) CASE(hi##5) CASE(hi##6) CASE(hi##7) \
    CASE(hi##8) CASE(hi##9) CASE(hi##A) CASE(hi##B) CASE(hi##C) CASE(hi##D) CASE(hi##E) CASE(hi##F)
#define CORVANTA_CASES256(CASE) \
    CORVANTA_CASES16(0x0, CASE) CORVANTA_CASES16(0x1, CASE) CORVANTA_CASES16(0x2, CASE) CORVANTA_CASES16(0x3, CASE) \
    CORVANTA_CASES16(0x4, CASE) CORVANTA_CASES16(0x5, CASE) CORVANTA_CASES16(0x6, CASE) CORVANTA_CASES16(0x7, CASE) \
    CORVANTA_CASES16(0x8, CASE) CORVANTA_CASES16(0x9, CASE) CORVANTA_CASES16(0xA, CASE) CORVANTA_CASES16(0xB, CASE) \
    CORVANTA_CASES16(0xC, CASE) CORVANTA_CASES16(0xD, CASE) CORVANTA_CASES16(0xE, CASE) CORVANTA_CASES16(0xF, CASE)

// One switch over a second opcode byte, calling `exec.template operator()<op>()`.
template <typename Exec> inline bool dispatch(uint8_t op, Exec&& exec) {
    switch (op) {
#define CORVANTA_GROUP_CASE(op) case op: return exec.template operator()<op>();
        CORVANTA_CASES256(CORVANTA_GROUP_CASE)
#undef CORVANTA_GROUP_CASE
    }
    return false;
}

template <Index I> bool dispatch_index(Machine& m, uint8_t op) {
    if (op == 0xCB) return dispatch(fetch(m, 3), [&m]<unsigned OP>() { return exec_index_cb<OP, I>(m); });
    return dispatch(op, [&m]<unsigned OP>() { return exec_index<OP, I>(m); });
}

// A prefix whose second byte is not executed: with undocumented instructions on, CB and ED
// take two bytes as a NOP of 8 cycles; otherwise (and always for DD/FD) the prefix alone is a
// one-byte instruction of 4 cycles that counts once in R.
void consume_prefix(Machine& m, uint8_t prefix) {
    bool wide = m.settings.unofficial_instructions && (prefix == 0xCB || prefix == 0xED);
    if (wide) {
        m.instruction_tstates = 8;
        m.reg_pc += 2;
    } else {
        m.instruction_tstates = 4;
        m.reg_pc += 1;
        m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r - 1) & 0x7F));
    }
}

inline void execute(Machine& m, uint8_t op) {
    bool done;
    switch (op) {
    case 0xCB: inc_r(m); done = dispatch(fetch(m, 1), [&m]<unsigned OP>() { return exec_cb<OP>(m); }); break;
    case 0xED: inc_r(m); done = dispatch(fetch(m, 1), [&m]<unsigned OP>() { return exec_ed<OP>(m); }); break;
    case 0xDD: inc_r(m); done = dispatch_index<Index::ix>(m, fetch(m, 1)); break;
    case 0xFD: inc_r(m); done = dispatch_index<Index::iy>(m, fetch(m, 1)); break;
#define CORVANTA_MAIN_CASE(op) case op: exec_main<op>(m); return;
        CORVANTA_CASES16(0x0, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x1, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x2, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x3, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x4, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x5, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x6, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x7, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x8, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x9, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0xA, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0xB, CORVANTA_MAIN_CASE)
        CORVANTA_MAIN_CASE(0xC0) CORVANTA_MAIN_CASE(0xC1) CORVANTA_MAIN_CASE(0xC2) CORVANTA_MAIN_CASE(0xC3)
        CORVANTA_MAIN_CASE(0xC4) CORVANTA_MAIN_CASE(0xC5) CORVANTA_MAIN_CASE(0xC6) CORVANTA_MAIN_CASE(0xC7)
        CORVANTA_MAIN_CASE(0xC8) CORVANTA_MAIN_CASE(0xC9) CORVANTA_MAIN_CASE(0xCA)
        CORVANTA_MAIN_CASE(0xCC) CORVANTA_MAIN_CASE(0xCD) CORVANTA_MAIN_CASE(0xCE) CORVANTA_MAIN_CASE(0xCF)
        CORVANTA_MAIN_CASE(0xD0) CORVANTA_MAIN_CASE(0xD1) CORVANTA_MAIN_CASE(0xD2) CORVANTA_MAIN_CASE(0xD3)
        CORVANTA_MAIN_CASE(0xD4) CORVANTA_MAIN_CASE(0xD5) CORVANTA_MAIN_CASE(0xD6) CORVANTA_MAIN_CASE(0xD7)
        CORVANTA_MAIN_CASE(0xD8) CORVANTA_MAIN_CASE(0xD9) CORVANTA_MAIN_CASE(0xDA) CORVANTA_MAIN_CASE(0xDB)
        CORVANTA_MAIN_CASE(0xDC) CORVANTA_MAIN_CASE(0xDE) CORVANTA_MAIN_CASE(0xDF)
        CORVANTA_MAIN_CASE(0xE0) CORVANTA_MAIN_CASE(0xE1) CORVANTA_MAIN_CASE(0xE2) CORVANTA_MAIN_CASE(0xE3)
        CORVANTA_MAIN_CASE(0xE4) CORVANTA_MAIN_CASE(0xE5) CORVANTA_MAIN_CASE(0xE6) CORVANTA_MAIN_CASE(0xE7)
        CORVANTA_MAIN_CASE(0xE8) CORVANTA_MAIN_CASE(0xE9) CORVANTA_MAIN_CASE(0xEA) CORVANTA_MAIN_CASE(0xEB)
        CORVANTA_MAIN_CASE(0xEC) CORVANTA_MAIN_CASE(0xEE) CORVANTA_MAIN_CASE(0xEF)
        CORVANTA_MAIN_CASE(0xF0) CORVANTA_MAIN_CASE(0xF1) CORVANTA_MAIN_CASE(0xF2) CORVANTA_MAIN_CASE(0xF3)
        CORVANTA_MAIN_CASE(0xF4) CORVANTA_MAIN_CASE(0xF5) CORVANTA_MAIN_CASE(0xF6) CORVANTA_MAIN_CASE(0xF7)
        CORVANTA_MAIN_CASE(0xF8) CORVANTA_MAIN_CASE(0xF9) CORVANTA_MAIN_CASE(0xFA) CORVANTA_MAIN_CASE(0xFB)
        CORVANTA_MAIN_CASE(0xFC) CORVANTA_MAIN_CASE(0xFE) CORVANTA_MAIN_CASE(0xFF)
#undef CORVANTA_MAIN_CASE
    }
    if (!done) consume_prefix(m, op);
}

}  // namespace

void apply_ei(Machine& m) {
    m.iff1 = m.iff2 = 1;
    set_int_gate(m, true);
}

void z80_step(Machine& m) {
    if (m.ei_pending) [[unlikely]] {
        m.ei_pending = false;
        apply_ei(m);
    }
    m.halt_executed = 0;
    m.step_start_pc = m.reg_pc;
    inc_r(m);
    uint8_t op = m.memory[m.reg_pc];
    if (m.settings.make_mnemonic) [[unlikely]]
        m.last_instruction = instruction_text_at(m, m.reg_pc);
    execute(m, op);
    if (!m.settings.unofficial_instructions) {
        uint8_t forced = m.settings.ff_power_on ? (FY | FX) : 0;
        m.reg_f = static_cast<uint8_t>((m.reg_f & ~(FY | FX)) | forced);
        m.reg_f_alt = static_cast<uint8_t>((m.reg_f_alt & ~(FY | FX)) | forced);
    }
    ++m.instruction_count;
    m.clock_cycles += m.instruction_tstates;
    m.halt_state = m.halt_executed;
    if (m.settings.make_mnemonic) [[unlikely]]
        m.next_instruction = instruction_text_at(m, m.reg_pc);
    if (m.services) [[unlikely]]
        m.services->after_instruction();
}

std::string counter_text(int64_t instruction_count) {
    if (instruction_count < 1000000) {
        std::string digits = std::to_string(instruction_count);
        return digits + std::string(7 - digits.size(), ' ');
    }
    std::string digits = std::to_string(instruction_count % 1000000);
    return std::string(6 - digits.size(), '0') + digits + " ";
}

}  // namespace corvanta
