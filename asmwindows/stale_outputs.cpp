/*
 * Deletes leftover build outputs by name, passing over missing files and those to be kept.
 */
#include "stale_outputs.h"

#include <filesystem>
#include <vector>

#include "assembler/output_guard.h"
#include "foundation/file_helpers.h"

namespace corvanta {

void delete_stale_outputs(const QString& folder, const QStringList& names, const QStringList& kept_files) {
  std::vector<std::filesystem::path> kept;
  // UTF-16 keeps names with non-ASCII letters intact, whatever the system's narrow encoding is.
  for (const QString& file : kept_files) kept.emplace_back(file.toStdU16String());
  for (const QString& name : names) {
    const QString path = folder + name;
    if (existing_file_name(path).isEmpty() || is_one_of_files(path.toStdU16String(), kept)) continue;
    delete_file(path);
  }
}

}  // namespace corvanta
