#pragma once

#include <QDate>

namespace tonalmatic {

// The local calendar date of the system clock: the one place the program reads it. The platform's
// today() answers with it, and so does the command-line reader, which has no platform; its tests
// set the clock from outside (faketime).
QDate localToday();

} // namespace tonalmatic
