#include "builtin_names.h"

#include <array>

namespace corvanta {

bool is_builtin_name(std::string_view name) {
  static constexpr std::array<std::string_view, 52> kNames = {
      "CShort",  "CInteger",   "CLong",      "CSingle",   "CUShort",   "CUInteger",  "CULong",     "Pointer", "Peek",
      "Poke",    "Get",        "Put",        "SetBit",    "ResetBit",  "InvertBit",  "TestBit",    "MakeBit", "Sqr",
      "Sin",     "Cos",        "Tan",        "Exp",       "Ln",        "Log",        "Asc",        "Chr",     "Len",
      "FillStr", "InStr",      "LeftStr",    "RightStr",  "MidStr",    "LTrim",      "RTrim",      "StrValB", "StrValW",
      "StrValL", "StrValS",    "InStrRev",   "LTrimChr",  "RTrimChr",  "CountChr",   "ReplaceChr", "LCase",   "UCase",
      "HexStr",  "DecFromHex", "ReverseStr", "LShiftStr", "RShiftStr", "LRotateStr", "RRotateStr"};
  if (name.ends_with("()")) name.remove_suffix(2);
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

}  // namespace corvanta
