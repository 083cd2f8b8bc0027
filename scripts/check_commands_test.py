#!/usr/bin/env python3
"""The dialog check over a small tree: each way around the seam it must find, and what passes."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_commands  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

# A window whose dialogs all go through their seam.
SOUND = '''// A window.
#include "window.h"
void Window::ask() {
  QEventLoop loop;
  loop.exec();
  OptionsDialog dialog(this);
  show_modal(dialog);
}
'''

# line -> the fault the check must name there, or None where the line must pass.
ROWS = [
    ("dialog.exec();", "dialog shows by exec() rather than show_modal"),
    ("picker->exec();", "picker shows by exec() rather than show_modal"),
    ('QFileDialog::getOpenFileName(this, "Open", folder);', "a dialog shows by QFileDialog::getOpenFileName"),
    ('QMessageBox::warning(this, "Title", "Text");', "a dialog shows by QMessageBox::warning"),
    ("connect(menu_save, &QAction::triggered, this, &Window::save);", None),
    ("// dialog.exec();  a comment", None),
]


class CheckCommandsTest(GitTreeTestCase):
    TREE = {
        "app/window.cpp": SOUND,
        "foundation/windows/show_modal.cpp": "// Shows a dialog.\nint show_modal(QDialog& dialog) { return dialog.exec(); }\n",
        "app/tests/window_test.cpp": "// A test.\nvoid t() { dialog.exec(); connect(b, &QPushButton::clicked, s, f); }\n",
    }

    def faults(self):
        return list(check_commands.faults(self.root))

    def test_a_tree_whose_dialogs_go_through_their_seam_passes(self):
        self.assertEqual(self.faults(), [])
        self.assertEqual(self.run_script(Path(check_commands.__file__)).returncode, 0)

    def test_each_way_around_a_seam_is_found_on_its_line(self):
        for line, fault in ROWS:
            with self.subTest(line=line):
                self.write("app/other.cpp", "// Another window.\nvoid Other::build() {\n  " + line + "\n}\n")
                found = self.faults()
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith("app/other.cpp:3: "), found)
                    self.assertIn(fault, found[0])


if __name__ == "__main__":
    unittest.main()
