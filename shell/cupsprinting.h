#pragma once

#include "shell/platform.h"

class QTextDocument;

namespace tonalmatic {

// Prints the whole document as one job on the print system's default destination, laid out on
// that printer's pages. Whether the print system took the job is known here, not guessed: a job
// it refuses or loses comes back as Failed with its reason.
PrintResult printOnDefaultDestination(const QTextDocument &document);

} // namespace tonalmatic
