#!/usr/bin/env bash
# An installation that lacks the library's service modules: pelorn-demo says which module it
# cannot load, in one line with exit status 1, and neither aborts nor draws half a window.
#   demo-missing-module-test.sh PELORN_DEMO LIBRARY_FOLDER
set -euo pipefail
demo="${1:?usage: demo-missing-module-test.sh PELORN_DEMO LIBRARY_FOLDER}"
libraries="${2:?usage: demo-missing-module-test.sh PELORN_DEMO LIBRARY_FOLDER}"
root="$(mktemp -d "${TMPDIR:-/tmp}/pelorn-demo-module.XXXXXX")"
trap 'rm -rf "$root"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$root/home"
mkdir -p "$root/lib" "$HOME"
# The libraries without the folder of modules beside them; the loader takes them from here.
cp -L "$libraries/libpelorn.so.0" "$libraries/libpelorn-ui.so.0" "$root/lib/"

set +e
out="$(LD_LIBRARY_PATH="$root/lib" "$demo" --picture "$root/window.png" 2>&1)"
rc=$?
set -e
[[ $rc -eq 1 ]] || { echo "a missing module: exit status $rc, not 1: $out"; exit 1; }
[[ "$out" == "pelorn-demo: cannot load the service module $root/lib/pelorn/pelorn-"*".so: "* ]] ||
  { echo "a missing module: $out"; exit 1; }
[[ "$(wc -l <<<"$out")" -eq 1 ]] || { echo "a missing module, more than one line: $out"; exit 1; }
[[ ! -e "$root/window.png" ]] || { echo "a missing module still drew a picture"; exit 1; }
echo "demo-missing-module: $out"
