#!/usr/bin/env bash
# `make run`: starts Quorvane against the chat library's demo room.
#  - With a display: the program opens its window there; the room's chat is
#    echoed in this terminal. Play, then close the window.
#  - Without one: a demo game is played headless on a virtual display, the
#    player's part taken through the accessibility interface
#    (scripts/play_demo.py); a screenshot of the window is saved at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$root/build/default/bin/quorvane

if [ ! -x "$program" ]; then
  echo "run: $program is missing; build it first with: make build" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "run: starting Quorvane on display $DISPLAY against the demo chat room."
  echo "run: the room's chat is echoed below; close the window to end."
  export WADAPI_ROOM=${WADAPI_ROOM:-demo} WADAPI_ECHO=1
  status=0
  "$program" || status=$?
  echo "run: Quorvane ended (exit status $status)."
  exit "$status"
fi

if [ -n "${DISPLAY:-}" ]; then
  echo "run: no display found (DISPLAY=$DISPLAY does not answer)."
else
  echo "run: no display found (DISPLAY is not set)."
fi
echo "run: playing a demo game headless on a virtual display instead:"
echo "run: the player presses \"Get Host\", chooses \"1 Line\", turns auto mode on and"
echo "run: waits for Quorvane to claim its Bingo; the chat scrolls by below."
for tool in Xvfb dbus-run-session xdotool /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run: $tool is missing; install the dependencies with: ./scripts/install-deps.sh" >&2
    exit 1
  fi
done

screenshots=$root/build/screenshots
mkdir -p "$screenshots"
# play_demo.py runs itself on a virtual X display and in a D-Bus session of
# its own. The D-Bus daemon and the accessibility registry report every
# service they start; keep those notices out of the show.
quiet() { grep --line-buffered -v -E '^dbus-daemon\[|SpiRegistry daemon is running' || true; }
set +e
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$root/scripts/play_demo.py" \
    --program "$program" --screenshots "$screenshots" --pace "${WADAPI_PACE:-0.3}" \
  2> >(quiet >&2) | quiet
status=${PIPESTATUS[0]}
set -e
exit "$status"
