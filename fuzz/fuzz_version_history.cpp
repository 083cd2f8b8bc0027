// The update check's version history parser on the input as an answer's body: whatever it
// holds, a new release is announced only with a history that names it.
#include <QString>
#include <cstdint>

#include "fuzz_input.h"
#include "services/version_history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const std::string_view body = FuzzInput(data, size).rest();
  const VersionHistory history =
      parse_version_history(QString::fromUtf8(body), QStringLiteral("Corvanta"), QStringLiteral("1.00"));
  fuzz_check(!history.is_new || history.has_history);
  fuzz_check(!history.has_history || !history.latest.isEmpty());
  fuzz_check(history.is_new == (history.has_history && history.latest != QStringLiteral("1.00")));
  return 0;
}
