#!/usr/bin/env bash
# The real program over hostile chats in the file room, driven through AT-SPI
# (scripts/player.py):
#  - the time the window takes to answer a menu click while each hostile
#    chat of scripts/hostile_chat.py is polled in auto mode, with whether a
#    call is still taken afterwards (a table);
#  - CPU and resident memory in auto mode (5 ms tick) with a 1 MB speaker
#    name announcing the game and with a 200,000-line (9 MB) chat, against a
#    100-line chat for the program's own memory.
# Needs the program: the bench preset's (cmake --preset bench && cmake
# --build --preset bench), else the default build's.
#
#   ./scripts/measure_hostile.sh [--only sizes|table] [--seconds S] [--clicks N]
#                                [--program-folder DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 "$here/measure_hostile.py" "$@"
