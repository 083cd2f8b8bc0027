// The main window's items that open the tool and service windows, in the standard order of the
// windows they open, and the help viewer last.
#pragma once

namespace corvanta {

inline constexpr const char* tool_window_items[] = {
    "menueditor",  "menueditor2",      "menueditor3",   "menuperipheral", "menuassembler", "menuvideo",
    "menubreak",   "menudisassembler", "menucompiler",  "menuieee754",    "menulogviewer", "menuinteractive",
    "menuio",      "menuexternal",     "menuioterm",    "menuzxspectrum", "menuioterm2",   "menuwatch",
    "menuupdates", "menubugreport",    "menuhelptopics"};

}  // namespace corvanta
