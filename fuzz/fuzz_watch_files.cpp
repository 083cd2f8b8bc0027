// The two watch-list texts: watch.dat's line for the program named by the input's first line,
// and a watch-list file. What either reader takes in, its writer gives back unchanged.
#include <cstdint>
#include <string>

#include "debugging/watch_files.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const std::string_view text = FuzzInput(data, size).rest();
  const std::string program(first_text_line(text));
  const size_t line_end = text.find('\n');
  const std::string_view after = line_end == std::string_view::npos ? std::string_view() : text.substr(line_end + 1);

  if (const auto entries = parse_watch_dat(first_text_line(after), program)) {
    const std::string written = watch_dat_text(program, *entries);
    const auto again = parse_watch_dat(first_text_line(written), program);
    fuzz_check(again && *again == *entries);
  }
  const WatchList listed = parse_watch_list_file(text);
  for (const WatchEntry& entry : listed) fuzz_check(watch_name_storable(entry.name));
  fuzz_check(parse_watch_list_file(watch_list_file_text("program", listed)) == listed);
  return 0;
}
