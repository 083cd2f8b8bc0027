#include "source_index.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "compiler_core/include_lists.h"
#include "compiler_core/source_lines.h"
#include "foundation/file_helpers.h"
#include "foundation/included_files.h"
#include "foundation/inline_assembly_reading.h"
#include "foundation/line_endings.h"
#include "foundation/text_lines.h"

namespace corvanta {

namespace {

// A declared type as written after the name list, and the type word the explorer shows for it;
// the first text that starts the declaration wins.
constexpr std::array<std::pair<const char*, const char*>, 13> kDeclaredTypes{{
    {"As Bit", "boolean"},
    {"As Boolean", "boolean"},
    {"As Short", "short"},
    {"As Integer", "integer"},
    {"As Long", "long"},
    {"As Single", "single"},
    {"As Byte", "ushort"},
    {"As Word", "uinteger"},
    {"As UShort", "ushort"},
    {"As UInteger", "uinteger"},
    {"As ULong", "ulong"},
    {"As String", "string"},
    {"As StrPtr", "strptr"},
}};

QString type_suffix(const QString& word) { return "   (" + word + ")"; }

QString type_from_as(const QString& type_text) {
  for (const auto& [declared, word] : kDeclaredTypes) {
    if (type_text.startsWith(QLatin1String(declared))) return type_suffix(word);
  }
  return {};
}

// The type word of a parameter in a simplified signature.
QString type_from_word(const QString& word) {
  static const QStringList kShownAsIs{"short",    "integer", "long",   "single", "ushort",
                                      "uinteger", "ulong",   "string", "strptr"};
  if (word == "bit" || word == "boolean") return type_suffix("boolean");
  if (word == "byte") return type_suffix("ushort");
  if (word == "word") return type_suffix("uinteger");
  return kShownAsIs.contains(word) ? type_suffix(word) : QString();
}

// Cuts a name at its length suffix: "s[20]" is s.
QString strip_length_suffix(const QString& name) {
  const qsizetype bracket = name.indexOf(u'[');
  return bracket < 0 ? name : name.left(bracket);
}

// Drops every "[...]"; a text that ends inside an open bracket stays as it was.
QString remove_bracketed_parts(const QString& text) {
  if (!text.contains(u'[')) return text;
  QString kept;
  qsizetype from = 0;
  for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', from)) {
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0) return text;
    kept += QStringView(text).mid(from, open - from);
    from = close + 1;
  }
  kept += QStringView(text).mid(from);
  return kept;
}

QString simplify_parameter_types(const QString& entry) {
  QString simple = remove_bracketed_parts(entry);
  for (const auto& [declared, word] : kDeclaredTypes) simple.replace(QLatin1String(declared), QLatin1String(word));
  return simple;
}

QString without_passing_words(QString entry) {
  for (const char* word : {" ByVal ", " ByRef ", " ByRefOut "}) entry.replace(QLatin1String(word), " ");
  for (const char* word : {"(ByVal ", "(ByRef ", "(ByRefOut "}) entry.replace(QLatin1String(word), "(");
  return entry;
}

// Tabs to blanks, outer blanks removed, one blank after: every word of the line ends in a blank.
QString scan_text(QString line) {
  line.replace(u'\t', u' ');
  qsizetype first = 0;
  qsizetype end = line.size();
  while (first < end && line[first] == u' ') ++first;
  while (end > first && line[end - 1] == u' ') --end;
  return line.mid(first, end - first) + u' ';
}

// One pass over the lines of the program or of its included files. Scope runs on from line to
// line: "global" outside routines, else the name of the enclosing routine or "interrupt".
class ExplorerScan {
 public:
  ExplorerScan(SourceExplorerIndex& index, bool included) : index_(index), included_(included) {}

  QStringList include_names;  // of the program's Include lines, in order

  // The lines as the compiler cuts them.
  void scan(const QString& text) {
    for_each_line_of(text, [this](const QString& line) { scan_line(scan_text(line)); });
  }

