#include "shell/printingmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <memory>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(PrintingModule)
};

// Beside the program in the build tree; where the package installs it, relative to the program,
// so that an unpacked copy of the package finds its own.
QStringList moduleCandidates() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral(TONALMATIC_PRINTING_MODULE)),
            programFolder.filePath(QStringLiteral(TONALMATIC_PRINTING_MODULE_FROM_PROGRAM
                                                  "/" TONALMATIC_PRINTING_MODULE))};
}

// The module, loaded at the first call and kept for the rest of the run (the progress dialog's
// code lives there), or why it could not be.
struct LoadedModule {
    std::unique_ptr<QLibrary> library;
    QString problem;
};

LoadedModule loadModule() {
    QString problem;
    for (const QString &candidate : moduleCandidates()) {
        if (!QFile::exists(candidate))
            continue;
        auto library = std::make_unique<QLibrary>(candidate);
        if (library->load())
            return {std::move(library), {}};
        problem = library->errorString();
    }
    if (problem.isEmpty())
        problem = Words::tr("%1 is not installed.").arg(QStringLiteral(TONALMATIC_PRINTING_MODULE));
    return {nullptr, problem};
}

// The module's entry `name`, or a print system out of reach with the loader's reason.
template <typename Entry> Entry resolveEntry(const char *name, PrintResult &failure) {
    static const LoadedModule module = loadModule();
    QString problem = module.problem;
    if (module.library) {
        if (auto entry = reinterpret_cast<Entry>(module.library->resolve(name)))
            return entry;
        problem = module.library->errorString();
    }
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
