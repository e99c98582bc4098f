# Reads the picture table (pictures.txt beside this file) and turns it into code, so that keys
# and drawings are written down once. Runs at configure time; works in script mode too.

# tonalmatic_read_picture_table(<table>)
# Stops with the table's file and line when a line is wrong. Sets in the caller's scope:
#   TONALMATIC_PICTURE_LISTS              the list names, in the table's order
#   TONALMATIC_PICTURES_<list>_KEYS       the keys of one list, in the table's order
#   TONALMATIC_PICTURES_<list>_DRAWINGS   the drawing of each of those keys
#   TONALMATIC_PICTURE_DRAWINGS           every drawing once, in the table's order
function(tonalmatic_read_picture_table table)
  get_filename_component(folder "${table}" DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(READ "${table}" text)
  # Comments emptied, their lines kept, so that the numbers in messages stay right.
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
  # A CMake list cannot carry these faithfully: they would split or join lines unseen.
  string(REGEX MATCH "[][;\\]" unsafe "${text}")
  if(NOT unsafe STREQUAL "")
    message(FATAL_ERROR "${table}: '${unsafe}' cannot stand in the picture table")
  endif()

  set(lists)
  set(all_drawings)
  set(line_number 0)
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    set(where "${table}:${line_number}")

    string(REPLACE "|" ";" fields "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL 3)
      message(FATAL_ERROR "${where}: want 'list | key | drawing', found '${line}'")
    endif()
    list(TRANSFORM fields STRIP)
    list(GET fields 0 list_name)
    list(GET fields 1 key)
    list(GET fields 2 drawing)

    if(NOT list_name MATCHES "^[a-z]+$")
      message(FATAL_ERROR "${where}: a list name is lower-case letters, not '${list_name}'")
    endif()
    if(key STREQUAL "")
      message(FATAL_ERROR "${where}: the key is empty")
    endif()
    if(NOT EXISTS "${folder}/${drawing}.svg")
      message(FATAL_ERROR "${where}: no drawing ${folder}/${drawing}.svg")
    endif()
    # Only the first of two equal keys could ever be found; two keys would show one picture.
    if(key IN_LIST keys_${list_name})
      message(FATAL_ERROR "${where}: '${key}' is in ${list_name} already")
    endif()
    if(drawing IN_LIST drawings_${list_name})
      message(FATAL_ERROR "${where}: ${drawing} is in ${list_name} already")
    endif()

    if(NOT list_name IN_LIST lists)
      list(APPEND lists ${list_name})
    endif()
    list(APPEND keys_${list_name} "${key}")
    list(APPEND drawings_${list_name} "${drawing}")
    if(NOT drawing IN_LIST all_drawings)
      list(APPEND all_drawings "${drawing}")
    endif()
  endforeach()

  set(TONALMATIC_PICTURE_LISTS ${lists} PARENT_SCOPE)
  set(TONALMATIC_PICTURE_DRAWINGS ${all_drawings} PARENT_SCOPE)
  foreach(list_name IN LISTS lists)
    set(TONALMATIC_PICTURES_${list_name}_KEYS "${keys_${list_name}}" PARENT_SCOPE)
    set(TONALMATIC_PICTURES_${list_name}_DRAWINGS "${drawings_${list_name}}" PARENT_SCOPE)
  endforeach()
endfunction()

# The text as the body of a C++ string literal.
function(_tonalmatic_cxx_string out text)
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tonalmatic_picture_key_functions(<out>)
# One namespace per list, one function per key named after its drawing's file name made an
# identifier, as the embedded texts are (gods/xipe-totec -> xipe_totec(), daynumber/1 -> _1()):
#   namespace tonalmatic::picturekeys::daysign { inline QString ollin() { ... "Ollin" ... } }
function(tonalmatic_picture_key_functions out)
  set(code "")
  foreach(list_name IN LISTS TONALMATIC_PICTURE_LISTS)
    string(APPEND code "namespace tonalmatic::picturekeys::${list_name} {\n")
    foreach(key drawing IN ZIP_LISTS TONALMATIC_PICTURES_${list_name}_KEYS
                                     TONALMATIC_PICTURES_${list_name}_DRAWINGS)
      get_filename_component(name "${drawing}" NAME)
      string(MAKE_C_IDENTIFIER "${name}" name)
      _tonalmatic_cxx_string(key "${key}")
      string(APPEND code "inline QString ${name}() { return QStringLiteral(\"${key}\"); }\n")
    endforeach()
    string(APPEND code "} // namespace tonalmatic::picturekeys::${list_name}\n")
  endforeach()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# tonalmatic_picture_path_arrays(<out> <path prefix> <path suffix>)
# One array per list of {key, prefix + drawing + suffix}, in the table's order, of a struct
# named Picture that the surrounding code declares:
#   inline constexpr Picture daysign[] = {{"Xochital", ":/pictures/daysign/xochital.jpg"}, ...};
function(tonalmatic_picture_path_arrays out prefix suffix)
  set(code "")
  foreach(list_name IN LISTS TONALMATIC_PICTURE_LISTS)
    string(APPEND code "inline constexpr Picture ${list_name}[] = {\n")
    foreach(key drawing IN ZIP_LISTS TONALMATIC_PICTURES_${list_name}_KEYS
                                     TONALMATIC_PICTURES_${list_name}_DRAWINGS)
      _tonalmatic_cxx_string(key "${key}")
      string(APPEND code "    {\"${key}\", \"${prefix}${drawing}${suffix}\"},\n")
    endforeach()
    string(APPEND code "};\n")
  endforeach()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()
