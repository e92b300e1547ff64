# The manual pages render without warnings and describe every command and option, and the
# programs tell their version.
find_program(MAN_PROGRAM man)
if(MAN_PROGRAM)
  foreach(entry IN LISTS PELORN_MAN_PAGES)
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 program)
    add_test(NAME pelorn_man_page_${program}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-man-page.sh $<TARGET_FILE:${program}>
                     ${CMAKE_BINARY_DIR}/man/${program}.1)
  endforeach()
endif()
foreach(entry IN LISTS PELORN_MAN_PAGES)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 program)
  add_test(NAME pelorn_version_${program}
           COMMAND sh -c "out=$($0 --version); rc=$?; echo \"$out\"; [ $rc -eq 0 ] && [ \"$out\" = \"$1 $2\" ]"
                   $<TARGET_FILE:${program}> ${program} ${PROJECT_VERSION})
endforeach()
