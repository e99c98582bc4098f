#include "shell/printingmodule.h"

#include "shell/modules.h"

#include <QCoreApplication>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(PrintingModule)
};

// The module's entry `name`, or a print system out of reach with the loader's reason.
template <typename Entry> Entry resolveEntry(const char *name, PrintResult &failure) {
    QString problem;
    if (const QFunctionPointer entry =
            resolveModuleEntry(QStringLiteral(TONALMATIC_PRINTING_MODULE), name, &problem))
        return reinterpret_cast<Entry>(entry);
    //: %1 is the system's reason
    failure = {PrintOutcome::Unreachable,
               Words::tr("Tonalmatic's printing module could not be loaded: %1").arg(problem)};
    return nullptr;
}

} // namespace

PrintResult printThroughModule(QWidget *parent, const QTextDocument &document) {
    PrintResult result;
    if (const auto entry = resolveEntry<PrintEntry>(PrintEntryName, result))
        entry(parent, &document, &result);
    return result;
}

PrintDestinationList listDestinationsThroughModule(QWidget *parent) {
    PrintDestinationList list;
    if (const auto entry =
            resolveEntry<ListDestinationsEntry>(ListDestinationsEntryName, list.result))
        entry(parent, &list);
    return list;
}

PrintResult printPdfThroughModule(QWidget *parent, const PdfJob &job) {
    PrintResult result;
    if (const auto entry = resolveEntry<PrintPdfEntry>(PrintPdfEntryName, result))
        entry(parent, &job, &result);
    return result;
}

} // namespace tonalmatic
