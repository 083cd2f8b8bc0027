// The instruction step. Every instruction group is instantiated once per opcode; a table of
// small handlers per prefix dispatches them, so that the step itself stays a short function.
#include "z80_step.h"

#include <utility>

#include "exec_cb.h"
#include "exec_ed.h"
#include "exec_index.h"
#include "exec_main.h"
#include "instruction_text.h"

namespace corvanta {

using namespace decode;

namespace {

using Handler = void (*)(Machine&);
using Table = std::array<Handler, 256>;

// A prefix whose second byte is not executed: with undocumented instructions on, CB and ED
// take two bytes as a NOP of 8 cycles; otherwise (and always for DD/FD) the prefix alone is a
// one-byte instruction of 4 cycles that counts once in R.
template <uint8_t Prefix> void consume_prefix(Machine& m) {
    if ((Prefix == 0xCB || Prefix == 0xED) && m.settings.unofficial_instructions) {
        m.instruction_tstates = 8;
        m.reg_pc += 2;
    } else {
        m.instruction_tstates = 4;
        m.reg_pc += 1;
        m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r - 1) & 0x7F));
    }
}

template <unsigned OP> void run_cb(Machine& m) { if (!exec_cb<OP>(m)) consume_prefix<0xCB>(m); }
template <unsigned OP> void run_ed(Machine& m) { if (!exec_ed<OP>(m)) consume_prefix<0xED>(m); }
template <unsigned OP, Index I> void run_index(Machine& m) {
    if (!exec_index<OP, I>(m)) consume_prefix<I == Index::ix ? 0xDD : 0xFD>(m);
}
template <unsigned OP, Index I> void run_index_cb(Machine& m) {
    if (!exec_index_cb<OP, I>(m)) consume_prefix<I == Index::ix ? 0xDD : 0xFD>(m);
}

template <template <unsigned> class Group, size_t... Op>
constexpr Table make_table(std::index_sequence<Op...>) { return Table{&Group<Op>::run...}; }
template <template <unsigned> class Group> constexpr Table table_of() {
    return make_table<Group>(std::make_index_sequence<256>{});
}

template <unsigned OP> struct CbGroup { static void run(Machine& m) { run_cb<OP>(m); } };
template <unsigned OP> struct EdGroup { static void run(Machine& m) { run_ed<OP>(m); } };
template <unsigned OP> struct IxGroup { static void run(Machine& m) { run_index<OP, Index::ix>(m); } };
template <unsigned OP> struct IyGroup { static void run(Machine& m) { run_index<OP, Index::iy>(m); } };
template <unsigned OP> struct IxCbGroup { static void run(Machine& m) { run_index_cb<OP, Index::ix>(m); } };
template <unsigned OP> struct IyCbGroup { static void run(Machine& m) { run_index_cb<OP, Index::iy>(m); } };

constexpr Table cb_table = table_of<CbGroup>();
constexpr Table ed_table = table_of<EdGroup>();
constexpr Table ix_table = table_of<IxGroup>();
constexpr Table iy_table = table_of<IyGroup>();
constexpr Table ix_cb_table = table_of<IxCbGroup>();
constexpr Table iy_cb_table = table_of<IyCbGroup>();

// The prefix bytes count once more in R for the byte after them (DD CB / FD CB: twice in all).
[[gnu::noinline]] void run_cb_prefix(Machine& m) { inc_r(m); cb_table[fetch(m, 1)](m); }
[[gnu::noinline]] void run_ed_prefix(Machine& m) { inc_r(m); ed_table[fetch(m, 1)](m); }
template <Index I> [[gnu::noinline]] void run_index_prefix(Machine& m) {
    inc_r(m);
    uint8_t second = fetch(m, 1);
    const Table& table = second == 0xCB ? (I == Index::ix ? ix_cb_table : iy_cb_table) : (I == Index::ix ? ix_table : iy_table);
    table[second == 0xCB ? fetch(m, 3) : second](m);
}

