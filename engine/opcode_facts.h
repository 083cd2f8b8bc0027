// The facts of each first opcode byte that the batch and the step test at compile time, read
// from the opcode table (opcode_table.inc). Internal to the step's and the batch's translation
// units.
#pragma once

#include <array>
#include <cstdint>

namespace corvanta::decode {

// The columns of the table, by the names its rows give them. Its Q column picks labels
// (batch_labels.inc) and has no value here.
enum class PcAfter : uint8_t { next, stays, jumps };
enum class Flags : uint8_t { keeps_f, computes_f };
enum class StopAsk : uint8_t { no_stop, asks_stop, in_prompt };

struct OpcodeFacts {
  uint8_t opcode;
  uint8_t bytes;
  PcAfter pc;
  Flags flags;
  StopAsk stop;
};

inline constexpr std::array<OpcodeFacts, 256> opcode_facts = {{
#define OPCODE(hex, mnemonic, bytes, pc, flags, stop, q) {0x##hex, bytes, PcAfter::pc, Flags::flags, StopAsk::stop},
#include "opcode_table.inc"
#undef OPCODE
}};

consteval bool rows_in_opcode_order() {
  for (unsigned op = 0; op < opcode_facts.size(); ++op) {
    if (opcode_facts[op].opcode != op) return false;
  }
  return true;
}
static_assert(rows_in_opcode_order(), "opcode_table.inc holds one row per opcode, in order");

// Whether the instruction may move PC anywhere but on past its own bytes.
constexpr bool may_jump(unsigned op) { return opcode_facts[op].pc == PcAfter::jumps; }

// How far any other instruction moves PC on: its length, but none for HALT, which stays.
constexpr uint16_t moves_pc_on_by(unsigned op) {
  return opcode_facts[op].pc == PcAfter::stays ? 0 : opcode_facts[op].bytes;
}

// Whether the instruction computes flags (and so leaves them in Q); the same holds for the
// DD/FD forms of these opcodes.
constexpr bool main_writes_flags(unsigned op) { return opcode_facts[op].flags == Flags::computes_f; }

// Whether the instruction can set `stop_request` or `ei_pending` itself.
constexpr bool may_request_stop(unsigned op) { return opcode_facts[op].stop == StopAsk::asks_stop; }

// Whether the instruction's IN prompt may let window events run.
constexpr bool may_run_in_prompt(unsigned op) { return opcode_facts[op].stop == StopAsk::in_prompt; }

}  // namespace corvanta::decode
