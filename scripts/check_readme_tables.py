#!/usr/bin/env python3
"""Checks that every folder README's file table is true to its folder.

    ./scripts/check_readme_tables.py [ROOT]

Reads the files of ROOT's work tree that git does not ignore, added or not (a git checkout; the
repository by default). For each top folder
with a README.md, the first cell of every row of a table of files (its first header cell "file",
"folder", "script" or "test") names files in backticks: `name.*` or a bare
`name` is a header and its source, `name.h` one file, `sub/` a folder. A heading `## sub/` makes
the rows below it name files of that subfolder. Fails, naming README:line or the file, when a row
names something the folder does not hold, or when a source of the folder (outside `tests/`) is
named by no row, so that a reader who knows only the README finds every file.
"""

import re
import sys
from pathlib import PurePosixPath

from tree_check_support import run_check, work_tree_files

# The files a README must name; tests/ folders are described as a whole.
SOURCE_SUFFIXES = {".h", ".cpp", ".c", ".inc", ".py", ".sh"}
STEM_SUFFIXES = [".h", ".cpp", ".c"]
TOKEN = re.compile(r"`([^`]+)`")
# The first header cell of the tables whose rows name files.
FILE_TABLE_HEADERS = {"file", "files", "folder", "script", "test"}
SECTION = re.compile(r"^##\s+`?([\w./-]+/)`?\s*$")


def resolve(token, base, files):
    """The files a token names below base, or an empty set."""
    token = token.strip()
    if token.endswith("/"):
        prefix = f"{base}/{token}"
        return {name for name in files if name.startswith(prefix)}
    if token.endswith(".*"):
        stem = token[:-2]
        return {f"{base}/{stem}{suffix}" for suffix in STEM_SUFFIXES} & files
    path = f"{base}/{token}"
    if path in files:
        return {path}
    if PurePosixPath(token).suffix:
        return set()
    return {f"{path}{suffix}" for suffix in STEM_SUFFIXES} & files


def first_cell_tokens(line):
    cells = line.strip().strip("|").split("|")
    return TOKEN.findall(cells[0]) if cells else []


def first_cell(line):
    return line.strip().strip("|").split("|")[0].strip().lower()


def table_rows(readme_text):
    """Yields (line number, section subfolder or '', first-cell tokens) of every body row of a
    table of files; other tables (a table of run kinds, say) are prose."""
    section = ""
    in_table = in_file_table = False
    for number, line in enumerate(readme_text.splitlines(), start=1):
        heading = SECTION.match(line)
        if heading:
            section = heading.group(1).rstrip("/")
        is_row = line.lstrip().startswith("|")
        if is_row and not in_table:
            in_file_table = first_cell(line) in FILE_TABLE_HEADERS
        in_table = is_row
        if heading or line.startswith("#"):
            continue
        if not is_row or not in_file_table or set(line.strip()) <= set("|-: "):
            continue
        tokens = first_cell_tokens(line)
        if tokens:
            yield number, section, tokens


def folder_faults(folder, readme_text, files):
    """Yields the faults of one folder's README against the files of the work tree."""
    named = set()
    for number, section, tokens in table_rows(readme_text):
        base = f"{folder}/{section}" if section else folder
        previous_dir = ""
        for token in tokens:
            found = resolve(token, base, files)
            if not found and "/" in token and section:
                found = resolve(token, folder, files)
            if not found and previous_dir and "/" not in token:
                found = resolve(token, f"{base}/{previous_dir}", files)
            if not found:
                yield f"{folder}/README.md:{number}: `{token}` names no file of {base}/"
                continue
            named |= found
            if "/" in token.rstrip("/"):
                previous_dir = str(PurePosixPath(token).parent)
    for name in sorted(files):
        path = PurePosixPath(name)
        if path.parts[0] != folder or "tests" in path.parts or path.suffix not in SOURCE_SUFFIXES:
            continue
        if name not in named:
            yield f"{name}:1: named in no file table of {folder}/README.md"


def faults(root):
    files = set(work_tree_files(root))
    for readme in sorted(name for name in files if re.fullmatch(r"[^/]+/README\.md", name)):
        folder = readme.split("/", 1)[0]
        with open(f"{root}/{readme}", encoding="utf-8") as text:
            yield from folder_faults(folder, text.read(), files)


if __name__ == "__main__":
    sys.exit(run_check(faults, "{count} fault(s) in the READMEs' file tables."))
