// What the window needs to run the outside assembler and read what it leaves: the argument
// list, the file names it cannot take, the include lines it needs as full paths, and the
// error count and error lines of its listing.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "assembler/error_list.h"

namespace corvanta {

// The options split like a command line (quotes group), then the source path as one argument.
QStringList outside_assembler_arguments(const QString& options, const QString& source_path);

// The refusal for a source the outside assembler cannot take; "" when it can.
QString outside_assembler_name_problem(const QString& folder, const QString& name);

// The number after the listing's last "="; nothing unless it is a whole number of 0 or more in
// the 32-bit range, which makes the run a failed one.
std::optional<int32_t> outside_listing_error_count(const QString& listing);

// One entry per source line with errors: lines holding " line NNNN: " (file "", kind 1); a
// line whose NNNN is no number in range (rounded, halves to even) gives no entry.
std::vector<AsmErrorEntry> outside_listing_error_lines(const QString& listing);

// Checks the include lines of the source: each needs its file in double quotes as a full path
// to an existing file. A bare name may be completed with folder when ask(question) says yes;
// text then holds the repaired lines. "" when the run may go on, else the message to show
// ("-" when the user declined the repair and nothing more is to be said).
QString check_outside_includes(QString& text, const QString& folder, const std::function<bool(const QString&)>& ask);

}  // namespace corvanta
