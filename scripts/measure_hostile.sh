#!/usr/bin/env bash
# CPU and resident memory of the real program in auto mode (5 ms tick) over
# hostile chats in the file room: a 1 MB speaker name announcing the game and
# a 200,000-line (9 MB) chat, against a 100-line chat for the program's own
# memory. Drives the program through AT-SPI (scripts/player.py). Needs the
# program (make build):
#
#   ./scripts/measure_hostile.sh [--seconds S] [--program-folder DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 "$here/measure_hostile.py" "$@"
