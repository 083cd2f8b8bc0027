// Reads the tracking and breakpoint-stop marks back from an editor in tests.
#pragma once

#include <Qsci/qsciscintilla.h>

#include "foundation/editor/editor_control.h"

namespace corvanta {

// The editor control's marker numbers of the current instruction, the next one and a stop.
constexpr int kPcMarker = 3, kNextMarker = 4, kBreakMarker = 5;

// The first line (from 1) carrying the marker; 0 when none.
inline int marked_line(const EditorControl* editor, int marker) {
  return editor->scintilla()->markerFindNext(0, 1 << marker) + 1;
}

}  // namespace corvanta
