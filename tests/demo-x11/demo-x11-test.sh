#!/usr/bin/env bash
# pelorn-demo under a real X server, used as a person uses it: keys and clicks sent with
# xdotool, results checked on disk after the demo has quit.
#   demo-x11-test.sh PELORN_DEMO PELORNCTL [FAILURE_FOLDER]
# It starts its own Xvfb on a free display and the demo with a private HOME and XDG folders,
# makes a folder in the file manager pane and names it as it is made (its menu), makes one
# more (its key) and clicks away,
# changes the transparency in the options dialog (Tools menu), opens it again by a key of the
# user's key map, opens a nested dialog from it twice (the focus must come back to the
# button that opened it) and cancels, opens it by each of four more keys of the key map
# (Ctrl+, Shift+, Num 5 and Ctrl+Break) and cancels, changes the transparency with pelornctl
# while the demo runs (the window follows), quits through File > Exit, and checks the
# folders and the options file.
# No window manager runs: focus is given with xdotool windowfocus. When it fails, pictures
# of the screen's windows (xwd files) and the demo's output go to FAILURE_FOLDER.
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

demo="${1:?usage: demo-x11-test.sh PELORN_DEMO PELORNCTL [FAILURE_FOLDER]}"
pelornctl="${2:?usage: demo-x11-test.sh PELORN_DEMO PELORNCTL [FAILURE_FOLDER]}"
failures="${3:-}"
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "demo-x11: $tool is not installed; skipped"; exit 77; }
done

# The folder name typed into the pane: a space and a letter outside ASCII on purpose (a
# small one: xdotool types capitals outside ASCII as small letters).
new_name="Berichte März"
# The transparency before the dialog opens, and after five steps of the slider to the right.
start_percent=40
chosen_percent=45
# What another program then writes to the options file while the demo runs.
live_percent=30

# Nothing here may reach the display of the user who runs the test.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
root="$(mktemp -d "${TMPDIR:-/tmp}/pelorn-demo-x11.XXXXXX")"
xvfb_pid=""
demo_pid=""
step="starting"

# --- What the test started is stopped, whatever happens ------------------------------------

