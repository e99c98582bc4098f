# Turns the text files under TEXT_DIR into C++ functions returning string literals, so the
# texts stay editable as plain files yet the program reads no file at run time.
#   <folder>/<name>.txt  ->  QString tonalmatic::texts::<folder>::<name>()
# A file ends with one newline, which is dropped; any inner newline becomes CR LF.
file(GLOB_RECURSE text_files RELATIVE "${TEXT_DIR}" "${TEXT_DIR}/*.txt")
list(SORT text_files)

set(header "// Generated from engine/texts; edit the text files instead.\n#pragma once\n#include <QString>\n")
set(source "// Generated from engine/texts; edit the text files instead.\n#include \"engine/cataloguetexts.h\"\n")

foreach(relative IN LISTS text_files)
  get_filename_component(folder "${relative}" DIRECTORY)
  get_filename_component(name "${relative}" NAME_WE)
  string(MAKE_C_IDENTIFIER "${name}" name)
  string(MAKE_C_IDENTIFIER "${folder}" folder)

  file(READ "${TEXT_DIR}/${relative}" text)
  string(REGEX REPLACE "\r?\n$" "" text "${text}")
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\r\\n" text "${text}")

  string(APPEND header "namespace tonalmatic::texts::${folder} { QString ${name}(); }\n")
  string(APPEND source "QString tonalmatic::texts::${folder}::${name}() { return QStringLiteral(\"${text}\"); }\n")
endforeach()

file(WRITE "${OUTPUT_DIR}/cataloguetexts.h.new" "${header}")
file(WRITE "${OUTPUT_DIR}/cataloguetexts.cpp.new" "${source}")
# Rewrite only on change, so an unchanged text does not rebuild what depends on the header.
foreach(generated cataloguetexts.h cataloguetexts.cpp)
  file(COPY_FILE "${OUTPUT_DIR}/${generated}.new" "${OUTPUT_DIR}/${generated}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT_DIR}/${generated}.new")
endforeach()
