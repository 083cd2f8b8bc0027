#!/usr/bin/env python3
"""The role check over a small git tree: each kind of opening it must refuse, and what it lets pass."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_file_roles  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

# file -> its text; the comment says what the check must make of it.
TREE = {
    "engine/bus.h": "// The memory and port bus.\n#pragma once\n",
    "engine/bus.cpp": '#include "bus.h"\n',  # takes its header's role
    "engine/alu.h": "\n/* Arithmetic and logic. */\n#pragma once\n",  # a block comment after a blank line
    "engine/step.h": "#pragma once\n// One instruction.\n",  # the comment comes too late
    "engine/step.cpp": '#include "step.h"\n',  # its header has no role either
    "engine/run.cpp": '#include "engine/bus.h"\n',  # another file's header is not its own
    "engine/opcodes.inc": "",  # empty
    "engine/tests/bus_test.cpp": "#include <gtest/gtest.h>\n",  # tests need their role too
    "engine/tests/data/program.inc": "ld a,1\n",  # test data
    "scripts/tool.py": '#!/usr/bin/env python3\n"""Does one thing."""\n',
    "scripts/bare.py": "import sys\n",
    "scripts/run.sh": "#!/bin/sh\n# Runs it.\n",
    "scripts/quiet.sh": "#!/bin/sh\nexit 0\n",
    "docs/notes.txt": "no source\n",
}

EXPECTED = [
    "engine/opcodes.inc",
    "engine/run.cpp",
    "engine/step.cpp",
    "engine/step.h",
    "engine/tests/bus_test.cpp",
    "scripts/bare.py",
    "scripts/quiet.sh",
]


class CheckFileRolesTest(GitTreeTestCase):
    TREE = TREE

    def test_finds_each_file_without_a_role_and_only_those(self):
        self.assertEqual(sorted(check_file_roles.files_without_role(self.root)), EXPECTED)

    def test_fails_on_a_fault_and_passes_once_it_is_mended(self):
        script = Path(check_file_roles.__file__)
        self.assertEqual(self.run_script(script).returncode, 1)
        for name in EXPECTED:
            path = self.root / name
            path.write_text("# Says what it is.\n" if path.suffix in {".py", ".sh"} else "// Says what it is.\n")
        run = self.run_script(script)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_reads_the_work_tree_added_or_not_and_leaves_ignored_files_out(self):
        self.change_work_tree_only({"engine/new_stage.h": "#pragma once\n", "engine/out/generated.cpp": "int x;\n"},
                                   gone="engine/opcodes.inc")
        expected = sorted(set(EXPECTED) - {"engine/opcodes.inc"} | {"engine/new_stage.h"})
        self.assertEqual(sorted(check_file_roles.files_without_role(self.root)), expected)


if __name__ == "__main__":
    unittest.main()
