#pragma once

#include "engine/reading.h"

#include <optional>

class QWidget;

namespace tonalmatic {

// Asks where to save `inputs` and saves them there as a reading file. Warns first when the name
// holds characters a reading file cannot keep, and says so when writing fails. True when the file
// was written.
bool SaveReadingFile(QWidget *parent, const BirthInputs &inputs);

// Asks for a reading file and reads it. A file that cannot be a reading file is refused with a
// message. Nothing when cancelled or refused.
std::optional<BirthInputs> OpenReadingFile(QWidget *parent);

} // namespace tonalmatic
