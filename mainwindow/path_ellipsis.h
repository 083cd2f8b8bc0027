// The shortened path the program label shows when the full path is wider than the label: an
// ellipsis, a blank and as much of the path's end as fits.
#pragma once

#include <QString>
#include <functional>

namespace corvanta {

// `width` measures a text in the label's font. Empty when the path fits within `limit`;
// otherwise the ellipsis + " " + the longest tail that fits (the last character when none
// does), a leading ":" and then a leading blank of the tail removed.
QString shortened_path(const QString& path, int limit, const std::function<int(const QString&)>& width);

}  // namespace corvanta
