# Turns the text files under TEXT_DIR into C++ functions returning string literals, so the
# texts stay editable as plain files yet the program reads no file at run time.
#   <folder>/<name>.txt     ->  QString tonalmatic::texts::<folder>::<name>()
#   es/<folder>/<name>.txt  ->  the same text in Spanish, which the function returns while the
#                               catalogues speak Spanish (engine/language.h); a text not yet
#                               written in Spanish is given in English.
# A file ends with one newline, which is dropped; any inner newline becomes CR LF.
file(GLOB_RECURSE text_files RELATIVE "${TEXT_DIR}" "${TEXT_DIR}/*.txt")
list(FILTER text_files EXCLUDE REGEX "^es/")
list(SORT text_files)

set(header "// Generated from engine/texts; edit the text files instead.\n#pragma once\n#include <QString>\n")
set(source "// Generated from engine/texts; edit the text files instead.\n#include \"engine/cataloguetexts.h\"\n#include \"engine/language.h\"\n")

# The C++ literal of the text in `file`.
function(text_literal file out)
  file(READ "${file}" text)
  string(REGEX REPLACE "\r?\n$" "" text "${text}")
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\r\\n" text "${text}")
  set(${out} "QStringLiteral(\"${text}\")" PARENT_SCOPE)
endfunction()

foreach(relative IN LISTS text_files)
  get_filename_component(folder "${relative}" DIRECTORY)
  get_filename_component(name "${relative}" NAME_WE)
  string(MAKE_C_IDENTIFIER "${name}" name)
  string(MAKE_C_IDENTIFIER "${folder}" folder)

  text_literal("${TEXT_DIR}/${relative}" english)
  set(body "return ${english};")
  if(EXISTS "${TEXT_DIR}/es/${relative}")
    text_literal("${TEXT_DIR}/es/${relative}" spanish)
    set(body "if (textLanguage() == Language::Spanish) return ${spanish}; ${body}")
  endif()

  string(APPEND header "namespace tonalmatic::texts::${folder} { QString ${name}(); }\n")
  string(APPEND source "QString tonalmatic::texts::${folder}::${name}() { ${body} }\n")
endforeach()

file(WRITE "${OUTPUT_DIR}/cataloguetexts.h.new" "${header}")
file(WRITE "${OUTPUT_DIR}/cataloguetexts.cpp.new" "${source}")
# Rewrite only on change, so an unchanged text does not rebuild what depends on the header.
foreach(generated cataloguetexts.h cataloguetexts.cpp)
  file(COPY_FILE "${OUTPUT_DIR}/${generated}.new" "${OUTPUT_DIR}/${generated}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT_DIR}/${generated}.new")
endforeach()
