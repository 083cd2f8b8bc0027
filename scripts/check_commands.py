#!/usr/bin/env python3
"""Checks that every modal dialog a command shows goes through the seam that shows it.

    ./scripts/check_commands.py [ROOT]

Reads the C++ sources of ROOT's work tree (tests, benchmarks and fuzz targets left out) and fails,
naming file:line, where a dialog shows by its own `exec()`, or through one of Qt's static dialog
functions (`QFileDialog::getOpenFileName`, `QMessageBox::warning` ...), rather than through
`show_modal` or the box functions (foundation/windows/show_modal.h, message_box.h, input_box.h),
which let in first what waited, so that a close that came meanwhile is not lost, and hand the keys
and clicks that waited back once the dialog is answered. An event loop's and the application's
`exec()` are no dialog's.
"""

import re
import sys
from pathlib import Path

from check_setting_names import line_of, without_comments
from tree_check_support import run_check, work_tree_files

LEFT_OUT = re.compile(r"(^|/)(tests|bench|fuzz|build[^/]*)/")
# The files that show the dialogs, and the program's main, which runs the application.
SHOWS_DIALOGS = {
    "foundation/windows/show_modal.cpp",
    "foundation/windows/message_box.cpp",
    "foundation/windows/input_box.cpp",
}
EXEC = re.compile(r"\b(\w+)\s*(\.|->)\s*exec\(\s*\)")
STATIC_DIALOG = re.compile(
    r"\bQ(File|Color|Font|Input|Message|Progress|Print)\w*::"
    r"(get\w+|information|warning|critical|question|about\w*)\s*\(")
LOOP_DECLARATION = re.compile(r"\b(?:QEventLoop|\w*Application)\s*[&*]?\s*(\w+)\b")


def sources(root):
    return [name for name in work_tree_files(root) if name.endswith((".h", ".cpp")) and not LEFT_OUT.search(name)]


def dialog_faults(name, text):
    if name in SHOWS_DIALOGS:
        return
    loops = set(LOOP_DECLARATION.findall(text))
    for match in EXEC.finditer(text):
        if match.group(1) not in loops:
            yield f"{name}:{line_of(text, match.start())}: {match.group(1)} shows by exec() rather than show_modal"
    for match in STATIC_DIALOG.finditer(text):
        yield f"{name}:{line_of(text, match.start())}: a dialog shows by {match.group(0)[:-1]} rather than show_modal"


def faults(root):
    for name in sources(root):
        text = without_comments((Path(root) / name).read_text(encoding="utf-8", errors="replace"))
        yield from dialog_faults(name, text)


if __name__ == "__main__":
    sys.exit(run_check(faults, "{count} dialogs go around their seam"))
