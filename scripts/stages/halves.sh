# Sourced by the end-to-end stages. in_halves COMMAND...: runs the command twice at once, with
# E2E_SHARD=1/2 and 2/2 (each run takes every other scenario), shows both outputs one after the
# other and fails when either run fails.
in_halves() {
  local out first second status=0
  out=$(mktemp -d)
  E2E_SHARD=1/2 "$@" >"$out/1" 2>&1 &
  first=$!
  E2E_SHARD=2/2 "$@" >"$out/2" 2>&1 &
  second=$!
  wait "$first" || status=1
  wait "$second" || status=1
  echo "--- first half"; cat "$out/1"
  echo "--- second half"; cat "$out/2"
  rm -rf "$out"
  return $status
}
