"""The command line answers before any display is needed: --help names the
program in its usage line, and an option nobody knows is refused with a
failure status and a hint, not an abort."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402

ANSWER_TIMEOUT = 30.0


def without_display():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return env


def run(*arguments):
    return subprocess.run([str(harness.runtime_dir() / "quorvane"), *arguments],
                          env=without_display(), capture_output=True, text=True,
                          timeout=ANSWER_TIMEOUT, check=False)


class CommandLineWithoutADisplay(unittest.TestCase):

    def test_help_names_the_program_in_its_usage_line(self):
        answer = run("--help")
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertIn("Usage: quorvane [options]", answer.stdout)

    def test_an_unknown_option_is_refused_with_a_failure_status(self):
        for argument in ("--no-such-option", "-x"):
            with self.subTest(argument=argument):
                answer = run(argument)
                self.assertEqual(answer.returncode, 2, f"{answer.stderr!r}")
                self.assertIn(argument.lstrip("-"), answer.stderr)
                self.assertIn("quorvane --help", answer.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
