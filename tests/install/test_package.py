"""The Debian package: CPack packs the built program as `make package` does,
and lintian finds no error in it. The programs in it are stripped, their
debugging symbols are in the -dbgsym package beside it, and it carries the
manual pages, the changelog, a long description, the homepage and the games
section.

Usage: test_package.py <build folder>. Run by CTest.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class DebianPackage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="quorvane-package-")
        out = Path(cls.folder.name)
        packed = run("cpack", "--config", str(BUILD / "CPackConfig.cmake"), "-B", str(out),
                     "-D", "CPACK_PACKAGING_INSTALL_PREFIX=/usr", timeout=300)
        if packed.returncode != 0:
            raise AssertionError(f"cpack failed:\n{packed.stdout}\n{packed.stderr}")
        cls.debs = sorted(out.glob("quorvane_*.deb"))
        cls.debug = sorted(out.glob("quorvane-dbgsym_*.*deb"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_lintian_finds_no_error(self):
        self.assertEqual(len(self.debs), 1)
        # --no-cfg keeps the checks the same whoever runs them.
        checked = run("lintian", "--no-cfg", "--display-info", str(self.debs[0]), timeout=300)
        errors = [line for line in checked.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], checked.stdout)

    def test_the_package_says_what_it_is_and_holds_its_documents(self):
        self.assertEqual(len(self.debs), 1)
        fields = run("dpkg-deb", "--field", str(self.debs[0]), "Section", "Homepage", "Description",
                     check=True).stdout
        self.assertIn("Section: games", fields)
        self.assertRegex(fields, r"Homepage: https://")
        description = fields.split("Description:", 1)[1].splitlines()
        self.assertGreater(len(description), 2, "no long description")
        for line in description[1:]:
            # A continuation line: a blank, then text (a list's ";" is a fault).
            self.assertRegex(line, r"^ [^ ;]", fields)
            self.assertLess(len(line), 80, line)
        contents = run("dpkg-deb", "--contents", str(self.debs[0]), check=True).stdout
        for path in ("./usr/share/man/man6/quorvane.6.gz", "./usr/share/man/man6/quorvane-host.6.gz",
                     "./usr/share/doc/quorvane/changelog.gz", "./usr/share/doc/quorvane/copyright"):
            self.assertIn(path, contents)

    def test_debugging_symbols_are_in_their_own_package(self):
        self.assertEqual(len(self.debug), 1, "no quorvane-dbgsym package")
        contents = run("dpkg-deb", "--contents", str(self.debug[0]), check=True).stdout
        self.assertIn("./usr/lib/debug/.build-id/", contents)


if __name__ == "__main__":
    unittest.main()
