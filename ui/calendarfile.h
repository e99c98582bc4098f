#pragma once

#include "report/calendarevents.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tonalmatic {

// The iCalendar file of `events`, named `name`, written by the calendar module; empty, with the
// reason in `problem`, when the module cannot be loaded or libical refuses. On QtCore alone, for
// the command-line reader too.
QByteArray calendarFile(const std::vector<CalendarEvent> &events, const QString &name,
                        QString *problem);

} // namespace tonalmatic
