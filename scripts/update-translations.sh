#!/usr/bin/env bash
# Brings the translations up to date with the program's sources: every text
# in tr() (or QCoreApplication::translate) under src/ is added to each .ts
# file in translations/ as unfinished, and texts no longer in the sources are
# dropped. Run it after adding or changing a text the player sees, then
# translate the unfinished entries (Qt Linguist, or by hand in the .ts files).
#
#   scripts/update-translations.sh            update translations/*.ts in place
#   scripts/update-translations.sh FOLDER     update copies of them in FOLDER
#                                             (the completeness test does this)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "update-translations: $lupdate is missing; install the dependencies with:" \
       "./scripts/install-deps.sh" >&2
  exit 1
fi

folder=$root/translations
if [ $# -gt 0 ]; then
  folder=$1
  mkdir -p "$folder"
  cp "$root"/translations/*.ts "$folder"/
fi

# No line numbers in the files: a change elsewhere in a source file then
# leaves the translations as they are, and merges stay simple.
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "$root/src" -ts "$folder"/*.ts
