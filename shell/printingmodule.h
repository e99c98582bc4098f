#pragma once

#include "shell/platform.h"

class QTextDocument;
class QWidget;

namespace tonalmatic {

// The entry point of the printing module: prints `document` as printOnDefaultDestination does
// (shell/cupsprinting.h) and puts its outcome in `result`.
using PrintEntry = void (*)(QWidget *parent, const QTextDocument *document, PrintResult *result);
inline constexpr char PrintEntryName[] = "tonalmatic_print_on_default_destination";
// Lists the destinations as listDestinations does (shell/cupsprinting.h).
using ListDestinationsEntry = void (*)(QWidget *parent, PrintDestinationList *list);
inline constexpr char ListDestinationsEntryName[] = "tonalmatic_list_destinations";
// Prints a PDF as printPdfFile does (shell/cupsprinting.h).
using PrintPdfEntry = void (*)(QWidget *parent, const PdfJob *job, PrintResult *result);
inline constexpr char PrintPdfEntryName[] = "tonalmatic_print_pdf";

// Prints through the printing module, loaded the first time: libcups and the libraries it brings
// (TLS, Kerberos, Avahi) took 5 MB and a twelfth of the work of start-up, for a program that
// mostly never prints. A module that cannot be loaded is a print system out of reach, with
// the loader's reason.
PrintResult printThroughModule(QWidget *parent, const QTextDocument &document);
PrintDestinationList listDestinationsThroughModule(QWidget *parent);
PrintResult printPdfThroughModule(QWidget *parent, const PdfJob &job);

} // namespace tonalmatic
