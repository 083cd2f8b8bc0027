/*
 * Decodes the hex text of the assembled lines into a byte image, then reads that image back as raw
 * bytes or as Intel HEX. build_code_image has to run first, since the other functions depend on
 * the high and low marks it sets. A mark of -1 means that no byte was stored.
 */
#include "code_image.h"

#include <algorithm>

#include "assembler.h"
#include "foundation/intel_hex_checksum.h"
#include "foundation/number_texts.h"

namespace corvanta {

void build_code_image(Assembler& a) {
  CodeImage& image = a.asm_code_image;
  AsmLineTable& table = a.asm_line_table;
  for (int32_t index = table.first(); index != AsmLineTable::end_marker(); index = table[index].next) {
    const AsmLine& line = table[index];
    int32_t address = line.address;
    // Two hex digits and a separator make one step: "3E 05" at 8000h stores 3Eh there and 05h at
    // 8001h. Bytes past FFFFh are dropped, which keeps the index inside the image.
    for (size_t i = 0; i + 1 < line.opcodes.size() && address <= 0xFFFF; i += 3, ++address) {
      image.bytes[address] = static_cast<uint8_t>(parse_hex2(std::string_view(line.opcodes).substr(i, 2)));
      image.written[address] = true;
      if (address > image.high) image.high = address;
      if (image.low < 0 || address < image.low) image.low = address;
    }
  }
}

std::string object_file_bytes(const CodeImage& image, int32_t start) {
  start = std::max(start, 0);
  // An image without code has high at -1, so it ends here for any start.
  if (start > image.high) return {};
  return std::string(image.bytes.begin() + start, image.bytes.begin() + image.high + 1);
}

std::string code_below_start_note(const CodeImage& image, int32_t start) {
  if (image.low < 0 || image.low >= start) return {};
  const std::string where = "The code starts at " + hex4h(static_cast<uint32_t>(image.low)) +
                            ", below the starting address for OBJ files creation, " +
                            hex4h(static_cast<uint32_t>(start)) + ": the OBJ file ";
  if (image.high < start) return where + "holds none of it.";
  return where + "leaves out the code below " + hex4h(static_cast<uint32_t>(start)) + ".";
}

std::string intel_hex_text(const CodeImage& image, int32_t start) {
  std::string out;
  for (int32_t address = std::max(start, 0); address <= image.high; address += 16) {
    const int32_t count = std::min(16, image.high - address + 1);
    // Only the last record can be short: from 0 to a high of 14h the records hold 16 and 5 bytes.
    bool any_written = count < 16;
    std::string record = hex2(static_cast<uint32_t>(count)) + hex4(static_cast<uint32_t>(address)) + "00";
    for (int32_t i = 0; i < count; ++i) {
      record += hex2(image.bytes[address + i]);
      any_written = any_written || image.written[address + i];
    }
    // Unwritten cells in a record that is kept go out with their fill value.
    if (!any_written) continue;
    out += ":" + record + intel_hex_checksum(record) + "\r\n";
  }
  out += ":00000001FF\r\n";
  return out;
}

}  // namespace corvanta
