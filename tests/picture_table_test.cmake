# The picture table is read at configure time. A line written wrong must stop the build, naming
# the line, rather than reach the program as a key without its picture; a key must reach the code
# exactly as written.
#   cmake -DMODULE=<picture_table.cmake> -DWORK_DIR=<scratch folder> -P picture_table_test.cmake
cmake_minimum_required(VERSION 3.24)

# One table, read in a process of its own (a wrong table ends the process): prints the code.
if(DEFINED TABLE)
  include("${MODULE}")
  tonalmatic_read_picture_table("${TABLE}")
  tonalmatic_picture_key_functions(keys)
  tonalmatic_picture_path_arrays(paths ":/p/" ".jpg")
  message("drawings: ${TONALMATIC_PICTURE_DRAWINGS}\n${keys}${paths}")
  return()
endif()

set(failures 0)
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(drawing a/one a/two-words n/1)
  file(WRITE "${WORK_DIR}/${drawing}.svg" "<svg/>")
endforeach()

# read(<name> <table text>): reads the table; its output in output_<name>, 0 in result_<name>
# when it was read.
function(read name text)
  file(WRITE "${WORK_DIR}/${name}.txt" "${text}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DMODULE=${MODULE} -DTABLE=${WORK_DIR}/${name}.txt
            -P "${CMAKE_CURRENT_LIST_FILE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result_${name} "${result}" PARENT_SCOPE)
  set(output_${name} "${output}" PARENT_SCOPE)
endfunction()

function(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR failures "${failures} + 1")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Keys with spaces, brackets, quotes and letters beyond ASCII, the comment beside them holding
# what a line may not.
read(good [=[
# A comment may hold | ; [ ] and \ freely.
first | Xipe Totec | a/two-words
first | 1 (Ce)     | n/1

second | Say "hi" | a/one
second | Tōnatiuh | a/two-words
]=])
if(NOT result_good EQUAL 0)
  fail("a good table was refused:\n${output_good}")
endif()
foreach(expected
    [=[drawings: a/two-words;n/1;a/one
]=]
    [=[namespace tonalmatic::picturekeys::first {
inline QString two_words() { return QStringLiteral("Xipe Totec"); }
inline QString _1() { return QStringLiteral("1 (Ce)"); }
} // namespace tonalmatic::picturekeys::first
namespace tonalmatic::picturekeys::second {
inline QString one() { return QStringLiteral("Say \"hi\""); }
inline QString two_words() { return QStringLiteral("Tōnatiuh"); }
}]=]
    [=[inline constexpr Picture first[] = {
    {"Xipe Totec", ":/p/a/two-words.jpg"},
    {"1 (Ce)", ":/p/n/1.jpg"},
};
inline constexpr Picture second[] = {
    {"Say \"hi\"", ":/p/a/one.jpg"},
    {"Tōnatiuh", ":/p/a/two-words.jpg"},
};]=])
  string(FIND "${output_good}" "${expected}" at)
  if(at EQUAL -1)
    fail("the good table did not give\n${expected}\nbut\n${output_good}")
  endif()
endforeach()

# expect_refused(<name> <table text> <what the message must say>)
function(expect_refused name text message)
  read(${name} "${text}")
  if(result_${name} EQUAL 0)
    fail("the wrong table '${name}' was read:\n${output_${name}}")
  else()
    # CMake wraps an error's lines where the paths make them long.
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${output_${name}}")
    string(FIND "${said}" "${message}" at)
    if(at EQUAL -1)
      fail("the wrong table '${name}' did not say \"${message}\" but\n${output_${name}}")
    endif()
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

string(ASCII 59 semicolon)
expect_refused(short "# first line\n\nfirst | Ollin\n" "short.txt:3: want 'list | key | drawing'")
expect_refused(long "first | Ollin | a/one | a/one\n" "long.txt:1: want 'list | key | drawing'")
expect_refused(nodrawing "first | Ollin | a/none\n" "nodrawing.txt:1: no drawing")
expect_refused(emptykey "first |  | a/one\n" "emptykey.txt:1: the key is empty")
expect_refused(listname "First | Ollin | a/one\n" "listname.txt:1: a list name is lower-case")
expect_refused(samekey "first | Ollin | a/one\nfirst | Ollin | n/1\n"
               "samekey.txt:2: 'Ollin' is in first already")
expect_refused(samedrawing "first | Ollin | a/one\nfirst | Atl | a/one\n"
               "samedrawing.txt:2: a/one is in first already")
expect_refused(semicolon "first | Oll${semicolon}in | a/one\n" "'${semicolon}' cannot stand")
expect_refused(bracket "first | Oll[in | a/one\n" "'[' cannot stand")
expect_refused(backslash "first | Oll\\in | a/one\n" "'\\' cannot stand")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} picture table checks failed")
endif()
