// What the Source Explorer's commands do with an entry: the searches that lead the editor to its
// definition, and the name "Insert Keyword" puts at the caret.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace corvanta {

// One step of the definition search. Searches run forward from the caret without regard to
// case; one that finds nothing leaves the caret where it was, and the next goes on from there.
struct DefinitionStep {
  enum Kind {
    kFirstLine,  // caret to line 1
    kFind,       // search for text
    kLineBack,   // caret to the start of the line above the caret's, so the routine's own line is searched next
  };
  Kind kind;
  QString text;
  bool operator==(const DefinitionStep&) const = default;
};

// The steps to the definition of an entry of a category (1..5); none for an empty name, an
// included entry or another category. The program's declarations follow its End line, so most
// searches first pass the first "End".
std::vector<DefinitionStep> definition_search(const QString& entry, int32_t category);

// The text before the entry's first blank; the whole entry when it has none.
QString explorer_entry_name(const QString& entry);
// That name without an array's bounds: "buf(32)   (ushort) (global)" gives "buf".
QString explorer_bare_name(const QString& entry);

// Where the entry's bare name (an array's without its bounds) stands as a whole word in the text a
// definition search found: its offset, or -1. "Dim buf(32)" holds "buf" at 4.
qsizetype name_in_match(const QString& match, const QString& entry);

// The entry's name, an array cut after its "(": "buf(32)   (ushort) (global)" gives "buf(".
QString explorer_keyword(const QString& entry);

}  // namespace corvanta
