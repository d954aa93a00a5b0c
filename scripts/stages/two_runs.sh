# Sourced by the end-to-end stages. two_runs COMMAND...: runs the command twice at once, each run
# in its own X server; the two share the scenarios through a queue folder (E2E_QUEUE), each taking
# the next one not yet taken. Shows both outputs one after the other; fails when either run fails.
two_runs() {
  local out first second status=0
  out=$(mktemp -d)
  mkdir "$out/queue"
  E2E_QUEUE="$out/queue" "$@" >"$out/1" 2>&1 &
  first=$!
  E2E_QUEUE="$out/queue" "$@" >"$out/2" 2>&1 &
  second=$!
  wait "$first" || status=1
  wait "$second" || status=1
  echo "--- first run"; cat "$out/1"
  echo "--- second run"; cat "$out/2"
  rm -rf "$out"
  return $status
}
