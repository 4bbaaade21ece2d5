#!/usr/bin/env bash
# `make bench`: runs the benchmarks of the bench preset and prints the ratios
# the poll cycle is held to. Build first (make bench does both):
#
#   cmake --preset bench && cmake --build --preset bench
#   ./scripts/bench.sh                  # about seven minutes
#   ./scripts/bench.sh --benchmark_filter=Poll   # extra arguments go to the binary
#
# What runs (bench/PollBench.cpp): one poll of the real program path (the
# session over the real libwadapi.so in its file room) on transcripts of 1k,
# 10k and 100k chat lines, unchanged and growing between polls, waiting for
# the host's answer to a claim, and with one line appended before each; a
# memchr pass counting CR LF over the same bytes (and over one line's) as the
# baseline; the session's
# start-up with a 1,000-game store. Each is repeated and the median is used.
# Then the claim latency on a real IRC server (scripts/measure_claim_latency.py,
# about five minutes): the real program wins 30 "1 Line" games against
# quorvane-host on a loopback ngircd; median and 90th percentile of the time
# from the completing call reaching the server to the claim reaching it.
# Ratios are taken from CPU time, which other work on a shared machine
# disturbs less than wall time; both are printed. The program's own start-up
# and CPU use are measured by scripts/measure_startup.sh and measure_cpu.sh.
# "Library was built as DEBUG" in the output is about Debian's build of the
# benchmark library itself; the code measured is built Release.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=$root/build/bench/bench/quorvane_poll_bench
if [ ! -x "$binary" ]; then
  echo "bench: $binary is missing; build it with: cmake --preset bench && cmake --build --preset bench" >&2
  exit 1
fi

results=$(mktemp --suffix=.json)
trap 'rm -f "$results"' EXIT

echo "bench: machine load: $(uptime)"
"$binary" --benchmark_min_time=0.5 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=json "$@"

python3 - "$results" <<'PY'
import json, sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
# Medians of the repetitions, in microseconds: name -> (cpu, real).
to_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
median = {}
for run in runs:
    if run.get("aggregate_name", "median") != "median" or run.get("error_occurred"):
        continue
    scale = to_us[run["time_unit"]]
    median[run["run_name"]] = (run["cpu_time"] * scale, run["real_time"] * scale)

def verdict(value, limit):
    return "ok" if value <= limit else f"MISSED by {value / limit:.2f}x"

sizes = [1000, 10000, 100000]
base = {n: median.get(f"BM_CountLineBreaks/{n}") for n in sizes}
print("\nPoll time against the baseline (median; CPU us, wall us in brackets)")
print(f"{'case':<10} {'lines':>7} {'poll':>22} {'baseline':>18} {'poll/baseline':>14}")
for case in ("Unchanged", "Growing"):
    polls = {n: median.get(f"BM_Poll{case}/{n}") for n in sizes}
    for n in sizes:
        if not polls[n] or not base[n]:
            continue
        ratio = polls[n][0] / base[n][0]
        print(f"{case:<10} {n:>7} {polls[n][0]:>10.0f} ({polls[n][1]:>8.0f}) "
              f"{base[n][0]:>7.1f} ({base[n][1]:>7.1f}) {ratio:>14.1f}")
    if polls[100000] and base[100000]:
        ratio = polls[100000][0] / base[100000][0]
        print(f"  {case}: poll/baseline at 100k = {ratio:.1f} (target <= 8: {verdict(ratio, 8)})")
    if polls[100000] and polls[10000] and base[100000] and base[10000]:
        # Past 10k lines memory, not the algorithm, makes both grow faster
        # than the line count; the poll is held to the baseline's own growth.
        scaling = polls[100000][0] / polls[10000][0]
        base_scaling = base[100000][0] / base[10000][0]
        against = scaling / base_scaling
        print(f"  {case}: scaling poll(100k)/poll(10k) = {scaling:.2f}, baseline's own {base_scaling:.2f}; "
              f"poll/baseline scaling = {against:.2f} (target <= 1.5: {verdict(against, 1.5)})")

# The two rows of a poll that reads only what changed: waiting for the
# host's answer over an unchanged chat, and one line appended.
line = median.get("BM_CountLineBreaksInOneLine")
waiting = {n: median.get(f"BM_PollAwaitingReply/{n}") for n in sizes}
appended = {n: median.get(f"BM_PollAppendedLine/{n}") for n in sizes}
print("\nPolls against memchr over the whole text and over the new bytes (median CPU us)")
print(f"{'case':<14} {'lines':>7} {'poll':>10} {'whole':>9} {'new':>7} {'poll/whole':>11}")
for case, polls in (("AwaitingReply", waiting), ("AppendedLine", appended)):
    for n in sizes:
        if not polls[n] or not base[n] or not line:
            continue
        print(f"{case:<14} {n:>7} {polls[n][0]:>10.1f} {base[n][0]:>9.1f} {line[0]:>7.3f} "
              f"{polls[n][0] / base[n][0]:>11.2f}")
if waiting[100000] and base[100000]:
    ratio = waiting[100000][0] / base[100000][0]
    print(f"  AwaitingReply: poll/whole-text memchr at 100k = {ratio:.2f} (target <= 2: {verdict(ratio, 2)})")
if appended[100000] and appended[10000] and base[100000] and base[10000]:
    growth = appended[100000][0] / appended[10000][0]
    base_growth = base[100000][0] / base[10000][0]
    print(f"  AppendedLine: growth 10k -> 100k = {growth:.2f}, memchr's own {base_growth:.2f} "
          f"(target: no worse: {verdict(growth, base_growth)})")

start = median.get("BM_SessionStartUp")
if start:
    print(f"\nSession start-up with a 1,000-game store: {start[0] / 1000:.2f} ms CPU, {start[1] / 1000:.2f} ms wall")
PY

echo
echo "bench: claim latency on a loopback IRC server"
/usr/bin/python3 "$root/scripts/measure_claim_latency.py" --program-folder "$root/build/bench/bin"
