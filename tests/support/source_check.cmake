# The harness of the checks that read the program's sources (include_layers_test,
# window_makers_test): first the check is shown to catch a small tree written wrong, then it runs
# on the real one.
#   finish_source_check(CHECK <function> EXPECTED <line>... FAULTS <heading> PASSED <line>)
# <function>(<root> <out>) puts one line per fault of the tree at <root> into <out>; EXPECTED are
# the lines it must give for the small tree written in WORK_DIR, FAULTS heads the real tree's.
function(finish_source_check)
  cmake_parse_arguments(arg "" "CHECK;FAULTS;PASSED" "EXPECTED" ${ARGN})
  set(failures 0)
  cmake_language(CALL ${arg_CHECK} "${WORK_DIR}" fixture_broken)
  if(NOT fixture_broken STREQUAL arg_EXPECTED)
    string(REPLACE ";" "\n  " seen "${fixture_broken}")
    string(REPLACE ";" "\n  " wanted "${arg_EXPECTED}")
    message(SEND_ERROR
      "the check read the broken tree wrong; it found:\n  ${seen}\nwanted:\n  ${wanted}")
    math(EXPR failures "${failures} + 1")
  endif()

  cmake_language(CALL ${arg_CHECK} "${ROOT}" real_broken)
  if(real_broken)
    string(REPLACE ";" "\n  " listed "${real_broken}")
    message(SEND_ERROR "${arg_FAULTS}:\n  ${listed}")
    math(EXPR failures "${failures} + 1")
  endif()

  if(failures)
    message(FATAL_ERROR "${failures} failure(s)")
  endif()
  message(STATUS "${arg_PASSED}")
endfunction()
