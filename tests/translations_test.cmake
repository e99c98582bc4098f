# Runs lupdate over the code on a copy of each translation source and fails on any entry it
# leaves unfinished (a string added or changed without its translation) or vanished (a
# translation the code no longer asks for): a string cannot land untranslated.
# The sources of our words for Qt's contexts hold no code of ours for lupdate to compare with:
# they fail on an entry left unfinished or empty.
#   cmake -DLUPDATE=... -DCODE_LIST=<lupdate list file> -DWORK_DIR=... -DTS_FILES="a.ts;b.ts"
#         -DQT_TS_FILES="qt.ts" -P translations_test.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  # As the update_translations target runs it, but keeping what vanished, to find it.
  execute_process(
    COMMAND "${LUPDATE}" -locations none -silent "@${CODE_LIST}" -ts "${copy}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(APPEND failures "lupdate failed on ${name}\n")
    continue()
  endif()
  file(STRINGS "${copy}" lines)
  set(context "")
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<name>(.*)</name>")
      set(context "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND failures "${name}: ${CMAKE_MATCH_1} in ${context}: ${source}\n")
    endif()
  endforeach()
endforeach()
foreach(ts IN LISTS QT_TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(STRINGS "${ts}" lines)
  set(context "")
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<name>(.*)</name>")
      set(context "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>([^<]*)")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"|<translation></translation>")
      string(APPEND failures "${name}: unfinished in ${context}: ${source}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Translations out of step with the code (run the update_translations "
                      "target, then translate):\n${failures}")
endif()
