#pragma once

// tonalmatic --year-calendar YEAR --pdf FILE [--correlation MODEL] [--lang LANG]: the year
// calendar written as a PDF, with no window, no lock and none of the program's start.

namespace tonalmatic {

// Whether the command line asks for the year calendar rather than the program's windows.
bool asksForYearCalendar(int argc, char *argv[]);

// Writes the calendar the command line asks for; the exit status: 0 when written, 1 when the
// file could not be written, 2 for a command line that names no calendar.
int writeYearCalendarCommand(int argc, char *argv[]);

} // namespace tonalmatic
