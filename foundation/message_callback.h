// How foundation code without windows shows a message: the caller passes the system's message
// box (or, in tests, something that records the call).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace corvanta {

// Message box styles used by the foundation.
inline constexpr int32_t kMsgboxError = 16;
inline constexpr int32_t kMsgboxInformation = 64;

// text, style (kMsgboxError ...), title ("" = the product name), as my_msgbox takes them.
using ShowMessage = std::function<void(const QString& text, int32_t style, const QString& title)>;

}  // namespace corvanta
