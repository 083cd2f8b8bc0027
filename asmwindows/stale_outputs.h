// The delete of the outputs an earlier build left, before a build and after a failed one. It
// never takes a file the build reads: a stale name that is the source open in the window or an
// included file is that file, not an output.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanta {

// Deletes those of the names in folder (ending in "/") that exist, except the kept files.
void delete_stale_outputs(const QString& folder, const QStringList& names, const QStringList& kept_files);

}  // namespace corvanta
