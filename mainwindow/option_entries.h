// How the typed answers of the Options menu's number entries are read: the leading number of
// the answer, or four hexadecimal digits for addresses, each checked against its range.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace corvanta {

// An address typed as up to four hex digits (a short one padded with "0" on the left, any
// letter case); -1 for anything else, five digits included.
int32_t entered_address(const QString& answer);

// "Change Ultimate Rate Refresh Interval": the rounded leading number when within 1..2000.
std::optional<int32_t> ultimate_interval_entry(const QString& answer);

// "Change Clock Frequency": the leading number in MHz when within 0.01..120 ("3.5MHz" is 3.5).
std::optional<float> clock_entry(const QString& answer);

// The stored text of a clock: up to seven significant digits, no zero before a leading
// point: 3.5 -> "3.5", 0.25 -> ".25", 4 -> "4".
QString clock_setting_text(float mhz);

// "Configure Info Message Frames": the rounded leading number clamped to low..high; nullopt
// when it is 0 (Cancel, empty or no number), which ends the command.
std::optional<int32_t> clamped_entry(const QString& answer, int32_t low, int32_t high);

}  // namespace corvanta
