// The maker's server addresses: nothing without a setting, https unless http is written out.
#include <gtest/gtest.h>

#include "foundation/tests/qstring_printer.h"

#include "services/maker_server.h"

namespace corvanta {
namespace {

// Checks how a typed server address becomes a page address, and how the program's full name
// becomes the path of its version history page.
TEST(MakerServerTest, PageAddresses) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"   ", ""},
      {"example.org", "https://example.org/bugreport.php"},
      {"example.org/", "https://example.org/bugreport.php"},
      {"https://example.org/corvanta", "https://example.org/corvanta/bugreport.php"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/bugreport.php"},
      {"ftp://example.org", ""},
      {"https://", ""},
  };
  for (const auto& [address, expected] : cases) {
    // A refused address gives no value, compared here as an empty string, so "" in the table means
    // no page.
    const std::optional<QUrl> url = maker_page_url(QString::fromLatin1(address), bug_report_page);
    EXPECT_EQ(url ? url->toString() : QString(), QString::fromLatin1(expected)) << address;
  }
}

// The expected paths lack the first word and a closing "Studio"; the rest is joined in lower case,
// "Z80 Basic" giving "z80basic".
TEST(MakerServerTest, VersionHistoryPathFromTheFullName) {
  EXPECT_EQ(version_history_path(QStringLiteral("Quillmoor Corvanta")), QStringLiteral("/versionhistorycorvanta.php"));
  EXPECT_EQ(version_history_path(QStringLiteral("Quillmoor Z80 Basic Studio")),
            QStringLiteral("/versionhistoryz80basic.php"));
}

}  // namespace
}  // namespace corvanta
