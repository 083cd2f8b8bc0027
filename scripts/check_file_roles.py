#!/usr/bin/env python3
"""Checks that every source file opens with a comment saying its role.

    ./scripts/check_file_roles.py [ROOT]

Reads the sources of ROOT's work tree that git does not ignore, added or not (a git checkout; the
repository by default): C and C++ files must open with a `//` or `/*` comment, Python files with
a docstring or a `#` comment and shell scripts with a `#` comment, after a `#!` line. A `.cpp` or
`.c` file whose first line includes its own header takes that header's comment as its role. Test
data (files under a `data/`, `golden/` or `seeds/` folder) is no source. Fails naming every file
without a role.
"""

import sys
from pathlib import Path, PurePosixPath

from tree_check_support import run_check, work_tree_files

C_SUFFIXES = {".h", ".cpp", ".c", ".inc"}
OPENINGS = {
    **{suffix: ("//", "/*") for suffix in C_SUFFIXES},
    ".py": ('"""', "#"),
    ".sh": ("#",),
}
DATA_FOLDERS = {"data", "golden", "seeds"}


def sources(root):
    for name in work_tree_files(root):
        path = PurePosixPath(name)
        if path.suffix in OPENINGS and not DATA_FOLDERS & set(path.parts[:-1]):
            yield name


def first_line(path):
    """The first line that is not blank and not a #! line, stripped; '' for an empty file."""
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text):
            if number == 0 and line.startswith("#!"):
                continue
            if line.strip():
                return line.strip()
    return ""


def opens_with_role(root, name):
    path = PurePosixPath(name)
    line = first_line(Path(root) / name)
    if line.startswith(OPENINGS[path.suffix]) and not line.startswith("#include"):
        return True
    if path.suffix in {".cpp", ".c"}:
        header = path.with_suffix(".h")
        if line == f'#include "{header.name}"' and (Path(root) / header).is_file():
            return opens_with_role(root, str(header))
    return False


def files_without_role(root):
    return [name for name in sources(root) if not opens_with_role(root, name)]


def faults(root):
    for name in files_without_role(root):
        yield f"{name}:1: opens with no comment saying its role"


if __name__ == "__main__":
    sys.exit(run_check(faults, "{count} source(s) open without their role."))
