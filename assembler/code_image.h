// The code image built from the lines' bytes, and the object and Intel HEX texts made from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct CodeImage {
  std::vector<uint8_t> bytes;  // 65,536 cells preset to the fill value
  std::vector<bool> written;   // which cells a line wrote
  int32_t high = -1;           // highest address written, -1 for none
  int32_t low = -1;            // lowest address written, -1 for none
};

class Assembler;

// Stores every line's bytes at its address in assembly order (a later line wins).
void build_code_image(Assembler& assembler);
// Raw bytes from start to the highest address written; empty when start lies above it.
std::string object_file_bytes(const CodeImage& image, int32_t start);
// Says that code lies below start, which the object file leaves out: where the code starts, and
// whether the file holds any of it. Empty when no code lies below start.
std::string code_below_start_note(const CodeImage& image, int32_t start);
// 16-byte data records from start; a record that no line wrote any byte of is left out,
// the shorter last record is always written; then the end-of-file record.
std::string intel_hex_text(const CodeImage& image, int32_t start);

}  // namespace corvanta
