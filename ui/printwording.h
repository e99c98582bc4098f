#pragma once

#include "shell/platform.h"

#include <QString>

#include <optional>

// What a person is told when something of the program did not print, worded once for every
// window that prints: the document's own lead-in, then the cause.

namespace tonalmatic {

struct PrintProblem {
    QString text;
    MessageIcon icon;
};

// Why `result` did not print, after `couldNotPrint` ("The report could not be printed"); nothing
// when it printed or the person stopped it.
std::optional<PrintProblem> printProblem(const PrintResult &result, const QString &couldNotPrint);

} // namespace tonalmatic
