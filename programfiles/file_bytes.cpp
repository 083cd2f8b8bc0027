/*
 * Words a failed read for the user; load_intel_hex calls it when ok() is false.
 */
#include "file_bytes.h"

namespace corvanta {

std::string program_file_failure(const InputFile& file) {
  return file.fault == InputFileFault::unreadable ? std::string(unreadable_file_message) : file.message;
}

}  // namespace corvanta
