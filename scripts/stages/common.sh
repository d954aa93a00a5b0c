# Sourced by every stage: the repository's root and the one place where builds are configured.
# Every build lives in build/<name>; the stages that test a build expect it made by its stage.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# configure NAME CMAKE-ARGS...: configures build/NAME with Ninja (a folder made earlier keeps
# the generator it was made with).
configure() {
  local folder="$root/build/$1"
  shift
  local generator=()
  [ -f "$folder/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake "${generator[@]}" -B "$folder" "$@" >/dev/null
}

# needs FILE...: fails with the build to run first when a stage's input is missing.
needs() {
  local file
  for file in "$@"; do
    [ -e "$file" ] || { echo "missing $file: run the stage that builds it first"; return 1; }
  done
}
