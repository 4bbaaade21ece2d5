#!/usr/bin/env bash
# Runs every fuzzer of the fuzz build (build/fuzz/bin/*Fuzzer) for a fixed
# time each, starting from its seed corpus in fuzz/corpus/<name>/ and its
# dictionary fuzz/<name>.dict when present. New inputs go to
# build/fuzz/corpus/<name>/, crashes to build/fuzz/artifacts/.
#   scripts/fuzz.sh [seconds-per-fuzzer] [fuzzer-name...]   (default 60, all)
# e.g. the long runs: scripts/fuzz.sh 300, or scripts/fuzz.sh 300 ChatPathFuzzer.
# FUZZ_BUILD_DIR points it at another fuzz build folder.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))

shopt -s nullglob
if [ $# -gt 0 ]; then
  fuzzers=()
  for name in "$@"; do fuzzers+=("$build/bin/$name"); done
else
  fuzzers=("$build"/bin/*Fuzzer)
fi
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "No fuzzers in $build/bin; build the fuzz preset first." >&2
  exit 1
fi

status=0
for fuzzer in "${fuzzers[@]}"; do
  name="$(basename "$fuzzer")"
  if [ ! -x "$fuzzer" ]; then
    echo "No fuzzer $name in $build/bin." >&2
    status=1
    continue
  fi
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
        -print_final_stats=1 -artifact_prefix="$artifacts/$name-")
  [ -f "$root/fuzz/$name.dict" ] && args+=(-dict="$root/fuzz/$name.dict")
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  echo "== $name for ${seconds}s"
  if ! "$fuzzer" "${args[@]}" "$corpus" "${seeds[@]}"; then
    echo "== $name FAILED; see $artifacts" >&2
    status=1
  fi
done
exit $status
