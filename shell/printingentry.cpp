// The symbols the printing module shows the program (shell/printingmodule.h).
#include "shell/cupsprinting.h"
#include "shell/printingmodule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void
tonalmatic_print_on_default_destination(QWidget *parent, const QTextDocument *document,
                                        tonalmatic::PrintResult *result) {
    *result = tonalmatic::printOnDefaultDestination(parent, *document);
}

extern "C" Q_DECL_EXPORT void tonalmatic_list_destinations(QWidget *parent,
                                                           tonalmatic::PrintDestinationList *list) {
    *list = tonalmatic::listDestinations(parent);
}

extern "C" Q_DECL_EXPORT void tonalmatic_print_pdf(QWidget *parent, const tonalmatic::PdfJob *job,
                                                   tonalmatic::PrintResult *result) {
    *result = tonalmatic::printPdfFile(parent, *job);
}

// The program resolves the entry by name and calls it through this type.
static_assert(
    std::is_same_v<decltype(&tonalmatic_print_on_default_destination), tonalmatic::PrintEntry>);
static_assert(
    std::is_same_v<decltype(&tonalmatic_list_destinations), tonalmatic::ListDestinationsEntry>);
static_assert(std::is_same_v<decltype(&tonalmatic_print_pdf), tonalmatic::PrintPdfEntry>);
