# Brings a translation source (.ts) up to date with the program's code: every string the code
# marks for translation, without line numbers, so that moving code leaves the file alone.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project root> -DTS_FILE=<file.ts> [-DKEEP_VANISHED=ON]
#         -P lupdate.cmake
# The update_translations target drops the entries the code no longer has; the suite's check
# keeps them, to find them.
set(rooms app ui report shell engine)
# Includes name their folder from the project root; lupdate follows them from there to learn which
# namespace a class's tr() belongs to, and so gives its entries the context the program asks for.
set(options -locations none -extensions cpp,h -silent -I .)
if(NOT KEEP_VANISHED)
  list(APPEND options -no-obsolete)
endif()
execute_process(
  COMMAND "${LUPDATE}" ${options} ${rooms} -ts "${TS_FILE}"
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${TS_FILE}")
endif()
