#!/usr/bin/env python3
"""The command and dialog check over a small tree: each way around the seams it must find, and what passes."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_commands  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

# A window whose commands and dialogs all go through their seams.
SOUND = '''// A window.
#include "window.h"
void Window::build() {
  connect(menu_open, &QAction::triggered, this, as_command(this, &Window::open));
  connect(find_button, &QPushButton::clicked, this, as_command([this] { find(); }));
  connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);  // only closes
  connect(row, &Rows::row_clicked, this, [this](int row) { emit picked(row); });  // passed on
  connect(editor, &Editor::text_changed, this, &Window::mark_modified);  // no command's signal
  menu->addAction("Copy", this, as_command(this, &Window::copy));
  menu->addAction("Paste");
  // connect(old_button, &QPushButton::clicked, this, &Window::old);  a comment
}
void Window::ask() {
  QEventLoop loop;
  loop.exec();
  OptionsDialog dialog(this);
  show_modal(dialog);
}
'''

# line -> the fault the check must name there, or None where the line must pass.
ROWS = [
    ("connect(menu_save, &QAction::triggered, this, &Window::save);", "&QAction::triggered runs a command"),
    ("connect(replace_all, &QPushButton::clicked, this, [this] { replace_all(); });",
     "&QPushButton::clicked runs a command"),
    ("connect(entry, &QLineEdit::returnPressed, this, &Window::find);", "&QLineEdit::returnPressed runs a command"),
    ("connect(label, &ClickLabel::double_clicked, this, &Window::open);", "&ClickLabel::double_clicked runs a command"),
    ("connect(list, &QComboBox::activated, this, &Window::pick);", "&QComboBox::activated runs a command"),
    ("connect(new QShortcut(keys, this), &QShortcut::activated, this, &Window::step);",
     "&QShortcut::activated runs a command"),
    ('menu->addAction("Save", this, &Window::save);', "a menu item's slot runs without as_command"),
    ("dialog.exec();", "dialog shows by exec() rather than show_modal"),
    ("picker->exec();", "picker shows by exec() rather than show_modal"),
    ('QFileDialog::getOpenFileName(this, "Open", folder);', "a dialog shows by QFileDialog::getOpenFileName"),
    ('QMessageBox::warning(this, "Title", "Text");', "a dialog shows by QMessageBox::warning"),
    ("connect(close_button, &QPushButton::clicked, this, &QWidget::close);", None),
    ("connect(timer, &QTimer::timeout, this, &Window::tick);", None),
]


class CheckCommandsTest(GitTreeTestCase):
    TREE = {
        "app/window.cpp": SOUND,
        "foundation/windows/show_modal.cpp": "// Shows a dialog.\nint show_modal(QDialog& dialog) { return dialog.exec(); }\n",
        "app/tests/window_test.cpp": "// A test.\nvoid t() { dialog.exec(); connect(b, &QPushButton::clicked, s, f); }\n",
    }

    def faults(self):
        return list(check_commands.faults(self.root))

    def test_a_tree_whose_commands_and_dialogs_go_through_their_seams_passes(self):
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
