#include "basic_map_loader.h"

#include <string>

#include "assembler/listing_writer.h"
#include "foundation/file_helpers.h"
#include "foundation/number_texts.h"
#include "foundation/text_lines.h"

namespace corvanta {

namespace {

constexpr std::string_view include_marker = "'INCLUDED FROM FILE: ";

// Reads up to the end of the user code; an address that is not four hex digits empties the map.
// The lines are looked at where they lie in the file's bytes: a listing may have hundreds of
// thousands of them, and only the included files' names become texts.
void read_listing(std::string_view listing, BasicLineMap& map, SimDirectives& directives) {
  int32_t expected = 1, address = 0, include_base = 0;
  for (TextLines lines(listing); lines.next();) {
    const std::string_view line = lines.line();
    const std::string_view tail = listing_source_text(line);
    if (tail == "; Library code" || tail == "; End of user code") return;
    if (tail.starts_with("; " + std::to_string(expected) + ":")) {
      if (const size_t at = tail.find(include_marker); at != std::string_view::npos) {
        const std::string_view name = tail.substr(at + include_marker.size());
        map.basic_include_files.push_back(QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())));
        include_base = expected + 1;
      }
      address = parse_hex4(listing_column(line, kListingAddress));
      if (address < 0 || address > 0xFFFF) {
        map.init_basic_tracking();
        return;
      }
      map.basic_track_file[address] = static_cast<int32_t>(map.basic_include_files.size());
      map.basic_track_line[address] = expected - include_base;
      ++map.mapped_count;
      ++expected;
    }
    if (tail.starts_with(";       #simio ")) directives.simdir_add(tail.substr(15), address, 1);
    else if (tail.starts_with(";       #sim ")) directives.simdir_add(tail.substr(13), address, 0);
  }
}

}  // namespace

bool loadbasicstepbystep(const QString& program_path, const QString& auto_start_bas_file, BasicLineMap& map,
                         SimDirectives& directives, QString* listing_refusal) {
  directives.simdir_clear();
  map.basic_include_files.clear();
  map.basic_source.clear();
  map.init_basic_tracking();
  if (!program_path.endsWith(QStringLiteral(".obj")) && !program_path.endsWith(QStringLiteral(".hex"))) return false;
  const QString base = program_path.left(program_path.size() - 4);
  for (const char* ext : {".bas", ".asm"})
    if (existing_file_name(base + QLatin1String(ext)).isEmpty()) return false;
  const QString listing_path = base + QStringLiteral(".lst");
  if (nothing_at(listing_path)) return false;
  const InputFile file = read_source_file(listing_path);
  if (!file.ok()) {
    if (listing_refusal) *listing_refusal = QString::fromLocal8Bit(file.message);
    return false;
  }
  read_listing(file.bytes, map, directives);
  if (map.mapped_count > 0) map.basic_source = base + QStringLiteral(".bas");
  return map.mapped_count > 0 &&
         QString::compare(base + QStringLiteral(".bas"), auto_start_bas_file, Qt::CaseInsensitive) == 0;
}

}  // namespace corvanta
