#!/usr/bin/env python3
"""Checks that every command of a window runs through the seam that ends it, and every modal
dialog through the one that shows it.

    ./scripts/check_commands.py [ROOT]

Reads the C++ sources of ROOT's work tree (tests, benchmarks and fuzz targets left out) and fails,
naming file:line, where
- a signal that runs a command is connected to its slot without `as_command`
  (foundation/windows/command_end.h), which drops what was pressed while the command worked: a
  menu item's `QAction::triggered`, a `QShortcut`'s or a drop-down list's `activated`, any
  `...clicked` or `...Clicked` signal, `returnPressed`, and a menu item made with its slot by
  `addAction(text, receiver, slot)`. A slot that only closes its dialog or window (`accept`,
  `reject`, `done`, `close`, `hide`), passes the signal on (`emit`) or gives the keys to the menu bar
  (F10, as Alt does) is no command;
- a dialog shows by its own `exec()`, or through one of Qt's static dialog functions
  (`QFileDialog::getOpenFileName`, `QMessageBox::warning` ...), rather than through
  `show_modal` or the box functions (foundation/windows/show_modal.h, message_box.h,
  input_box.h), which let in first what waited, so that a close that came meanwhile is not lost.
  An event loop's and the application's `exec()` are no dialog's.
"""

import re
import sys
from pathlib import Path

from check_setting_names import line_of, without_comments
from tree_check_support import run_check, work_tree_files

LEFT_OUT = re.compile(r"(^|/)(tests|bench|fuzz|build[^/]*)/")
COMMAND_SIGNAL = re.compile(
    r"&QAction::triggered\b|&\w+::(\w*[cC]licked|returnPressed)\b|&(QShortcut|QComboBox)::activated\b")
NO_COMMAND = re.compile(
    r"^(&\w+::(accept|reject|done|close|hide)|&MenuBarKeys::open|\[[^\]]*\]\s*(\([^)]*\))?\s*\{\s*emit\b)")
ADD_ACTION_WITH_SLOT = re.compile(r"\baddAction\(")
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


def call_arguments(text, open_paren):
    """The top-level arguments of the call whose '(' is at open_paren, and the offset after ')'."""
    depth, start, arguments = 0, open_paren + 1, []
    i = open_paren
    while i < len(text):
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                arguments.append(text[start:i].strip())
                return arguments, i + 1
        elif c == "," and depth == 1:
            arguments.append(text[start:i].strip())
            start = i + 1
        i += 1
    return arguments, len(text)


def runs_as_command(slot):
    return slot.startswith("as_command(") or bool(NO_COMMAND.match(slot))


def command_faults(name, text):
    for match in re.finditer(r"\bconnect\(", text):
        arguments, _ = call_arguments(text, match.end() - 1)
        if len(arguments) < 3 or not COMMAND_SIGNAL.fullmatch(arguments[1]):
            continue
        if not runs_as_command(arguments[-1]):
            yield f"{name}:{line_of(text, match.start())}: {arguments[1]} runs a command without as_command"
    for match in ADD_ACTION_WITH_SLOT.finditer(text):
        arguments, _ = call_arguments(text, match.end() - 1)
        if len(arguments) >= 3 and not runs_as_command(arguments[-1]):
            yield f"{name}:{line_of(text, match.start())}: a menu item's slot runs without as_command"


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
        yield from command_faults(name, text)
        yield from dialog_faults(name, text)


if __name__ == "__main__":
    sys.exit(run_check(faults, "{count} commands or dialogs go around their seam"))
