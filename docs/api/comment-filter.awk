# Doxygen input filter for the public headers: their comments are plain "//" lines, so each
# one becomes a documentation comment. The comment block that opens a file describes the
# file; a comment after a member on its line ("int x;  // why") documents that member.
BEGIN { in_code = 0; in_file_block = 0 }
/^[ \t]*\/\/([^\/].*)?$/ {
  if (!in_code && !in_file_block) { print "/// \\file"; in_file_block = 1 }
  gsub(/\\/, "&&")  # a backslash in a comment is text, not a command
  sub(/\/\//, "///")
  print
  next
}
{
  if ($0 !~ /^[ \t]*(#pragma once)?[ \t]*$/ || in_file_block) in_code = 1
  if (match($0, /[;,{][ \t]+\/\/ /)) {
    head = substr($0, 1, RSTART + RLENGTH - 4)
    tail = substr($0, RSTART + RLENGTH)
    gsub(/\\/, "&&", tail)
    $0 = head "///< " tail
  }
  print
}
