#include "basic_map_loader.h"

#include <QFile>
#include <filesystem>
#include <string>

#include "assembler/listing_writer.h"
#include "foundation/file_helpers.h"
#include "foundation/number_texts.h"
#include "foundation/program_companions.h"
#include "foundation/text_lines.h"

namespace corvanta {

namespace {

constexpr std::string_view include_marker = "'INCLUDED FROM FILE: ";

// Reads up to the end of the user code, a line at a time; an address that is not four hex digits
// empties the map. The lines are looked at where they lie in the file's bytes: a listing may have
// millions of them, and only the included files' names become texts.
class ListingReading {
 public:
  ListingReading(BasicLineMap& map, SimDirectives& directives) : map_(map), directives_(directives) {}

  // False once the user code ends.
  bool take(std::string_view line) {
    const std::string_view tail = listing_source_text(line);
    if (tail == "; Library code" || tail == "; End of user code") return false;
    if (tail.starts_with("; " + std::to_string(expected_) + ":")) {
      if (const size_t at = tail.find(include_marker); at != std::string_view::npos) {
        const std::string_view name = tail.substr(at + include_marker.size());
        map_.basic_include_files.push_back(QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())));
        include_base_ = expected_ + 1;
      }
      address_ = parse_hex4(listing_column(line, kListingAddress));
      if (address_ < 0 || address_ > 0xFFFF) {
        map_.init_basic_tracking();
        return false;
      }
      map_.basic_track_file[address_] = static_cast<int32_t>(map_.basic_include_files.size());
      map_.basic_track_line[address_] = expected_ - include_base_;
      ++map_.mapped_count;
      ++expected_;
    }
    if (tail.starts_with(";       #simio ")) directives_.simdir_add(tail.substr(15), address_, 1);
    else if (tail.starts_with(";       #sim ")) directives_.simdir_add(tail.substr(13), address_, 0);
    return true;
  }

 private:
  BasicLineMap& map_;
  SimDirectives& directives_;
  int32_t expected_ = 1, address_ = 0, include_base_ = 0;
};

std::filesystem::path local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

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
    if (!program_companion_present(local_path(base + QLatin1String(ext)))) return false;
  const std::filesystem::path listing = program_companion(local_path(base + QStringLiteral(".lst")));
  const QString listing_path = listing.empty() ? base + QStringLiteral(".lst") : QFile::decodeName(listing.c_str());
  if (nothing_at(listing_path)) return false;
  // Line by line as it is read, what it gave dropped when the file is refused: the listing pane
  // may hold a listing of 420 MB already.
  ListingReading reading(map, directives);
  const InputFile file = read_source_lines(QFile::encodeName(listing_path).toStdString(),
                                           [&reading](std::string_view line) { return reading.take(line); });
  if (!file.ok()) {
    directives.simdir_clear();
    map.basic_include_files.clear();
    map.init_basic_tracking();
    if (listing_refusal) *listing_refusal = QString::fromLocal8Bit(file.message);
    return false;
  }
  if (map.mapped_count == 0) return false;
  const std::filesystem::path source =
      program_companion(local_path(base + QStringLiteral(".bas")), local_path(auto_start_bas_file));
  map.basic_source = source.empty() ? base + QStringLiteral(".bas") : QFile::decodeName(source.c_str());
  return !source.empty() && same_file_ignoring_case(map.basic_source, auto_start_bas_file);
}

}  // namespace corvanta
