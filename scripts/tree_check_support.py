"""What the checks of the tree share: the files of a checkout's work tree, the command line that
names its root and reports the faults, and the test base that builds a small git tree with known faults."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path


def work_tree_files(root):
    """The names of every file of the work tree below root that git does not ignore: the tracked
    ones still there and the new ones not yet added, so that a check sees a file before `git add`
    and never build output."""
    command = ["git", "-C", str(root), "ls-files", "-z", "--cached", "--others", "--exclude-standard"]
    listing = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return sorted({name for name in listing.split("\0") if name and (Path(root) / name).is_file()})


def run_check(faults_of, summary):
    """Prints the faults found below the root named on the command line (the repository by
    default) and the summary after them; the exit status is 1 when there are any."""
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = list(faults_of(root))
    for fault in found:
        print(fault)
    if found:
        print(summary.format(count=len(found)), file=sys.stderr)
        return 1
    return 0


class GitTreeTestCase(unittest.TestCase):
    """A fresh git checkout holding TREE (file name -> text), all of it added."""

    TREE = {}

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for name, text in self.TREE.items():
            self.write(name, text)
        self.git("init", "-q")
        self.git("add", ".")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def git(self, *arguments):
        subprocess.run(["git", "-C", str(self.root), *arguments], check=True)

    def change_work_tree_only(self, files, gone):
        """Writes files (name -> text) without adding them, with .gitignore naming every folder
        out/ as build output's, and deletes the tracked file gone from the work tree alone."""
        self.write(".gitignore", "out/\n")
        for name, text in files.items():
            self.write(name, text)
        (self.root / gone).unlink()

    def assert_each_starts_with(self, found, prefixes):
        """found, sorted, holds one line per prefix, which it starts with."""
        found = sorted(found)
        self.assertEqual(len(found), len(prefixes), "\n".join(found))
        for line, prefix in zip(found, sorted(prefixes)):
            self.assertTrue(line.startswith(prefix), f"{line!r} does not start with {prefix!r}")

    def run_script(self, script):
        """The check script run over the tree as test.sh runs it over the repository."""
        return subprocess.run([sys.executable, str(script), str(self.root)], capture_output=True, text=True)
