#pragma once

#include <QString>
#include <QtGlobal>

// The program's modules: libraries of its own that it loads with QLibrary the first time a person
// needs them (printing, calendar files), so that the system libraries they bring cost nothing at
// start-up. Each is found beside the program in the build tree, or in the package's private
// library folder relative to the program, so that an unpacked copy of the package finds its own.

namespace tonalmatic {

// The entry `symbol` of the module file `moduleFileName` ("libtonalmatic_printing.so"), the
// module loaded at the first call and kept for the rest of the run; nullptr with the loader's
// reason in `problem` when the module or the entry cannot be found.
QFunctionPointer resolveModuleEntry(const QString &moduleFileName, const char *symbol,
                                    QString *problem);

} // namespace tonalmatic
