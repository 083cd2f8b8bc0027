#!/usr/bin/env python3
"""The layer check over a small git tree: each kind of fault it must find, and what it lets pass."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

# file -> its text; the comment says what the check must make of the include.
TREE = {
    "foundation/texts.h": "#pragma once\n",
    "foundation/texts.cpp": '#include "texts.h"\n#include "foundation/texts.h"\n',  # own folder
    "engine/bus.cpp": '#include "foundation/texts.h"\n#include <vector>\n',  # lower layer
    "engine/tests/bus_test.cpp": '#include "foundation/tests/helper.h"\n',  # a lower folder's test helper
    "compiler/driver.cpp": '#include "codegen/emit.h"\n',  # lower layer
    "codegen/emit.h": '// emits\n#include "compiler/driver.h"\n',  # upward
    "engine/step.cpp": '  #  include "assembler/parse.h"\n',  # same layer, another folder
    "gadgets/gadget.cpp": '#include "foundation/texts.h"\n',  # folder missing from the table
    "app/main.cpp": '#include "gadgets/gadget.h"\n#include "QtCore/QString"\n',  # included folder missing
    "docs/notes.txt": '#include "mainwindow/main_window.h"\n',  # not a source
}

EXPECTED = [
    "app/main.cpp:1: includes gadgets/",
    "codegen/emit.h:2: codegen/ (layer 2) includes compiler/ (layer 3)",
    "engine/step.cpp:1: engine/ (layer 1) includes assembler/ (layer 1)",
    "gadgets/gadget.cpp:1: the folder gadgets/ is not in the layer table",
]


class CheckLayersTest(GitTreeTestCase):
    TREE = TREE

    def test_finds_each_fault_and_only_those(self):
        found = sorted(check_layers.violations(self.root))
        self.assertEqual(len(found), len(EXPECTED), "\n".join(found))
        for violation, expected in zip(found, EXPECTED):
            self.assertTrue(violation.startswith(expected), f"{violation!r} does not start with {expected!r}")

    def test_fails_on_a_fault_and_passes_once_it_is_mended(self):
        script = Path(check_layers.__file__)
        self.assertEqual(self.run_script(script).returncode, 1)
        for name in ["app/main.cpp", "codegen/emit.h", "engine/step.cpp", "gadgets/gadget.cpp"]:
            self.git("rm", "-q", "-f", name)
        run = self.run_script(script)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_reads_the_work_tree_added_or_not_and_leaves_ignored_files_out(self):
        upward = '#include "mainwindow/main_window.h"\n'
        self.change_work_tree_only({"compiler/new_stage.cpp": upward, "engine/out/generated.cpp": upward},
                                   gone="codegen/emit.h")
        self.assert_each_starts_with(check_layers.violations(self.root),
                                     [fault for fault in EXPECTED if not fault.startswith("codegen/emit.h")] +
                                     ["compiler/new_stage.cpp:1: compiler/ (layer 3) includes mainwindow/ (layer 8)"])


if __name__ == "__main__":
    unittest.main()
