#!/usr/bin/env python3
"""The README table check over a small git tree: each kind of fault it must find, and what it lets pass."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_readme_tables  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

README = """# engine/

| file | purpose |
| --- | --- |
| `bus.*` | a header and its source |
| `step` | named without its ending |
| `table.inc`, `gone.h` | the second names a file that is not there |
| `tests/` | the tests, as a whole |

| file | `not_a_file` in a later cell |
| --- | --- |
| `tests/fixture.h`, `helper.h` | the second beside the first |

## sub/

| file | purpose |
| --- | --- |
| `part.*` | a file of the subfolder |
| `bus.h` | not in the subfolder |

| kind | a table of other things, whose names are no files |
| --- | --- |
| `quiet` | not checked |
"""

# file -> its text; the comment says what the check must make of it.
TREE = {
    "engine/README.md": README,
    "engine/bus.h": "", "engine/bus.cpp": "",  # named as `bus.*`
    "engine/step.h": "",  # named as `step`
    "engine/table.inc": "",
    "engine/tests/fixture.h": "", "engine/tests/helper.h": "", "engine/tests/bus_test.cpp": "",
    "engine/sub/part.cpp": "",
    "engine/unlisted.cpp": "",  # named by no row
    "engine/notes.txt": "",  # no source
    "assembler/pass1.cpp": "",  # a folder without a README
}

EXPECTED = [
    "engine/README.md:19: `bus.h` names no file of engine/sub/",
    "engine/README.md:7: `gone.h` names no file of engine/",
    "engine/unlisted.cpp:1: named in no file table",
]


class CheckReadmeTablesTest(GitTreeTestCase):
    TREE = TREE

    def test_finds_each_fault_and_only_those(self):
        found = sorted(check_readme_tables.faults(self.root))
        self.assertEqual(len(found), len(EXPECTED), "\n".join(found))
        for fault, expected in zip(found, EXPECTED):
            self.assertTrue(fault.startswith(expected), f"{fault!r} does not start with {expected!r}")

    def test_fails_on_a_fault_and_passes_once_it_is_mended(self):
        script = Path(check_readme_tables.__file__)
        self.assertEqual(self.run_script(script).returncode, 1)
        readme = self.root / "engine/README.md"
        readme.write_text(README.replace(", `gone.h`", "").replace("| `bus.h` | not in the subfolder |\n", "")
                          .replace("| `tests/` |", "| `unlisted.cpp` | now named |\n| `tests/` |"))
        self.git("add", ".")
        run = self.run_script(script)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_reads_the_work_tree_added_or_not_and_leaves_ignored_files_out(self):
        self.change_work_tree_only({"engine/new_stage.cpp": "", "engine/out/generated.cpp": ""},
                                   gone="engine/table.inc")
        self.assert_each_starts_with(check_readme_tables.faults(self.root),
                                     EXPECTED + ["engine/README.md:7: `table.inc` names no file of engine/",
                                                 "engine/new_stage.cpp:1: named in no file table"])


if __name__ == "__main__":
    unittest.main()
