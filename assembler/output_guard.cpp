#include "output_guard.h"

#include <array>
#include <system_error>
#include <utility>

#include "line_text.h"

namespace corvanta {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTakenExtensions = {{
    {"asm", "ASM files are assembler sources"},
    {"inc", "INC files are assembler include files"},
    {"bas", "BAS files are BASIC sources"},
    {"lst", "LST files are the assembler's listings"},
    {"obj", "OBJ files are the object files themselves"},
    {"hex", "HEX files are the Intel HEX files the assembler writes"},
    {"log", "LOG files are saved simulation logs"},
    {"txt", "TXT files are the simulation logs (log.txt, io.txt) and saved watch lists"},
    {"dat", "DAT files are the watch variable lists (watch.dat)"},
}};

bool is_letters_or_digits(std::string_view text) {
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string comparable(const std::filesystem::path& path) { return to_lower(path.lexically_normal().string()); }

}  // namespace

std::string refused_copy_extension_reason(std::string_view extension) {
  const std::string lower = to_lower(extension);
  for (const auto& [taken, reason] : kTakenExtensions) {
    if (lower == taken) return std::string(reason) + ", and a copy under that extension could replace one.";
  }
  return {};
}

std::string copy_extension_from_setting(std::string_view stored) {
  const std::string lower = to_lower(stored);
  const bool usable = lower.size() >= 3 && lower.size() <= 4 && is_letters_or_digits(lower) &&
                      refused_copy_extension_reason(lower).empty();
  return usable ? lower : std::string("bin");
}

bool is_one_of_files(const std::filesystem::path& path, const std::vector<std::filesystem::path>& files) {
  const std::string wanted = comparable(path);
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    if (comparable(file) == wanted || std::filesystem::equivalent(path, file, error)) return true;
  }
  return false;
}

}  // namespace corvanta
