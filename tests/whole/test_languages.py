"""The windows speak the desktop's language. With LANGUAGE=de the main
window's menus, buttons and captions are German, with LANGUAGE=es Spanish;
and nothing the main window shows in English is still shown the same way,
except what both languages write alike (Bingo, JackPot, Host, the card's
numbers and column letters). A desktop that prefers English before German
("en:de") keeps English, the program's own language."""

import re

import harness
from harness import START_TIMEOUT, WholeProgramTest
from player import descendants, name_of, role_of, showing

# The selectors' lists hold the games' names: the players' own data, and the
# names the host announces, never translated.
ROLES = ("push button", "label", "menu item", "check box", "panel", "combo box")
MENUS = {"de": ["Datei", "Anzeige", "Einstellungen", "Spiel", "Hilfe"],
         "es": ["Archivo", "Vista", "Configuración", "Juego", "Ayuda"],
         "en": ["File", "View", "Settings", "Game", "Help"]}
TITLES = {"de": "Bingokarte", "es": "Cartón de bingo", "en": "Bingo Card"}
BUTTONS = {"de": ["Neue Karte", "Auto aus", "Host finden", "Karte anmelden"],
           "es": ["Cartón nuevo", "Modo auto: no", "Detectar anfitrión", "Registrar cartón"]}
# Written alike in English, German and Spanish: the card's numbers and
# letters, and words the languages share.
SHARED = re.compile(r"^(|Bingo|JackPot|Host|Quorvane|FS|[BINGO]|[BINGO]? ?\d+)$")


class Languages(WholeProgramTest):

    def shown(self, language):
        """Starts the program in `language` and returns the names of what its
        main window shows, with the window's title and its menu bar."""
        if self.program is not None:
            self.program.stop()
        player = self.start_program(attach=False, LANGUAGE=language)
        player.attach(timeout=START_TIMEOUT)
        window = player.window(TITLES[language.split(":")[0]], timeout=START_TIMEOUT)
        names, menus = {name_of(window)}, []
        for acc in descendants(window):
            try:
                if role_of(acc) not in ROLES or not showing(acc):
                    continue
                if role_of(acc) == "menu item" and role_of(acc.parent) == "menu bar":
                    menus.append(name_of(acc))
                names.add(name_of(acc).strip())
            except Exception:  # pylint: disable=broad-except
                continue  # gone while we looked
        return names, menus

    def test_german_and_spanish_windows_show_no_english_text(self):
        english, english_menus = self.shown("en")
        self.assertEqual(english_menus, MENUS["en"])
        for language in ("de", "es"):
            with self.subTest(language=language):
                names, menus = self.shown(language)
                self.assertEqual(menus, MENUS[language])
                for button in BUTTONS[language]:
                    self.assertIn(button, names)
                untranslated = sorted(name for name in english & names if not SHARED.match(name))
                self.assertEqual(untranslated, [], f"still in English with LANGUAGE={language}")

    def test_a_desktop_preferring_english_keeps_english(self):
        _, menus = self.shown("en:de")
        self.assertEqual(menus, MENUS["en"])


if __name__ == "__main__":
    harness.main()
