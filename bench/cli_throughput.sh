#!/usr/bin/env bash
# Batch throughput of `brantic-cli --mode values` (run to its end) on the solved positions with at
# most 16 empty squares: positions per second, best of three runs.
# usage: bench/cli_throughput.sh [BRANTIC_CLI] [ORACLE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$(realpath "${1:-$root/build/release/cli/brantic-cli}")
oracle=${2:-$root/tests/data/oracle}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$oracle/solved-positions.txt" "$oracle/solved-quiet-positions.txt" |
  awk '!/^#/ && NF && length($1) >= 26 {print $1}' > "$work/positions.txt"
count=$(wc -l < "$work/positions.txt")
best=""
for run in 1 2 3; do
  start=$(date +%s.%N)
  (cd "$work" && "$cli" --mode values --quiet < positions.txt > out.txt)
  end=$(date +%s.%N)
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.6f", b - a}')
  echo "run $run: $count positions in $(printf %.3f "$seconds") s"
  if [ -z "$best" ] || awk -v s="$seconds" -v b="$best" 'BEGIN {exit !(s < b)}'; then
    best=$seconds
  fi
done
awk -v n="$count" -v s="$best" \
  'BEGIN {printf "cli values batch: %d positions, best %.3f s, %.0f positions/s\n", n, s, n / s}'
