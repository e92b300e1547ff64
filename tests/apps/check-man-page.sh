#!/usr/bin/env bash
# check-man-page.sh PROGRAM PAGE: the manual page renders without a warning, and names every
# command, subcommand and option that the program's --help lists (so a new one cannot be
# left out of it).
set -euo pipefail
program="$1"
page="$2"
warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
if [[ -n "$warnings" ]]; then
  echo "$page: man reports:" >&2
  echo "$warnings" >&2
  exit 1
fi
text="$(MANWIDTH=200 MAN_KEEP_FORMATTING=0 man -l "$page" 2>/dev/null | col -b)"
missing=0
# The subcommands and long options of one help text (Subcommands: and Options: sections).
listed() {
  "$program" "$@" --help | awk '
    /^Subcommands:/ { section = "sub"; next }
    /^[A-Z][a-z]*:/ { section = ($0 ~ /^Options:/) ? "opt" : ""; next }
    section == "sub" && NF { print "sub " $1 }
    section == "opt" && NF {
      n = split($1, names, ",")
      for (i = 1; i <= n; ++i) if (names[i] ~ /^--/) { sub(/[:=].*/, "", names[i]); print "opt " names[i] }
    }'
}
walk() {
  local kind word
  while read -r kind word; do
    case "$kind" in
      sub)
        grep -qE "(^|[[:space:]])$*${*:+ }$word([[:space:]]|$)" <<<"$text" ||
          { echo "$page: no entry for '$* $word'" >&2; missing=1; }
        walk "$@" "$word"
        ;;
      opt)
        [[ "$word" == --help ]] && continue
        grep -qF -- "$word" <<<"$text" ||
          { echo "$page: '$*' option $word is not described" >&2; missing=1; }
        ;;
    esac
  done < <(listed "$@")
}
walk
exit "$missing"
