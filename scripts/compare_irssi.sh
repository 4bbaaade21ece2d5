#!/usr/bin/env bash
# Measures the real program's CPU and memory (its chat pane shown, unless
# --no-pane) beside irssi in one busy channel of a loopback ngircd (10, 100
# and 1,000 lines a second) and how fast its window answers a menu click
# meanwhile, and over a quiet history with and without a reply awaited;
# prints them and the issues' targets. See scripts/compare_irssi.py. Needs irssi and ngircd
# (scripts/install-deps.sh) and the program (the bench preset's build):
#
#   cmake --preset bench && cmake --build --preset bench
#   ./scripts/compare_irssi.sh [--seconds S] [--history LINES] [--clicks N] [--no-pane] [--program-folder DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 "$here/compare_irssi.py" "$@"
