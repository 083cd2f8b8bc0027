// The number a typed answer or a field of a text holds, for readers that take the whole text
// (blanks around it allowed) rather than its leading number; see checked_number.h for why the
// 32-bit form can be nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace corvanta {

// Nothing when the trimmed text is not a decimal number.
std::optional<double> whole_text_number(const QString& text);

// That number rounded, halves to even; nothing as well when it is outside the 32-bit range.
std::optional<int32_t> rounded_text_number(const QString& text);

}  // namespace corvanta