 private:
  // An entry without its name (a parameter list with an empty item, "Proc (", "Const  =") is
  // left out: the panel, a definition search and the keyword list read the name from its start.
  void add(QStringList& list, QString entry) {
    if (entry.isEmpty() || entry.front() == u' ') return;
    if (included_) entry += " (included)";
    list << entry;
  }

  void scan_line(const QString& line) {
    const qsizetype blank1 = line.indexOf(u' ');
    const qsizetype blank2 = line.indexOf(u' ', blank1 + 1);
    const QString w1 = line.left(blank1);
    const QString w2 = blank2 < 0 ? QString() : line.mid(blank1 + 1, blank2 - blank1 - 1);
    if (w1 == "Include") {
      if (!included_) include_line(line);
    } else if (w1 == "Dim") {
      dim_line(line, blank1);
    } else if (w1 == "Symbol") {
      if (!w2.isEmpty()) add(index_.explorer_symbols, w2 + "   (" + scope_ + ")");
    } else if (w1 == "Const") {
      const_line(line, w2, blank2);
    } else if (w1 == "Proc" || w1 == "Function") {
      routine_line(line, blank1, w1 == "Function");
    } else if (w1.endsWith(u':') &&
               !begins_with_asm_mark(w1.toStdString(), MarkCase::ignored)) {  // inline assembly is no label
      const bool listed = scope_ == "global" && (after_end_ || included_);
      const QString name = w1.chopped(1);
      if (listed && !name.isEmpty()) {
        scope_ = name;
        add(index_.explorer_subroutines, name);
      }
    } else if (w1 == "Sub") {
      if (!w2.isEmpty()) {
        scope_ = w2;
        add(index_.explorer_subroutines, w2);
      }
    } else if (w1 == "End") {
      if (w2 == "Sub" || w2 == "Proc" || w2 == "Function") {
        scope_ = "global";
      } else {
        after_end_ = true;
      }
    } else if (w1 == "Return" || w1 == "Resume") {
      scope_ = "global";
    } else if (w1 == "On") {
      // Included files add no entry for their interrupt routine.
      if (!included_) add(index_.explorer_subroutines, "interrupt");
      scope_ = "interrupt";
    }
  }

  // Every file the line names, as a compile reads the list; an item that is no quoted name is
  // passed over.
  void include_line(const QString& line) {
    const std::optional<std::string> list = include_list(statement_text(line.toStdString()), "Include");
    if (!list) return;
    for (const IncludeItem& item : include_items(*list)) {
      if (!item.name.empty()) include_names << QString::fromStdString(item.name);
    }
  }

  void dim_line(const QString& line, qsizetype blank1) {
    const qsizetype as = line.indexOf(" As ", blank1 + 1);
    if (as < 0) return;
    const QString suffix = type_from_as(line.mid(as + 1)) + " (" + scope_ + ")";
    for (const QString& piece : line.mid(blank1 + 1, as - blank1 - 1).split(u',')) {
      const QString name = strip_length_suffix(piece.trimmed());
      if (!name.isEmpty()) add(index_.explorer_variables, name + suffix);
    }
  }

  void const_line(const QString& line, const QString& name, qsizetype blank2) {
    QString entry = name;
    const QString value = blank2 < 0 ? QString() : line.mid(blank2 + 1).mid(2);
    const qsizetype quote = value.startsWith(u'"') ? value.indexOf(u'"', 1) : -1;
    const qsizetype blank = value.indexOf(u' ');
    if (quote >= 0) {
      entry += "   (const " + value.left(quote + 1) + ")";
    } else if (blank >= 0) {
      entry += "   (const " + value.left(blank) + ")";
    }
    add(index_.explorer_symbols, entry + " (" + scope_ + ")");
  }

  void routine_line(const QString& line, qsizetype blank1, bool function) {
    const QString rest = line.mid(blank1 + 1);
    const qsizetype open = rest.indexOf(u'(');
    if (open < 0) return;
    const QString name = function ? strip_length_suffix(rest.left(open)) : rest.left(open);
    scope_ = name;
    QString entry = name;
    const qsizetype close = rest.indexOf(u')', open);
    if (close >= 0) {
      entry = without_passing_words(name + "   " + rest.mid(open, close - open + 1));
      if (function) entry += rest.mid(close + 1);
      entry = simplify_parameter_types(entry);
      add_parameter_variables(entry);
    }
    add(function ? index_.explorer_functions : index_.explorer_procedures, entry);
  }

