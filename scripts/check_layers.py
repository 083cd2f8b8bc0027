#!/usr/bin/env python3
"""Checks that every folder includes only its own headers and those of lower layers.

    ./scripts/check_layers.py [ROOT]

Reads the C and C++ sources of ROOT's work tree that git does not ignore, added or not (a git
checkout; the repository by default), finds each `#include "folder/..."` and fails, naming
file:line and the rule it breaks, when the folder is neither the file's own nor in a lower layer,
or when either folder is missing from LAYERS.
A new folder joins the table below with its first source.
"""

import re
import sys
from pathlib import Path, PurePosixPath

from tree_check_support import work_tree_files

# Low to high. A folder may include headers of its own folder and of lower layers only; its
# tests/ may include what the folder may.
LAYERS = [
    ["foundation"],
    ["engine", "assembler", "compiler_core", "programfiles"],
    ["disassembler", "codegen"],
    ["compiler"],
    ["run"],
    ["services"],
    ["asmwindows", "debugging", "peripherals", "codetools"],
    ["basicwindows"],
    ["mainwindow"],
    ["app", "bench", "fuzz", "examples"],
]

SOURCE_SUFFIXES = {".h", ".cpp", ".c", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')

LAYER_OF = {folder: layer for layer, folders in enumerate(LAYERS) for folder in folders}


def sources(files):
    return [name for name in files if PurePosixPath(name).suffix in SOURCE_SUFFIXES]


def top_folders(files):
    return {name.split("/", 1)[0] for name in files if "/" in name}


def folder_text(folder):
    return f"{folder}/ (layer {LAYER_OF[folder]})"


def violations(root):
    """Yields 'file:line: what is wrong' for every include that breaks the layers."""
    files = work_tree_files(root)
    folders = top_folders(files)
    for name in sources(files):
        own = name.split("/", 1)[0] if "/" in name else ""
        lines = (Path(root) / name).read_text(encoding="utf-8", errors="replace").splitlines()
        if own not in LAYER_OF:
            yield f"{name}:1: the folder {own or '(top)'}/ is not in the layer table of scripts/check_layers.py"
            continue
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if included == own:
                continue
            if included not in LAYER_OF:
                if included in folders:
                    yield (f"{name}:{number}: includes {included}/, a folder that is not in the layer table of "
                           "scripts/check_layers.py")
                continue
            if LAYER_OF[included] >= LAYER_OF[own]:
                yield (f"{name}:{number}: {folder_text(own)} includes {folder_text(included)}: a folder may "
                       "include only its own headers and those of lower layers")


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = list(violations(root))
    for violation in found:
        print(violation)
    if found:
        print(f"{len(found)} include(s) break the layers; see the table in scripts/check_layers.py.",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
