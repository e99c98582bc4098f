# Every window of the program is made by the navigator in app/, so that each window switch is in
# one place and tests can stand in for it; the dialogs of the desktop (message boxes, file choosers,
# the printing progress) are made by the platform in shell/, so that tests can fake them.
#   cmake -DROOT=<project root> -DWORK_DIR=<scratch folder> -P window_makers_test.cmake
# First the check is shown to catch a small tree written wrong, then it runs on the real one.
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/support/source_check.cmake)

set(rooms app ui report shell engine resources)
# The files of the platform: the only ones that make the desktop's dialogs.
set(platform_files shell/qtplatform.cpp shell/cupsprinting.cpp)
set(qt_dialogs "Q[A-Za-z]*Dialog|QMessageBox|QWizard")

# window_classes(<root> <out>): the program's windows, every class of ui/ named as a window.
function(window_classes root out)
  file(GLOB headers "${root}/ui/*.h")
  set(classes "")
  foreach(header IN LISTS headers)
    file(STRINGS "${header}" lines REGEX "^class [A-Za-z]+Window[ :]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^class ([A-Za-z]+Window).*" "\\1" class "${line}")
      list(APPEND classes "${class}")
    endforeach()
  endforeach()
  set(${out} "${classes}" PARENT_SCOPE)
endfunction()

# check_tree(<root> <out>): every place that makes a window where it may not, one line each.
function(check_tree root out)
  window_classes("${root}" windows)
  list(JOIN windows "|" window_names)
  # `new Window(`, `std::make_unique<Window>(`, or a window on the stack: `Window name(` / `;`.
  set(makings "new +(NAMES)[ ({;]" "make_unique<(NAMES)>" "^[ \t]*(NAMES) +[a-z][A-Za-z]*[({;]")
  list(TRANSFORM makings REPLACE "NAMES" "${window_names}" OUTPUT_VARIABLE makes_window)
  list(TRANSFORM makings REPLACE "NAMES" "${qt_dialogs}" OUTPUT_VARIABLE makes_dialog)
  set(broken "")
  foreach(room IN LISTS rooms)
    file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/${room}/*.h" "${root}/${room}/*.cpp")
    foreach(source IN LISTS sources)
      file(STRINGS "${root}/${source}" lines)
      foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
          continue()
        endif()
        if(NOT room STREQUAL "app" AND windows)
          foreach(making IN LISTS makes_window)
            if(line MATCHES "${making}")
              list(APPEND broken "${source}: makes the window ${CMAKE_MATCH_1} outside app/")
            endif()
          endforeach()
        endif()
        if(NOT source IN_LIST platform_files)
          foreach(making IN LISTS makes_dialog)
            if(line MATCHES "${making}")
              list(APPEND broken "${source}: makes the dialog ${CMAKE_MATCH_1} outside the platform")
            endif()
          endforeach()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${broken}" PARENT_SCOPE)
endfunction()

# A small tree with one fault of each kind, and one allowed making of each kind.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/ui/helpwindow.h" "class HelpWindow : public QDialog {\n};\n")
file(WRITE "${WORK_DIR}/ui/mainwindow.cpp"
     "HelpWindow *help() const;\n// new HelpWindow(this) is the navigator's\n"
     "void open() { auto *help = new HelpWindow(this); }\n")
file(WRITE "${WORK_DIR}/ui/other.cpp"
     "void ask() {\n    QMessageBox box(parent);\n}\nvoid f() {\n    HelpWindow help;\n}\n")
file(WRITE "${WORK_DIR}/shell/qtplatform.cpp" "void choose() { QFileDialog dialog(parent); }\n")
file(WRITE "${WORK_DIR}/report/report.cpp"
     "auto d = std::make_unique<QProgressDialog>();\n")
file(WRITE "${WORK_DIR}/app/program.cpp" "void show() { (new HelpWindow(nullptr))->exec(); }\n")
finish_source_check(CHECK check_tree FAULTS "windows made out of place"
  PASSED "every window is made by the navigator, every desktop dialog by the platform"
  EXPECTED
    "ui/mainwindow.cpp: makes the window HelpWindow outside app/"
    "ui/other.cpp: makes the dialog QMessageBox outside the platform"
    "ui/other.cpp: makes the window HelpWindow outside app/"
    "report/report.cpp: makes the dialog QProgressDialog outside the platform")
