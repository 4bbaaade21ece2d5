#!/usr/bin/env bash
# Measures the real program's start-up to its main window on screen, with a
# 1,000-game Bingo store in a temporary copy of the program folder, against a
# bare Qt Widgets window built by the script, and the resident memory of each
# half a second after its window is shown. Prints each run, the medians and
# the ratios to the bare window (targets: start-up within 1.5 times, resident
# memory within 1.2 times). Needs the program (the bench preset's build, or
# make build) and the bench preset's file tool:
#
#   cmake --preset bench && cmake --build --preset bench
#   ./scripts/measure_startup.sh [--runs N] [--program-folder DIR] [--store-games N] [--language de]
#
# The program is measured in German by default, with its translations and
# Qt's loaded; --language en measures it without.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Several people share this machine: start the search for a free display at a
# random number, so two scripts starting together rarely race for one.
exec xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1024x768x24" dbus-run-session -- \
  python3 "$here/measure_startup.py" "$@"
