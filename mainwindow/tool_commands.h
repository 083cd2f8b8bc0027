// The Tools menu's window commands: each item opens the tool window of its number through the
// tool-window links; a window already open is only raised.
#pragma once

#include <array>
#include <cstdint>

namespace corvanta {

struct ToolCommand {
  const char* item;  // the menu item's control name
  int16_t window;    // the window's number
};

inline constexpr std::array<ToolCommand, 17> tool_commands = {{
    {"menueditor", 2},
    {"menudisassembler", 9},
    {"menuperipheral", 5},
    {"menuio", 20},
    {"menueditor2", 3},
    {"menueditor3", 4},
    {"menuzxspectrum", 23},
    {"menuioterm2", 25},
    {"menuioterm", 22},
    {"menuvideo", 7},
    {"menuassembler", 17},
    {"menucompiler", 16},
    {"menuieee754", 13},
    {"menulogviewer", 26},
    {"menuinteractive", 27},
    {"menuwatch", 39},
    {"menuexternal", 21},
}};

}  // namespace corvanta
