// The Viewer's head of a text file, the input as the file with the bound on what is shown from
// its first two bytes. A file within the bound is shown whole; of a longer one the lines that fit
// are shown whole (the bytes that fit when no line ends in them), then the note that says so.
#include <cstdint>
#include <string>
#include <string_view>

#include "debugging/text_file_head.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const size_t limit = input.word() % 512;
  const std::string_view bytes = input.rest();
  const std::string path = (fuzz_work_folder("text_file_head") / "log.txt").string();
  if (!fuzz_write_file(path, bytes)) return 0;
  const TextFileHead head = read_text_file_head(path, limit);
  fuzz_check(head.readable && head.refusal.empty());
  if (bytes.size() <= limit) {
    fuzz_check(head.text == bytes);
    return 0;
  }
  const std::string_view fits = bytes.substr(0, limit);
  const size_t last_end = fits.find_last_of("\r\n");
  const std::string_view shown = last_end == std::string_view::npos ? fits : fits.substr(0, last_end + 1);
  fuzz_check(std::string_view(head.text).starts_with(shown));
  const std::string note = "[The first " + std::to_string(shown.size()) + " of the " + std::to_string(bytes.size()) +
                           " bytes of " + path + " are shown.]\r\n";
  fuzz_check(std::string_view(head.text).ends_with(note));
  return 0;
}
