#!/bin/sh
# Doxygen's FILTER_PATTERNS runs one program with the file name: the header's comments
# become documentation comments (comment-filter.awk).
exec awk -f "$(dirname "$0")/comment-filter.awk" "$1"
