// The instruction handlers. Every instruction group is instantiated once per opcode as a small
// handler, found through one table per prefix; each handler of the first opcode byte also
// finishes the step (counters, flags 5 and 3, texts, services).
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

using Table = std::array<step_detail::OpcodeHandler, 256>;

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

template <template <unsigned> class Group, size_t... Op>
constexpr Table make_table(std::index_sequence<Op...>) { return Table{&Group<Op>::run...}; }
template <template <unsigned> class Group> constexpr Table table_of() {
    return make_table<Group>(std::make_index_sequence<256>{});
}

// One handler per second (DD CB / FD CB: fourth) opcode byte of each prefix group.
template <unsigned OP> struct CbGroup {
    static void run(Machine& m) { if (!exec_cb<OP>(m)) consume_prefix<0xCB>(m); }
};
template <unsigned OP> struct EdGroup {
    static void run(Machine& m) { if (!exec_ed<OP>(m)) consume_prefix<0xED>(m); }
};
template <Index I> constexpr uint8_t prefix_of = I == Index::ix ? 0xDD : 0xFD;
template <Index I> struct IndexGroup {
    template <unsigned OP> struct Op {
        static void run(Machine& m) { if (!exec_index<OP, I>(m)) consume_prefix<prefix_of<I>>(m); }
    };
    template <unsigned OP> struct BitOp {
        static void run(Machine& m) { if (!exec_index_cb<OP, I>(m)) consume_prefix<prefix_of<I>>(m); }
    };
};

constexpr Table cb_table = table_of<CbGroup>();
constexpr Table ed_table = table_of<EdGroup>();
template <Index I> constexpr Table index_table = table_of<IndexGroup<I>::template Op>();
template <Index I> constexpr Table index_bit_table = table_of<IndexGroup<I>::template BitOp>();

void finish_step_slow_path(Machine& m);

// The end of every instruction: the counters, and, only when the options ask for them, the
// forcing of flags 5 and 3, the texts and the services. Inlined into each handler; the slow
// path is a tail call, so that simple handlers need no stack frame.
CORVANTA_HOT void finish_step(Machine& m) {
    if (!m.settings.unofficial_instructions || m.settings.make_mnemonic || m.services) [[unlikely]]
        return finish_step_slow_path(m);
    ++m.instruction_count;
    m.clock_cycles += m.instruction_tstates;
}

// DD/FD: the index group, or for DD CB / FD CB the bit group by the fourth byte.
template <Index I> void run_index_prefix(Machine& m) {
    uint8_t second = fetch(m, 1);
    if (second == 0xCB) index_bit_table<I>[fetch(m, 3)](m);
    else index_table<I>[second](m);
}

// A prefix byte counts once more in R for the byte after it (DD CB / FD CB: twice in all).
template <unsigned OP> CORVANTA_HOT void execute(Machine& m) {
    if constexpr (OP == 0xCB || OP == 0xED || OP == 0xDD || OP == 0xFD) {
        inc_r(m);
        if constexpr (OP == 0xCB) cb_table[fetch(m, 1)](m);
        else if constexpr (OP == 0xED) ed_table[fetch(m, 1)](m);
        else run_index_prefix<OP == 0xDD ? Index::ix : Index::iy>(m);
    } else {
        exec_main<OP>(m);
    }
}

template <unsigned OP> struct MainGroup {
    static void run(Machine& m) {
        execute<OP>(m);
        finish_step(m);
    }
};

// Adds to R the opcode fetches of the steps counted since it was last up to date (and, with
// `running` = 1, that of the step under way).
CORVANTA_HOT void catch_up_r(Machine& m, int running) {
    int64_t fetches = m.instruction_count + running - m.r_current_at;
    m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r + fetches) & 0x7F));
    m.r_current_at = m.instruction_count + running;
}

// Inside a batch on the fast path the options were checked once, so only the counters remain.
// With nothing attached R falls behind; only LD A,R and LD R,A (ED group) need it current.
template <bool LazyR> struct BatchGroup {
    template <unsigned OP> struct Op {
        static void run(Machine& m) {
            if constexpr (LazyR && OP == 0xED) catch_up_r(m, 1);
            execute<OP>(m);
            ++m.instruction_count;
            m.clock_cycles += m.instruction_tstates;
        }
    };
};

constexpr Table batch_handlers = table_of<BatchGroup<false>::template Op>();
constexpr Table detached_batch_handlers = table_of<BatchGroup<true>::template Op>();

// Steps on the fast path until a stop condition; returns the step count `n` advanced.
template <bool Detached>
uint64_t run_fast_steps(Machine& m, uint64_t n, uint64_t max_instructions, int32_t stop_at_or_below) {
    // Once HALT ran, PC stays on it for the rest of the batch.
    m.halt_state = 0;
    if constexpr (Detached) m.r_current_at = m.instruction_count;
    do {
        m.step_start_pc = m.reg_pc;
        if constexpr (Detached) {
            detached_batch_handlers[m.memory[m.reg_pc]](m);
        } else {
            inc_r(m);
            batch_handlers[m.memory[m.reg_pc]](m);
        }
        ++n;
    } while (!(m.stop_request | m.ei_pending) && n < max_instructions && m.reg_pc > stop_at_or_below);
    if constexpr (Detached) catch_up_r(m, 0);
    return n;
}

[[gnu::noinline, gnu::cold]] void finish_step_slow_path(Machine& m) {
    if (!m.settings.unofficial_instructions) {
        uint8_t forced = m.settings.ff_power_on ? (FY | FX) : 0;
        m.reg_f = static_cast<uint8_t>((m.reg_f & ~(FY | FX)) | forced);
        m.reg_f_alt = static_cast<uint8_t>((m.reg_f_alt & ~(FY | FX)) | forced);
    }
    ++m.instruction_count;
    m.clock_cycles += m.instruction_tstates;
    if (m.settings.make_mnemonic) m.next_instruction = instruction_text_at(m, m.reg_pc);
    if (m.services) m.services->after_instruction();
}

}  // namespace

namespace step_detail {

constinit const std::array<OpcodeHandler, 256> opcode_handlers = table_of<MainGroup>();

void start_step_slow_path(Machine& m) {
    if (m.ei_pending) {
        m.ei_pending = false;
        apply_ei(m);
    }
    if (m.settings.make_mnemonic) m.last_instruction = instruction_text_at(m, m.reg_pc);
    start_instruction(m);
}

}  // namespace step_detail

namespace {

CORVANTA_HOT bool batch_fast_path(const Machine& m) {
    return m.settings.unofficial_instructions && !m.settings.make_mnemonic && !m.services;
}

}  // namespace

uint64_t z80_run(Machine& m, uint64_t max_instructions, int32_t stop_at_or_below) {
    uint64_t n = 0;
    while (n < max_instructions && m.reg_pc > stop_at_or_below) {
        // The step after EI, and every step when an option asks for per-step work, goes the
        // ordinary way; the options cannot change while a batch runs.
        if (m.ei_pending || !batch_fast_path(m)) {
            z80_step(m);
            ++n;
            if (m.stop_request) break;
            continue;
        }
        if (m.peripherals) n = run_fast_steps<false>(m, n, max_instructions, stop_at_or_below);
        else n = run_fast_steps<true>(m, n, max_instructions, stop_at_or_below);
        if (m.stop_request) break;
    }
    return n;
}

void apply_ei(Machine& m) {
    m.iff1 = m.iff2 = 1;
    set_int_gate(m, true);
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
