"""The translations are complete: lupdate run over the sources (through
scripts/update-translations.sh, into copies of translations/*.ts) leaves no
text unfinished and reports no text it cannot place, and every translation
keeps what the program fills in or acts on: the same placeholders (%1, %n)
and a keyboard mnemonic exactly where the English text has one.

Usage: test_translations.py <source folder>. Run by CTest.
"""

import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SOURCE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
# German and Spanish both have one singular and one plural form.
PLURAL_FORMS = {"de": 2, "es": 2}
PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")
# An ampersand before a letter marks the mnemonic; "&&" is a plain one and
# "&rarr;" an HTML entity.
MNEMONIC = re.compile(r"(?<!&)&(?!&|[a-z]+;|#\d+;)(?=\w)")


def messages(path):
    """(context, source, [translation forms], unfinished) for every message."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            unfinished = translation.get("type") in ("unfinished", "vanished", "obsolete")
            yield name, message.findtext("source"), forms, unfinished


class Translations(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="quorvane-ts-")
        done = subprocess.run([str(SOURCE / "scripts" / "update-translations.sh"), cls.folder.name],
                              capture_output=True, text=True, timeout=120)
        cls.update = done
        cls.files = sorted(Path(cls.folder.name).glob("quorvane_*.ts"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_lupdate_places_every_text(self):
        # A tr() it cannot give a context (a free function named tr) is a
        # text that silently stays English.
        self.assertEqual(self.update.returncode, 0, self.update.stderr)
        self.assertEqual(self.update.stderr.strip(), "")
        self.assertEqual({path.stem[len("quorvane_"):] for path in self.files}, set(PLURAL_FORMS))

    def test_no_text_is_left_untranslated(self):
        for path in self.files:
            missing = [f"{context}: {source!r}" for context, source, forms, unfinished in messages(path)
                       if unfinished or not all(form.strip() for form in forms)]
            self.assertEqual(missing, [], f"{path.name}: translate these (scripts/update-translations.sh "
                                          f"adds new texts to translations/{path.name})")

    def test_translations_keep_placeholders_plural_forms_and_mnemonics(self):
        for path in self.files:
            language = path.stem[len("quorvane_"):]
            for context, source, forms, _ in messages(path):
                where = f"{path.name} {context}: {source!r}"
                if "%n" in source:
                    self.assertEqual(len(forms), PLURAL_FORMS[language], where)
                for form in forms:
                    self.assertEqual(sorted(PLACEHOLDER.findall(form)), sorted(PLACEHOLDER.findall(source)),
                                     f"{where} -> {form!r}")
                    self.assertEqual(len(MNEMONIC.findall(form)), len(MNEMONIC.findall(source)),
                                     f"{where} -> {form!r}")


if __name__ == "__main__":
    unittest.main()
