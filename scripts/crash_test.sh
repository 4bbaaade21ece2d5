#!/usr/bin/env bash
# Kills a real writer process with SIGKILL at random moments of repeated
# writings of the recovery set, of the Bingo store and of a card file, 300
# times each, and checks after every kill that what is on disk is whole, from
# one writing, with no stale temporary file. Prints kills, refusals and mixed sets.
# `make test` runs the same test with 15 kills each.
#   scripts/crash_test.sh [kills]     (default 300; needs the default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
test="$root/build/default/bin/test_crash"
if [ ! -x "$test" ]; then
  echo "crash_test: $test is missing; build it with: cmake --preset default && cmake --build --preset default --target test_crash" >&2
  exit 1
fi
QUORVANE_CRASH_KILLS="${1:-300}" "$test"
