// How much of the stack assembled routines take, found by walking their instructions in tests:
// every branch from an entry is followed, each CALL adds its return address and what the
// routine called takes, and the stack pointer's depth is kept per instruction. A routine that
// reaches one instruction at two depths, or moves SP other than by PUSH, POP, CALL and RET, is a
// test failure, as the figures would then mean nothing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assembler/assembler.h"

namespace corvanta::testing {

struct StackUse {
  int32_t deepest = 0;    // bytes pushed below the entry's return address at the most
  int32_t on_return = 0;  // bytes pushed (negative: popped) when it returns
};

class StackWalk {
 public:
  explicit StackWalk(const AsmLineTable& table) {
    for (int32_t i = table.first(); i != AsmLineTable::end_marker(); i = table[i].next) {
      std::vector<uint8_t> bytes;
      for (size_t at = 0; at + 1 < table[i].opcodes.size(); at += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoi(table[i].opcodes.substr(at, 2), nullptr, 16)));
      if (!bytes.empty()) code_[table[i].address] = std::move(bytes);
    }
  }

  bool is_code(int32_t address) const { return code_.contains(address); }

  StackUse use_from(int32_t entry) {
    if (const auto known = known_.find(entry); known != known_.end()) return known->second;
    if (!walking_.insert(entry).second) {
      ADD_FAILURE() << "the routine at " << entry << " calls itself";
      return {};
    }
    StackUse use;
    std::set<int32_t> returns;
    std::map<int32_t, int32_t> depth_at;
    std::vector<std::pair<int32_t, int32_t>> pending{{entry, 0}};
    while (!pending.empty()) {
      const auto [address, depth] = pending.back();
      pending.pop_back();
      if (const auto seen = depth_at.find(address); seen != depth_at.end()) {
        EXPECT_EQ(seen->second, depth) << "two depths at " << address << " from " << entry;
        continue;
      }
      const auto instruction = code_.find(address);
      if (instruction == code_.end()) {
        ADD_FAILURE() << "no instruction at " << address << " from " << entry;
        continue;
      }
      depth_at[address] = depth;
      use.deepest = std::max(use.deepest, depth);
      const std::vector<uint8_t>& b = instruction->second;
      const int32_t next = address + static_cast<int32_t>(b.size());
      const uint8_t op = b[0];
      const bool indexed = (op == 0xDD || op == 0xFD) && b.size() > 1;
      const uint8_t main = indexed ? b[1] : op;
      const int32_t word = b.size() >= 3 ? b[1] | b[2] << 8 : 0;
      const int32_t relative = b.size() >= 2 ? next + static_cast<int8_t>(b[1]) : 0;
      if ((main & 0xCF) == 0xC5) {  // PUSH
        pending.emplace_back(next, depth + 2);
      } else if ((main & 0xCF) == 0xC1) {  // POP
        pending.emplace_back(next, depth - 2);
      } else if (!indexed && (op == 0xCD || (op & 0xC7) == 0xC4)) {  // CALL, CALL cc
        const StackUse callee = use_from(word);
        use.deepest = std::max(use.deepest, depth + 2 + callee.deepest);
        pending.emplace_back(next, depth + callee.on_return);
      } else if (!indexed && (op == 0xC9 || (op & 0xC7) == 0xC0)) {  // RET, RET cc
        returns.insert(depth);
        if (op != 0xC9) pending.emplace_back(next, depth);
      } else if (!indexed && (op == 0xC3 || op == 0x18)) {  // JP, JR
        pending.emplace_back(op == 0xC3 ? word : relative, depth);
      } else if (!indexed && ((op & 0xC7) == 0xC2 || op == 0x10 || (op & 0xE7) == 0x20)) {  // JP cc, DJNZ, JR cc
        pending.emplace_back((op & 0xC7) == 0xC2 ? word : relative, depth);
        pending.emplace_back(next, depth);
      } else if (main == 0xE9 || main == 0xF9 ||
                 (!indexed && ((op & 0xC7) == 0xC7 || op == 0x31 || op == 0x33 || op == 0x3B || op == 0x76 ||
                               (op == 0xED && b.size() > 1 && b[1] == 0x7B)))) {
        ADD_FAILURE() << "an instruction the walk cannot follow at " << address << " from " << entry;
      } else {
        pending.emplace_back(next, depth);
      }
    }
    EXPECT_LE(returns.size(), 1u) << "returns at several depths from " << entry;
    if (!returns.empty()) use.on_return = *returns.begin();
    walking_.erase(entry);
    known_[entry] = use;
    return use;
  }

 private:
  std::map<int32_t, std::vector<uint8_t>> code_;
  std::map<int32_t, StackUse> known_;
  std::set<int32_t> walking_;
};

// Each label of an assembly that names an instruction, with what a call of it takes of the
// stack: its return address and what it pushes below that.
inline std::vector<std::pair<std::string, int32_t>> stack_taken_from_labels(const Assembler& assembler) {
  StackWalk walk(assembler.asm_line_table);
  const AsmSymbolTable& labels = assembler.asm_symbol_table;
  std::vector<std::pair<std::string, int32_t>> taken;
  for (int32_t i = 1; i <= labels.count(); ++i)
    if (walk.is_code(labels[i].value)) taken.emplace_back(labels[i].name, 2 + walk.use_from(labels[i].value).deepest);
  return taken;
}

}  // namespace corvanta::testing
