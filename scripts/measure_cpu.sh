#!/usr/bin/env bash
# Measures the real program's CPU use in auto mode (5 ms tick) against an
# unchanging 5,000-line chat in the file room; prints % of one core (target:
# 10 %). Drives the program through AT-SPI (scripts/player.py). Needs the
# program (the bench preset's build, or make build) and the bench preset's file tool:
#
#   cmake --preset bench && cmake --build --preset bench
#   ./scripts/measure_cpu.sh [--seconds S] [--program-folder DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Several people share this machine: start the search for a free display at a
# random number, so two scripts starting together rarely race for one.
exec xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 "$here/measure_cpu.py" "$@"
