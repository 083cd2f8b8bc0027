// The questions of the INT command in modes 0 and 2 and how an answer is read: the byte the
// interrupting device puts on the data bus, or a reason to ask again.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace corvanta {

// The question for mode 0 (choice of RST) or mode 2 (vector), with "Wrong entry." in front
// when an earlier answer was refused.
QString interrupt_question(int32_t mode, bool after_wrong_entry);

// The data-bus byte for a non-empty answer: mode 0 reads the leading decimal number 1..8 and
// gives RST 00H..38H (C7h + 8 x (choice - 1)); mode 2 reads two hex digits (one digit gets a
// "0" in front) that must be even. nullopt = wrong entry.
std::optional<uint8_t> interrupt_answer(int32_t mode, const QString& answer);

}  // namespace corvanta
