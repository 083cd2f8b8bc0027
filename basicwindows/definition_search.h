// Where the Quick Basic Editor's Definition command looks for the declaration of a word.
#pragma once

#include <QString>
#include <QStringList>

#include "source_index.h"

namespace corvanta {

// The texts to search for, in order, the first one found winning. A name the index of the
// file lists (not from an included file) gives the declaration form of its kind: a global
// variable's Dim, a parameter's or local's "As", a constant's Const or a symbol's Symbol, a
// label, a Proc or a Function. Any other word tries every form a declaration takes: label,
// Sub, Proc, Function, Symbol, Const, Dim, "As". Empty for an empty word.
QStringList definition_patterns(const SourceExplorerIndex& index, const QString& word);

}  // namespace corvanta
