#!/usr/bin/env bash
# Node rate of two `brantic-cli bench` builds, run alternately on one pinned core: each run's
# nodes/s by the clock and by the processor time the run got, the medians, and the ratio
# NEW / OLD. The processor-time rate is the steadier one when other work shares the machine.
# Fails when either build prints a signature other than 70351117.
# usage: bench/compare_speed.sh OLD_CLI NEW_CLI [ROUNDS]
#   CORE=n picks the core (default 1); RUNNER=wine runs .exe builds under Wine.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_CLI NEW_CLI [ROUNDS]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-3}
core=${CORE:-1}
runner=${RUNNER:-}
expected=70351117
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One bench run in the scratch folder; prints "WALL_RATE CPU_RATE SIGNATURE".
run_one() {
  local cli=$1 line cpu
  TIMEFORMAT='%3U %3S'
  { time (cd "$work" && taskset -c "$core" $runner "$cli" bench > out.txt 2>/dev/null); } 2> "$work/time.txt"
  line=$(tr -d '\r' < "$work/out.txt" | tail -n 1)
  cpu=$(awk '{print $1 + $2}' "$work/time.txt")
  awk -v line="$line" -v cpu="$cpu" 'BEGIN {
    split(line, f, " ")
    printf "%d %d %s\n", f[6], (cpu > 0 ? f[2] / cpu : 0), f[2]
  }'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

status=0
for round in $(seq 1 "$rounds"); do
  for side in old new; do
    cli=${!side}
    read -r wall cpu signature < <(run_one "$cli")
    printf "round %d %-3s %10d nodes/s (clock) %10d nodes/s (processor time) signature %s\n" \
      "$round" "$side" "$wall" "$cpu" "$signature"
    echo "$wall" >> "$work/$side.wall"
    echo "$cpu" >> "$work/$side.cpu"
    if [ "$signature" != "$expected" ]; then
      echo "$side: signature $signature, expected $expected" >&2
      status=1
    fi
  done
done
for kind in wall cpu; do
  o=$(median < "$work/old.$kind")
  n=$(median < "$work/new.$kind")
  label=$([ "$kind" = wall ] && echo "clock" || echo "processor time")
  awk -v o="$o" -v n="$n" -v l="$label" \
    'BEGIN {printf "median by %s: old %.0f, new %.0f nodes/s, ratio %.3f\n", l, o, n, (o > 0 ? n / o : 0)}'
done
exit $status
