# pelorn_compressed_file(<input> <output>): a build rule that writes <output> as <input>
# compressed with gzip -9 -n (no name or time stamp, so the same input gives the same bytes),
# for the files Debian wants gzipped: manual pages and changelogs.
include_guard(GLOBAL)
find_program(PELORN_GZIP gzip REQUIRED)

function(pelorn_compressed_file input output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${PELORN_GZIP} -9 -n -c ${input} > ${output}
    DEPENDS ${input} ${ARGN}
    COMMENT "Compressing ${output}" VERBATIM)
endfunction()
