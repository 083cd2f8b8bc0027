#!/usr/bin/env python3
"""Checks that every setting name is spelled once, in its folder's catalogue.

    ./scripts/check_setting_names.py [--folder FOLDER ...] [ROOT]

Reads the C++ sources of ROOT's work tree (tracked and new files; tests, benchmarks and fuzz
targets left out) and fails, naming file:line, where
- a setting name of a catalogue (`text_setting("...", ...)`, `on_off_setting(...)` ...), or a
  name a family of them begins ("Find Replace X*"), is written as a string in another source
  file;
- two entries share a name (names compare without regard to letter case, as the store does);
- a settings call (`get_setting`, `save_setting_num` ...) names its setting by a string instead
  of an entry, or a subkey call (`find_subkey_setting`, `save_subkey_setting`) its subkey;
- a catalogue's entry is missing from its `catalogue` list, or a catalogue from the list of
  every catalogue the tests read (mainwindow/tests/program_settings.h).
With --folder, only the files of those folders are checked for the last two rules.
"""

import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

from tree_check_support import work_tree_files

ENTRY = re.compile(r'\b(?:text_setting|number_as_stored|on_off_setting|bounded_number|fallback_number)\(\s*"([^"]*)"')
DEFINITION = re.compile(r"\binline\s+constexpr\s+Setting\s+(\w+)\s*=")
CALL_BY_STRING = re.compile(
    r'\b(get_setting_num|get_setting|save_setting_num|save_setting|find_setting|find_subkey_setting|'
    r'save_subkey_setting)\(\s*'
    r'(?:QStringLiteral\(|QString::fromLatin1\(|QLatin1String\(|u8?)?"')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PROGRAM_SETTINGS = "mainwindow/tests/program_settings.h"
NAMESPACE = re.compile(r"\bnamespace\s+corvanta::(\w+)\s*\{")
LEFT_OUT = re.compile(r"(^|/)(tests|bench|fuzz|build[^/]*)/")


def sources(root):
    return [name for name in work_tree_files(root) if name.endswith((".h", ".cpp")) and not LEFT_OUT.search(name)]


def without_comments(text):
    """The text with its comments blanked, strings and line numbers kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def reads_as_message(text):
    """A text with a placeholder or a sentence's end is a message, whatever a family begins."""
    return "%" in text or text.rstrip().endswith((".", "?", "!", ":"))


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def faults(root, folders):
    texts = {name: without_comments((Path(root) / name).read_text(encoding="utf-8", errors="replace"))
             for name in sources(root)}
    entries = []  # (file, line, name)
    first_of = {}  # lowered name -> its first entry
    for file, text in texts.items():
        for match in ENTRY.finditer(text):
            entry = (file, line_of(text, match.start()), match.group(1))
            entries.append(entry)
            first = first_of.setdefault(entry[2].lower(), entry)
            if first is not entry:
                yield f"{file}:{entry[1]}: the setting \"{entry[2]}\" has an entry already at {first[0]}:{first[1]}"

    # A name is spelled as its entry spells it; a text that differs in letter case is a caption.
    strings = defaultdict(list)  # string -> [(file, line)]
    for file, text in texts.items():
        for match in STRING.finditer(text):
            strings[match.group(1)].append((file, line_of(text, match.start())))
    entry_files = defaultdict(set)
    for file, _, name in entries:
        entry_files[name].add(file)
    for file, line, name in entries:
        if name.endswith("*"):
            # A family's names: every string it begins that is not a setting of its own.
            beginning = name[:-1]
            spelled = [(text, place) for text, places in strings.items() if text.startswith(beginning) and
                       text != name and text not in entry_files and not reads_as_message(text) for place in places]
        else:
            spelled = [(name, place) for place in strings.get(name, [])]
        for text, (other_file, other_line) in sorted(spelled, key=lambda item: item[1]):
            if other_file in entry_files[name]:
                continue
            yield (f"{other_file}:{other_line}: the setting name \"{text}\" is spelled here and in its entry at "
                   f"{file}:{line}: use the entry")

    gathering = Path(root) / PROGRAM_SETTINGS
    if gathering.is_file():
        gathered = gathering.read_text(encoding="utf-8", errors="replace")
        for file, text in texts.items():
            namespace = NAMESPACE.search(text)
            if file.endswith("settings_catalogue.h") and namespace and not (
                    f'#include "{file}"' in gathered and f"add({namespace.group(1)}::catalogue)" in gathered):
                yield f"{file}:1: the catalogue is missing from {PROGRAM_SETTINGS}, which the tests of every setting read"

    for file, text in texts.items():
        if folders and file.split("/", 1)[0] not in folders:
            continue
        for match in CALL_BY_STRING.finditer(text):
            what = ("a subkey named by a string: take it from its catalogue entry (subkey_of)"
                    if "subkey" in match.group(1) else "a setting named by a string: name its catalogue entry")
            yield f"{file}:{line_of(text, match.start())}: {what}"
        defined = DEFINITION.findall(text)
        if defined:
            listed = re.search(r"\bcatalogue\s*\{([^}]*)\}", text)
            listed_names = set(re.findall(r"&(\w+)", listed.group(1))) if listed else set()
            for name in defined:
                if name not in listed_names:
                    yield f"{file}:1: the entry {name} is missing from the file's catalogue list"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--folder", action="append", default=[])
    parser.add_argument("root", nargs="?", default=str(Path(__file__).resolve().parent.parent))
    arguments = parser.parse_args()
    found = list(faults(arguments.root, set(arguments.folder)))
    for fault in found:
        print(fault)
    if found:
        print(f"check_setting_names: {len(found)} fault(s); foundation/README.md says how to add a setting",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
