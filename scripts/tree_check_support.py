"""What the checks of the tree share: the tracked files of a checkout, the command line that names
its root and reports the faults, and the test base that builds a small git tree with known faults."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path


def tracked_files(root):
    """The names of every file git tracks below root."""
    listing = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True, capture_output=True,
                             text=True).stdout
    return [name for name in listing.split("\0") if name]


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

    def run_script(self, script):
        """The check script run over the tree as test.sh runs it over the repository."""
        return subprocess.run([sys.executable, str(script), str(self.root)], capture_output=True, text=True)
