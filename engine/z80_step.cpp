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
template <unsigned OP> struct MainGroup {
    static void run(Machine& m) {
        if constexpr (OP == 0xCB) { inc_r(m); cb_table[fetch(m, 1)](m); }
        else if constexpr (OP == 0xED) { inc_r(m); ed_table[fetch(m, 1)](m); }
        else if constexpr (OP == 0xDD) {
            inc_r(m);
            uint8_t second = fetch(m, 1);
            (second == 0xCB ? ix_cb_table[fetch(m, 3)] : ix_table[second])(m);
        } else if constexpr (OP == 0xFD) {
            inc_r(m);
            uint8_t second = fetch(m, 1);
            (second == 0xCB ? iy_cb_table[fetch(m, 3)] : iy_table[second])(m);
        } else {
            exec_main<OP>(m);
        }
    }
};
constexpr Table main_table = table_of<MainGroup>();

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
    main_table[m.memory[m.reg_pc]](m);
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