  void add_parameter_variables(const QString& entry) {
    const qsizetype open = entry.indexOf(u'(');
    const qsizetype close = entry.indexOf(u')');
    if (open < 0 || close <= open) return;
    QString list = entry.mid(open + 1, close - open - 1);
    while (!list.isEmpty()) {
      const qsizetype comma = list.indexOf(u',');
      const QString parameter = comma < 0 ? list : list.left(comma);
      list = comma < 0 ? QString() : list.mid(comma + 2);
      const qsizetype blank = parameter.indexOf(u' ');
      const QString name = blank < 0 ? parameter : parameter.left(blank);
      const QString type = blank < 0 ? QString() : type_from_word(parameter.mid(blank + 1));
      add(index_.explorer_variables, name + type + " (" + scope_ + ")");
    }
  }

  SourceExplorerIndex& index_;
  const bool included_;
  QString scope_ = "global";
  bool after_end_ = false;
};

}  // namespace

const QStringList& SourceExplorerIndex::list(int32_t category) const {
  static const QStringList kNone;
  switch (category) {
    case kExplorerVariables: return explorer_variables;
    case kExplorerSymbols: return explorer_symbols;
    case kExplorerSubroutines: return explorer_subroutines;
    case kExplorerProcedures: return explorer_procedures;
    case kExplorerFunctions: return explorer_functions;
    default: return kNone;
  }
}

void SourceExplorerIndex::clear_explorer_lists() { *this = SourceExplorerIndex{}; }

SourceExplorerIndex build_source_explorer(const QString& text, const IncludeReader& read_include) {
  SourceExplorerIndex index;
  ExplorerScan program(index, false);
  program.scan(text);
  // The included files are one text: a routine left open at the end of one runs on into the next.
  // As much of it as a compile takes: the files up to the one that would go over the bound.
  QString included;
  size_t included_lines = 0;
  for (const QString& name : program.include_names) {
    const std::optional<QString> file = read_include ? read_include(name) : std::nullopt;
    if (!file) continue;
    if (static_cast<size_t>(included.size() + file->size()) > included_text_limit) break;
    const QByteArray bytes = file->toUtf8();
    included_lines += count_text_lines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (included_lines > included_line_limit) break;
    included += *file + "\r\n";
  }
  if (!included.isEmpty()) ExplorerScan(index, true).scan(included);
  return index;
}

QString include_file_path(const QString& folder, const QString& name) {
  QString path = name;
  path.replace(u'\\', u'/');
  return QDir::isAbsolutePath(path) ? path : folder + path;
}

IncludeReader include_file_reader(const QString& folder) {
  // Found and read as the compiler finds and reads it (in any letter case, in UTF-8 or the code
  // page), each file once however often it is named: the reader lives for one rebuild.
  struct Readings {
    IncludedFiles files;
    std::map<const IncludedFile*, QString> texts;
  };
  auto readings = std::make_shared<Readings>();
  return [folder, readings](const QString& name) -> std::optional<QString> {
    if (name.isEmpty()) return std::nullopt;
    const IncludedFile& file = readings->files.read(include_file_path(folder, name).toStdString());
    if (!file.ok()) return std::nullopt;
    auto [text, added] = readings->texts.try_emplace(&file);
    if (added) text->second = QString::fromStdString(file.text);
    return text->second;
  };
}

QString explorer_title(int32_t category) {
  static const std::array<const char*, 5> kTitles{"Variables", "Symbols & Constants", "Subroutines", "Procedures",
                                                  "Functions"};
  return category >= 1 && category <= 5 ? QString(kTitles[category - 1]) : QString();
}

QStringList explorer_display(const QStringList& list, bool sort_by_name) {
  QStringList display = list;
  if (sort_by_name) std::stable_sort(display.begin(), display.end());
  return display;
}

}  // namespace corvanta
