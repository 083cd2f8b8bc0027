// TAP tape files: blocks, each a two-byte little-endian length and that many bytes. The tape
// buffer holds a loaded file without the length fields; a buffer the ROM has saved already is
// a whole TAP image. A damaged file is refused whole, and a save replaces the old file only
// once the new one is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zx_services.h"

namespace corvanta {

struct TapLoad {
  bool ok = false;
  std::string error;            // the message when not ok
  std::vector<uint8_t> blocks;  // the blocks' bytes without their lengths
};

// The blocks of a TAP image; an image that ends inside a block or its length is refused.
TapLoad tap_blocks(const std::vector<uint8_t>& image);

// Reads a TAP file; on success the tape holds its blocks (loading layout), otherwise the tape
// is left as it was.
TapLoad load_tap_file(const std::string& path, ZxTape& tape);

// The message for a tape whose saved block is too long for a TAP file; empty when none is.
std::string oversized_block_message(const ZxTape& tape);

// Writes bytes 0..tape_end of the buffer through a temporary file renamed over `path`; a tape
// with an oversized block is refused. Returns an empty text on success, else the message.
std::string save_tap_file(const std::string& path, const ZxTape& tape);

}  // namespace corvanta