#define CORVANTA_CASES16(hi, CASE) \
    CASE(hi##0) CASE(hi##1) CASE(hi##2) CASE(hi##3) CASE(hi##4) CASE(hi##5) CASE(hi##6) CASE(hi##7) \
    CASE(hi##8) CASE(hi##9) CASE(hi##A) CASE(hi##B) CASE(hi##C) CASE(hi##D) CASE(hi##E) CASE(hi##F)

// The unprefixed instructions are cases of one switch; the prefix groups are calls.
CORVANTA_HOT void execute(Machine& m, uint8_t op) {
    switch (op) {
#define CORVANTA_MAIN_CASE(op) case op: exec_main<op>(m); return;
        CORVANTA_CASES16(0x0, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x1, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x2, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x3, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x4, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x5, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x6, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x7, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0x8, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0x9, CORVANTA_MAIN_CASE)
        CORVANTA_CASES16(0xA, CORVANTA_MAIN_CASE) CORVANTA_CASES16(0xB, CORVANTA_MAIN_CASE)
        CORVANTA_MAIN_CASE(0xC0) CORVANTA_MAIN_CASE(0xC1) CORVANTA_MAIN_CASE(0xC2) CORVANTA_MAIN_CASE(0xC3)
        CORVANTA_MAIN_CASE(0xC4) CORVANTA_MAIN_CASE(0xC5) CORVANTA_MAIN_CASE(0xC6) CORVANTA_MAIN_CASE(0xC7)
        CORVANTA_MAIN_CASE(0xC8) CORVANTA_MAIN_CASE(0xC9) CORVANTA_MAIN_CASE(0xCA) CORVANTA_MAIN_CASE(0xCC)
        CORVANTA_MAIN_CASE(0xCD) CORVANTA_MAIN_CASE(0xCE) CORVANTA_MAIN_CASE(0xCF)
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
    case 0xCB: return run_cb_prefix(m);
    case 0xED: return run_ed_prefix(m);
    case 0xDD: return run_index_prefix<Index::ix>(m);
    case 0xFD: return run_index_prefix<Index::iy>(m);
    }
}

[[gnu::noinline, gnu::cold]] void build_instruction_text(Machine& m) { m.last_instruction = instruction_text_at(m, m.reg_pc); }

[[gnu::noinline]] void force_undocumented_flags(Machine& m) {
    uint8_t forced = m.settings.ff_power_on ? (FY | FX) : 0;
    m.reg_f = static_cast<uint8_t>((m.reg_f & ~(FY | FX)) | forced);
    m.reg_f_alt = static_cast<uint8_t>((m.reg_f_alt & ~(FY | FX)) | forced);
}

[[gnu::noinline, gnu::cold]] void after_step_slow_path(Machine& m) {
    if (m.settings.make_mnemonic) m.next_instruction = instruction_text_at(m, m.reg_pc);
    if (m.services) m.services->after_instruction();
}

}  // namespace

[[gnu::noinline]] void apply_ei(Machine& m) {
    m.iff1 = m.iff2 = 1;
    set_int_gate(m, true);
}

// Two scalar additions beat the packed form the vectorizer makes of the counters.
[[gnu::optimize("no-tree-slp-vectorize")]] void z80_step(Machine& m) {
    if (m.ei_pending) [[unlikely]] {
        m.ei_pending = false;
        apply_ei(m);
    }
    m.halt_state = 0;
    m.step_start_pc = m.reg_pc;
    inc_r(m);
    if (m.settings.make_mnemonic) [[unlikely]]
        build_instruction_text(m);
    execute(m, m.memory[m.reg_pc]);
    if (!m.settings.unofficial_instructions) force_undocumented_flags(m);
    ++m.instruction_count;
    m.clock_cycles += m.instruction_tstates;
    if (m.settings.make_mnemonic || m.services) [[unlikely]]
        after_step_slow_path(m);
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
