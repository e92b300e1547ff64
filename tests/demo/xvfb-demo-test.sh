#!/usr/bin/env bash
# The demo window in a real X server, driven by keys as a person would: Xvfb on a free
# display, pelorn-demo started as a process with a private HOME over a temporary folder, then
# xdotool makes a folder in the pane (File Manager > New Folder, by its key) and switches
# transparency on through Tools > Options (by a key bound in the key map), the View page and
# OK; the results are checked on disk. Skipped (77) without
# Xvfb or xdotool. Everything it starts is stopped on exit.
#   xvfb-demo-test.sh PATH-TO-pelorn-demo PATH-TO-pelornctl
set -euo pipefail
demo="${1:?usage: xvfb-demo-test.sh PATH-TO-pelorn-demo PATH-TO-pelornctl}"
pelornctl="${2:?usage: xvfb-demo-test.sh PATH-TO-pelorn-demo PATH-TO-pelornctl}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch="$(mktemp -d)"
xvfb_pid=""
demo_pid=""
cleanup() {
  if [[ -n "$demo_pid" ]]; then kill "$demo_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "xvfb-demo-test: $*" >&2
  if [[ -n "${PELORN_XVFB_SHOT:-}" ]] && command -v scrot >/dev/null; then scrot -o "$PELORN_XVFB_SHOT" || true; fi
  exit 1
}

# Waits up to 20 seconds for the command to succeed.
wait_for() {
  local i
  for ((i = 0; i < 200; ++i)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Presses the last key with the modifiers before it held, slowly enough for windows to open
# between keys.
chord() {
  local key="${*: -1}" modifiers=("${@:1:$#-1}")
  xdotool keydown "${modifiers[@]}"
  sleep 0.1
  xdotool key "$key"
  sleep 0.1
  xdotool keyup "${modifiers[@]}"
  sleep 0.4
}
press() {
  xdotool key "$1"
  sleep 0.4
}

# Xvfb chooses a free display itself and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n1 "$scratch/display")"

mkdir -p "$scratch/home" "$scratch/folder"
echo "some notes" >"$scratch/folder/notes.txt"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_STATE_HOME="$scratch/home/.local/state"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
export XDG_CONFIG_DIRS="$scratch/etc-xdg"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The options command gets a key of its own in the key map, as a user binds one.
"$pelornctl" keymap set Ctrl+Shift+F7 ID_TOOLS_OPTIONS >/dev/null
"$demo" --folder "$scratch/folder" >"$scratch/demo.log" 2>&1 &
demo_pid=$!

window=""
find_window() { window="$(xdotool search --onlyvisible --name '^Pelorn Demo$' | head -n1)" && [[ -n "$window" ]]; }
wait_for find_window || fail "no demo window: $(cat "$scratch/demo.log")"
xdotool windowfocus --sync "$window"
sleep 0.5

# File Manager > New Folder by its key.
chord ctrl shift n
wait_for test -d "$scratch/folder/New Folder" || fail "the pane made no folder"

# Tools > Options by the key the key map gives it; in the sheet, three pages on to View, the
# transparency check box by its mnemonic, then OK by Enter.
xdotool windowfocus --sync "$window"
chord ctrl shift F7
sheet=""
find_sheet() { sheet="$(xdotool search --onlyvisible --name '^Options' | head -n1)" && [[ -n "$sheet" ]]; }
wait_for find_sheet || fail "the options sheet did not open"
xdotool windowfocus --sync "$sheet"
sleep 0.3
chord ctrl Tab
chord ctrl Tab
chord ctrl Tab
chord alt t
press Return
options="$XDG_CONFIG_HOME/Pelorn/Pelorn.ini"
wait_for grep -q '^Transparent=1' "$options" || fail "Transparent=1 is not in $options: $(cat "$options" 2>/dev/null)"
kill -0 "$demo_pid" || fail "the demo ended: $(cat "$scratch/demo.log")"
echo "xvfb-demo-test: made a folder in the pane and saved an option through the options sheet"
