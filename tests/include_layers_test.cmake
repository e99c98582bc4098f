# Every quoted include names its folder from the project root, and runs only to the same room or
# a lower one, so the rooms stay a ladder with no include running back up:
#   app -> ui -> report -> shell -> engine, resources
#   cmake -DROOT=<project root> -DWORK_DIR=<scratch folder> -P include_layers_test.cmake
# First the check is shown to catch a small tree written wrong, then it runs on the real one.
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/support/source_check.cmake)

# The rooms each room may include, besides itself and the generated headers in the build tree.
set(may_include_app ui report shell engine resources)
set(may_include_ui report shell engine resources)
set(may_include_report engine resources)
set(may_include_shell engine)
set(may_include_engine)
set(may_include_resources)
set(rooms app ui report shell engine resources)
# Headers a build script writes whole, with no .in beside their includer.
set(generated_by_script engine/cataloguetexts.h)

# check_tree(<root> <out>): the broken rules of the tree at <root>, one line each, into <out>.
function(check_tree root out)
  set(broken "")
  foreach(room IN LISTS rooms)
    file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/${room}/*.h" "${root}/${room}/*.cpp"
         "${root}/${room}/*.h.in")
    foreach(source IN LISTS sources)
      file(STRINGS "${root}/${source}" lines REGEX "^#include \"")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
        if(NOT included MATCHES "^([a-z]+)/")
          list(APPEND broken "${source}: \"${included}\" does not name its folder")
          continue()
        endif()
        set(target_room "${CMAKE_MATCH_1}")
        # A form's class is generated beside the build from the Designer file of the same name.
        set(form "")
        if(included MATCHES "^[a-z]+/ui_([a-z]+)\\.h$")
          set(form "${target_room}/${CMAKE_MATCH_1}.ui")
        endif()
        if(NOT target_room IN_LIST rooms)
          list(APPEND broken "${source}: \"${included}\" is in no room of the program")
        elseif(NOT target_room STREQUAL room AND NOT target_room IN_LIST may_include_${room})
          list(APPEND broken "${source}: ${room}/ may not include ${target_room}/ (\"${included}\")")
        elseif(NOT EXISTS "${root}/${included}" AND NOT EXISTS "${root}/${included}.in"
               AND NOT included IN_LIST generated_by_script
               AND NOT (form AND EXISTS "${root}/${form}"))
          list(APPEND broken "${source}: \"${included}\" does not exist")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${broken}" PARENT_SCOPE)
endfunction()

# A small tree with one fault of each kind, and one include of each allowed kind.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/engine/calendar.h" "#pragma once\n")
file(WRITE "${WORK_DIR}/engine/up.cpp" "#include \"ui/form.h\"\n")
file(WRITE "${WORK_DIR}/shell/bare.cpp" "#include \"calendar.h\"\n")
file(WRITE "${WORK_DIR}/report/sideways.cpp" "#include \"shell/x.h\"\n#include \"engine/calendar.h\"\n")
file(WRITE "${WORK_DIR}/ui/form.h" "#include \"report/gone.h\"\n#include <QWidget>\n")
# A form's class is generated from the Designer file of its name, and only from one that is there.
file(WRITE "${WORK_DIR}/ui/dial.ui" "<ui version=\"4.0\"/>\n")
file(WRITE "${WORK_DIR}/ui/dial.cpp" "#include \"ui/ui_dial.h\"\n#include \"ui/ui_gone.h\"\n")
file(WRITE "${WORK_DIR}/app/main.cpp" "#include \"ui/form.h\"\n#include \"tests/support/x.h\"\n")
finish_source_check(CHECK check_tree FAULTS "includes out of order"
  PASSED "every include names its folder and runs down the rooms"
  EXPECTED
    "app/main.cpp: \"tests/support/x.h\" is in no room of the program"
    "ui/dial.cpp: \"ui/ui_gone.h\" does not exist"
    "ui/form.h: \"report/gone.h\" does not exist"
    "report/sideways.cpp: report/ may not include shell/ (\"shell/x.h\")"
    "shell/bare.cpp: \"calendar.h\" does not name its folder"
    "engine/up.cpp: engine/ may not include ui/ (\"ui/form.h\")")
