// The Simulation Log Viewer's .log reader on the input as a file: a file it loads is saved and
// read again to the same rows; a file it refuses leaves the store empty.
#include <cstdint>
#include <filesystem>
#include <string>

#include "debugging/log_file.h"
#include "foundation/output_file.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const std::filesystem::path& folder = fuzz_work_folder("log");
  const std::string_view text = FuzzInput(data, size).rest();
  fuzz_write_file(folder / "in.log", text);

  LogRowStore store;
  const LogFileRead read = read_log_file(folder / "in.log", store, size % 2 == 0);
  if (read != LogFileRead::loaded) {
    fuzz_check(store.log_row_count() == 0);
    return 0;
  }
  fuzz_check(write_file_atomically(folder / "out.log", log_file_text(store)).empty());
  LogRowStore again;
  fuzz_check(read_log_file(folder / "out.log", again, true) == LogFileRead::loaded);
  fuzz_check(again.log_row_count() == store.log_row_count());
  for (int32_t n = 1; n <= store.log_row_count(); ++n) fuzz_check(again.row(n) == store.row(n));
  return 0;
}
