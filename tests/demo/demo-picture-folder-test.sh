#!/usr/bin/env bash
# pelorn-demo --picture FILE --folder DIR draws the pane on DIR: the same folder gives the same
# picture, another folder or none (the sample folder) another one; a folder that is not there
# is refused in one line with exit status 2.
#   demo-picture-folder-test.sh PELORN_DEMO
set -euo pipefail
demo="${1:?usage: demo-picture-folder-test.sh PELORN_DEMO}"
root="$(mktemp -d "${TMPDIR:-/tmp}/pelorn-demo-picture.XXXXXX")"
trap 'rm -rf "$root"' EXIT
export QT_QPA_PLATFORM=offscreen

mkdir -p "$root/first/reports" "$root/second"
echo "quarterly figures" >"$root/first/figures.txt"
echo "notes" >"$root/first/notes.md"
echo "other" >"$root/second/other.txt"
# Fixed times, so that the pictures of one folder are the same.
touch -d "2026-05-01 10:00" "$root/first"/* "$root/second"/* "$root/first" "$root/second"

draw() {  # draw PNG [ARGS...]: draws, exit status 0 and a picture, or the test fails
  local png="$1"; shift
  "$demo" --picture "$root/$png" "$@" 2>"$root/$png.err" ||
    { echo "pelorn-demo --picture $png $* failed:"; cat "$root/$png.err"; exit 1; }
  [[ -s "$root/$png" ]] || { echo "pelorn-demo --picture $png $*: no picture"; exit 1; }
}
draw first.png --folder "$root/first"
draw first-again.png --folder "$root/first"
draw second.png --folder "$root/second"
draw sample.png
cmp -s "$root/first.png" "$root/first-again.png" || { echo "one folder gave two pictures"; exit 1; }
cmp -s "$root/first.png" "$root/second.png" && { echo "two folders gave the same picture"; exit 1; }
cmp -s "$root/first.png" "$root/sample.png" && { echo "the folder given drew the sample folder"; exit 1; }

set +e
out="$("$demo" --picture "$root/none.png" --folder "$root/missing" 2>&1)"
rc=$?
set -e
[[ $rc -eq 2 ]] || { echo "a missing folder: exit status $rc, not 2"; exit 1; }
[[ "$out" == "pelorn-demo: --folder $root/missing: no such folder" ]] ||
  { echo "a missing folder: $out"; exit 1; }
[[ ! -e "$root/none.png" ]] || { echo "a missing folder still drew a picture"; exit 1; }
echo "demo-picture-folder: the picture follows --folder"
