#!/usr/bin/env bash
# Checks the installed public headers under INCLUDE_DIR for names that do not belong there:
#  - a name spelled like a macro of the X11 client headers (tests/install/consumer/X11Headers.h):
#    an object-like macro anywhere, a function-like one where a "(" follows; the macros our
#    headers define themselves are left to the consumer built with X11's headers before and
#    after ours (-Werror: a differing definition fails there);
#  - a declaration for tests (a name ending in ForTesting).
#   check-public-names.sh INCLUDE_DIR
set -euo pipefail
include="${1:?usage: check-public-names.sh INCLUDE_DIR}"
cd "$(dirname "${BASH_SOURCE[0]}")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mapfile -t headers < <(find "$include/pelorn" -name '*.h' | sort)
((${#headers[@]} > 0)) || { echo "check-public-names: no headers under $include/pelorn" >&2; exit 1; }

# The macros defined in X11's own files, "O NAME" (object-like) or "F NAME" (function-like).
cpp -dD -E -x c++ consumer/X11Headers.h |
  awk '/^# [0-9]+ "/ { file = $3; next }
       /^#define / && file ~ /\/X11\// {
         name = $2; kind = (name ~ /\(/) ? "F" : "O"; sub(/\(.*/, "", name); print kind, name }' |
  sort -u >"$scratch/x11"
[[ -s "$scratch/x11" ]] || { echo "check-public-names: no X11 macros found (libx11-dev)" >&2; exit 1; }

# Our headers' names without comments, directives and literals: "NAME" or "NAME(" for a name
# a "(" follows, with the header it is in.
for header in "${headers[@]}"; do
  sed -e ':join' -e '/\\$/{N;s/\\\n//;b join}' "$header" | g++ -fpreprocessed -E -P -x c++ - 2>/dev/null |
    sed -E -e '/^[[:space:]]*#/d' -e "s/\"([^\"\\\\]|\\\\.)*\"//g; s/'([^'\\\\]|\\\\.)*'//g" |
    grep -oE '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(?' | sed -E "s/[[:space:]]+//g; s|\$| ${header#"$include"/}|" || true
done | sort -u >"$scratch/ours"
sed -nE 's/^[[:space:]]*#[[:space:]]*define[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\1/p' "${headers[@]}" |
  sort -u >"$scratch/our-macros"

status=0
while read -r token header; do
  name="${token%(}"
  grep -qx "$name" "$scratch/our-macros" && continue
  if grep -qx "O $name" "$scratch/x11" || { [[ "$token" == *"(" ]] && grep -qx "F $name" "$scratch/x11"; }; then
    echo "check-public-names: $header: \"$name\" is spelled like an X11 macro" >&2
    status=1
  fi
done <"$scratch/ours"

if grep -rnE '[A-Za-z0-9_]ForTesting\b' "$include/pelorn" >&2; then
  echo "check-public-names: an installed header declares a test hook (above)" >&2
  status=1
fi
exit "$status"
