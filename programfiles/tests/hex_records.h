// Intel HEX test records built from their digits, with a correct checksum added.
#pragma once

#include <string>

#include "foundation/intel_hex_checksum.h"

namespace corvanta {

inline std::string record(const std::string& digits) { return ":" + digits + intel_hex_checksum(digits); }

inline const std::string end_record = ":00000001FF";

}  // namespace corvanta
