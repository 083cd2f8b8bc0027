// The Source Explorer's index over a program and the two files "a.bas" and "b.bas" beside it, the
// three cut from the input at NUL bytes and the included ones read as a rebuild reads them. Every
// entry begins with its name, and sorting by name keeps every entry.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "basicwindows/source_index.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const auto pieces = FuzzInput(data, size).texts('\0', 3);
  const std::filesystem::path& work = fuzz_work_folder("source_index");
  const char* const names[] = {"a.bas", "b.bas"};
  for (size_t i = 0; i < 2; ++i)
    if (!fuzz_write_file(work / names[i], i + 1 < pieces.size() ? pieces[i + 1] : std::string_view())) return 0;
  const QString folder = QString::fromStdString(work.string()) + "/";
  const SourceExplorerIndex index = build_source_explorer(QString::fromUtf8(pieces[0]), include_file_reader(folder));
  for (int32_t category = kExplorerVariables; category <= kExplorerFunctions; ++category) {
    const QStringList& list = index.list(category);
    for (const QString& entry : list) fuzz_check(!entry.isEmpty() && entry[0] != u' ');
    QStringList sorted = explorer_display(list, true);
    fuzz_check(std::is_sorted(sorted.begin(), sorted.end()));
    QStringList kept = list;
    std::sort(kept.begin(), kept.end());
    std::sort(sorted.begin(), sorted.end());
    fuzz_check(kept == sorted);
  }
  return 0;
}