stop() {  # stop PID: TERM, then KILL when it does not end within two seconds
  local pid="$1" i
  [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for ((i = 0; i < 20; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

save_pictures() {
  [[ -n "$failures" && -n "${DISPLAY:-}" ]] || return 0
  display_ours || return 0  # never pictures of another run's server
  rm -rf "$failures"
  mkdir -p "$failures"
  cp "$root/demo.log" "$failures/" 2>/dev/null || true
  command -v xwd >/dev/null || { echo "demo-x11: no xwd, so no pictures of the screen" >&2; return 0; }
  # Each visible window on its own: in a picture of the root window Xvfb shows them black.
  local window
  for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xwd -silent -id "$window" >"$failures/window-$window.xwd" 2>/dev/null || true
  done
  echo "demo-x11: the windows' pictures (xwd) and the demo's output are in $failures" >&2
}

finish() {
  local status=$?
  if ((status != 0 && status != 77)); then
    echo "demo-x11: FAILED while $step" >&2
    if [[ -n "$demo_pid" ]] && ! kill -0 "$demo_pid" 2>/dev/null; then
      local ended=0
      wait "$demo_pid" || ended=$?
      echo "demo-x11: pelorn-demo is no longer running (exit status $ended)" >&2
      demo_pid=""
    fi
    if [[ -n "$xvfb_pid" ]] && ! display_ours; then
      echo "demo-x11: our Xvfb (pid $xvfb_pid) no longer holds $DISPLAY: it was stopped from outside" >&2
    fi
    [[ -s "$root/demo.log" ]] && { echo "--- the demo's output:"; cat "$root/demo.log"; } >&2
    save_pictures || true
  fi
  stop "$demo_pid"
  stop "$xvfb_pid"
  rm -rf "$root"
  exit "$status"
}
trap finish EXIT

fail() {
  echo "demo-x11: $*" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: polls COMMAND every tenth of a second until it succeeds.
wait_until() {
  local tenths=$(($1 * 10)) i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

say() {
  step="$*"
  echo "demo-x11: $*"
}

# --- The X server and a private home ------------------------------------------------------

# Xvfb and the demo run under "setpriv --pdeathsig KILL" (started directly, so that $! is
# their own pid): they end with this script even when it is killed outright (a timeout,
# kill -9) and the trap above never runs. A server left behind keeps its display, and a
# later run must not take it for its own.

# start_xvfb: starts Xvfb on the first free display and sets DISPLAY to it. -displayfd: the
# server writes the display's number once it listens; -dpi 96 keeps Qt from scaling the demo,
# so every run lays out the same. The display counts as ours only when our server listens on
# it (display_ours), so a server of another run that answers on the same number is never used.
start_xvfb() {
  : >"$root/display"
  setpriv --pdeathsig KILL Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$root/display" \
    >"$root/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # The number is known once its line is complete (a read during the write sees part of it).
  display_known() { [[ "$(tail -c 1 "$root/display")" == "" && -s "$root/display" ]] &&
    grep -qx '[0-9]\+' "$root/display"; }
  wait_until 10 display_known || { cat "$root/xvfb.log" >&2; fail "Xvfb did not start"; }
  local number
  number="$(head -n 1 "$root/display")"
  DISPLAY=":$number"
  export DISPLAY
  display_ours
}
# display_ours: our Xvfb still runs and listens on the socket that clients of DISPLAY try
# first (the abstract one, "@/tmp/.X11-unix/XN"). Xvfb takes no lock file with -displayfd, so
# the socket's inode among the server's open files is what tells whose display it is.
display_ours() {
  kill -0 "$xvfb_pid" 2>/dev/null || return 1
  local inode
  for inode in $(awk -v path="@/tmp/.X11-unix/X${DISPLAY#:}" '$8 == path { print $7 }' /proc/net/unix); do
    find "/proc/$xvfb_pid/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q . && return 0
  done
  return 1
}

say "starting Xvfb"
for attempt in 1 2 3; do
  start_xvfb && break
  echo "demo-x11: $DISPLAY is not held by our Xvfb (pid $xvfb_pid); trying another" >&2
  stop "$xvfb_pid"
  xvfb_pid=""
  ((attempt < 3)) || fail "Xvfb found no display of its own"
done
wait_until 10 xdotool getdisplaygeometry || fail "Xvfb on $DISPLAY does not answer"
echo "demo-x11: Xvfb (pid $xvfb_pid) on $DISPLAY"

for folder in home config state data cache run files downloads; do
  mkdir -p "$root/$folder"
done
chmod 700 "$root/run"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_STATE_HOME="$root/state" \
  XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/run"
# No session bus: nothing of the user's desktop is reached, and nothing is started for one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$root/run/no-bus"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI SESSION_MANAGER

options_file="$("$pelornctl" paths | sed -n 's/^options file: //p')"
[[ "$options_file" == "$root/"* ]] || fail "the options file \"$options_file\" is outside the private home"
"$pelornctl" options set TransPercent "$start_percent" >/dev/null
"$pelornctl" options set Transparent 0 >/dev/null
# A key of the user's own key map for the options dialog, as a user binds one.
"$pelornctl" keymap set Ctrl+Shift+F7 ID_TOOLS_OPTIONS >/dev/null
# Keys whose Qt key is a character or the number pad's, or that Qt gives no key code: the
# comma key with Ctrl and with Shift (which types "<"), the number pad's 5, and Ctrl+Break.
for key in "Ctrl+," "Shift+," "Num 5" "Ctrl+Break"; do "$pelornctl" keymap set "$key" ID_TOOLS_OPTIONS >/dev/null; done

# --- Helpers for driving the demo -----------------------------------------------------------

# The visible windows of the demo, one id a line (menus and dialogs are windows of their own).
demo_windows() { xdotool search --onlyvisible --pid "$demo_pid" 2>/dev/null || true; }
window_count() { demo_windows | wc -l; }
named_window() { xdotool search --all --onlyvisible --pid "$demo_pid" --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [[ -n "$(named_window "$1")" ]]; }
window_gone() { [[ -z "$(named_window "$1")" ]]; }
more_windows_than() { (($(window_count) > $1)); }
count_is() { (($(window_count) == $1)); }
has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# focus WINDOW: gives the keyboard focus to the window (no window manager would), unless
# it has it already (Qt gives it to its new dialogs itself).
focus() {
  has_focus "$1" || xdotool windowfocus --sync "$1"
  wait_until 5 has_focus "$1" || fail "window $1 does not take the focus"
}

# open_menu KEYS...: presses KEYS (Alt+letter, then arrows) and waits for the menu to show.
open_menu() {
  local before
  before=$(window_count)
  xdotool key --delay 60 "$@"
  wait_until 5 more_windows_than "$before" || fail "no menu opened for $*"
}

# choose KEY: presses a menu item's mnemonic and waits for the menu to close.
choose() {
  local before
  before=$(window_count)
  xdotool key "$1"
  wait_until 5 count_is $((before - 1)) || fail "the menu stayed open after $1"
}

# opacity WINDOW: the window's _NET_WM_WINDOW_OPACITY in percent (100 when unset).
opacity() {
  local value
  value="$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = \([0-9]*\)$/\1/p')"
  [[ -n "$value" ]] || { echo 100; return; }
  echo $(((value * 100 + 2147483647) / 4294967295))
}
opacity_is() { (($(opacity "$main") == $1)); }

# close_options KEY: closes the options dialog by KEY (Return: OK, Escape: Cancel); the
# window must then show the saved transparency.
close_options() {
  xdotool key "$1"
  wait_until 5 window_gone '^Options' || fail "$1 did not close the options dialog"
  opacity_is $((100 - chosen_percent)) ||
    fail "after $1 the window's opacity is $(opacity "$main")%, not the saved $((100 - chosen_percent))%"
}

# --- The demo ---------------------------------------------------------------------------------

say "starting pelorn-demo"
display_ours || fail "Xvfb (pid $xvfb_pid) no longer holds $DISPLAY"
setpriv --pdeathsig KILL "$demo" --folder "$root/files" --download-folder "$root/downloads" >"$root/demo.log" 2>&1 &
demo_pid=$!
wait_until 20 window_shown '^Pelorn Demo$' || fail "the demo window did not show"
main="$(named_window '^Pelorn Demo$')"
echo "demo-x11: pelorn-demo (pid $demo_pid), window $main"
focus "$main"

say "making a folder with File Manager > New Folder (Alt+I, F) and typing its name"
# The menu bar's mnemonics leave the key map's Alt+letter keys alone: Alt+M is the session
# manager's search, so the menu is "F&ile Manager". New Folder starts the new row's rename.
open_menu alt+i
choose f
wait_until 5 test -d "$root/files/New Folder" || fail "File Manager > New Folder made no \"New Folder\""
xdotool type --delay 40 "$new_name"
xdotool key Return
wait_until 5 test -d "$root/files/$new_name" || fail "the new folder was not renamed to \"$new_name\""
[[ ! -e "$root/files/New Folder" ]] || fail "\"New Folder\" is still there after the rename"

say "changing the transparency in Tools > Options (Alt+T, O; Ctrl+Tab to View)"
focus "$main"
open_menu alt+t
xdotool key o
wait_until 10 window_shown '^Options' || fail "Tools > Options opened no dialog"
dialog="$(named_window '^Options')"
focus "$dialog"
# General, Keyboard and Mouse, Log, then View; its check box and slider by their mnemonics.
# The window's opacity shows each step: the check box clicks a moment after its key, and
# the slider takes keys only once it is enabled.
xdotool key --delay 60 ctrl+Tab ctrl+Tab ctrl+Tab alt+t
wait_until 5 opacity_is $((100 - start_percent)) ||
  fail "\"Make the window transparent\" left the window's opacity at $(opacity "$main")%, not $((100 - start_percent))%"
xdotool key --delay 60 alt+m Right Right Right Right Right
wait_until 5 opacity_is $((100 - chosen_percent)) ||
  fail "after the slider's steps the window's opacity is $(opacity "$main")%, not $((100 - chosen_percent))%"
echo "demo-x11: the window's opacity follows the dialog: $((100 - chosen_percent))%"
# OK keeps the look the dialog showed (Cancel would have put the old one back).
close_options Return

say "making another folder by the New Folder key (Ctrl+Shift+N), then a click into the list"
focus "$main"
xdotool key ctrl+shift+n
wait_until 5 test -d "$root/files/New Folder" || fail "Ctrl+Shift+N made no \"New Folder\""
# A click beside the name in edit ends the rename and keeps the name. The pane is docked at
# the window's right; below its few rows the list is empty.
read -r width height < <(xdotool getwindowgeometry --shell "$main" |
  sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd ' ')
xdotool mousemove --window "$main" $((width - 150)) $((height / 2)) click 1

say "opening the options dialog by the key map's key (Ctrl+Shift+F7), then Escape"
xdotool key ctrl+shift+F7
wait_until 10 window_shown '^Options' || fail "the key map's Ctrl+Shift+F7 opened no options dialog"
focus "$(named_window '^Options')"

# nested_dialog_returns_focus TITLE: Space on the focused button opens the dialog TITLE;
# after Escape closes it the focus is back on that button, so Space opens it once more.
nested_dialog_returns_focus() {
  xdotool key space
  wait_until 5 window_shown "$1" || fail "Space on the focused button opened no \"$1\" dialog"
  xdotool key Escape
  wait_until 5 window_gone "$1" || fail "Escape did not close \"$1\""
  xdotool key space
  wait_until 5 window_shown "$1" ||
    fail "after \"$1\" closed the focus was not back on the button that opened it (Space opened nothing)"
  xdotool key Escape
  wait_until 5 window_gone "$1" || fail "Escape did not close \"$1\" the second time"
}
say "a nested dialog gives the focus back to the button that opened it (Advanced: Text editor)"
# The sheet opens again on the page used last, View; then Security, Update and Advanced,
# whose grid has the focus: Reset to defaults, then Text editor.
xdotool key --delay 60 ctrl+Tab ctrl+Tab ctrl+Tab Tab Tab
nested_dialog_returns_focus '^Text Editor$'
close_options Escape

# X KEYSYM, the key map's NAME for it: each opens the options dialog, Escape closes it.
for pressed in "ctrl+comma:Ctrl+," "shift+comma:Shift+," "Num_Lock KP_5:Num 5" "ctrl+Pause:Ctrl+Break"; do
  say "opening the options dialog by the key map's ${pressed#*:} ($pressed), then Escape"
  focus "$main"
  xdotool key --delay 60 ${pressed%%:*}
  wait_until 10 window_shown '^Options' || fail "the key map's ${pressed#*:} opened no options dialog"
  focus "$(named_window '^Options')"
  close_options Escape
done

say "another program changes the transparency: pelornctl options set TransPercent $live_percent"
"$pelornctl" options set TransPercent "$live_percent" >/dev/null || fail "pelornctl options set TransPercent failed"
wait_until 5 opacity_is $((100 - live_percent)) ||
  fail "the running window's opacity stayed $(opacity "$main")% after pelornctl wrote TransPercent=$live_percent"
echo "demo-x11: the running window follows the options file: $((100 - live_percent))%"

say "quitting with File > Exit (Alt+F, X)"
focus "$main"
open_menu alt+f
xdotool key x
demo_ended() { ! kill -0 "$demo_pid" 2>/dev/null; }
wait_until 10 demo_ended || fail "File > Exit did not end the demo"
status=0
wait "$demo_pid" || status=$?
demo_pid=""
((status == 0)) || fail "the demo ended with status $status"

say "checking the results on disk"
for folder in "$new_name" "New Folder"; do
  [[ -d "$root/files/$folder" ]] || fail "\"$folder\" is gone after the demo ended"
done
section_value() {  # section_value SECTION KEY: KEY's value in SECTION of the options file
  sed -n "/^\[$1\]/,/^\[/{s/^$2=//p}" "$options_file" | tr -d '\r'
}
[[ "$(section_value PelornOptions Transparent)" == 1 ]] ||
  fail "Transparent is \"$(section_value PelornOptions Transparent)\" in $options_file, not 1"
[[ "$(section_value PelornOptions TransPercent)" == "$live_percent" ]] ||
  fail "TransPercent is \"$(section_value PelornOptions TransPercent)\" in $options_file, not $live_percent"
echo "demo-x11: passed: the folders \"$new_name\" and \"New Folder\" in the pane's folder;" \
  "Transparent=1 and TransPercent=$live_percent in $options_file"
