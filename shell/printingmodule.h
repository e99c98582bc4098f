#pragma once

#include "shell/platform.h"

class QTextDocument;
class QWidget;

namespace tonalmatic {

// The entry point of the printing module: prints `document` as printOnDefaultDestination does
// (shell/cupsprinting.h) and puts its outcome in `result`.
using PrintEntry = void (*)(QWidget *parent, const QTextDocument *document, PrintResult *result);
inline constexpr char PrintEntryName[] = "tonalmatic_print_on_default_destination";

// Prints through the printing module, loaded the first time: libcups and the libraries it brings
// (TLS, Kerberos, Avahi) took 5 MB and a twelfth of the work of start-up, for a program that
// mostly never prints. A module that cannot be loaded is a print system out of reach, with
// the loader's reason.
PrintResult printThroughModule(QWidget *parent, const QTextDocument &document);

} // namespace tonalmatic
