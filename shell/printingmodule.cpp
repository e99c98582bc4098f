#include "shell/printingmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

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

struct LoadedEntry {
    PrintEntry entry = nullptr;
    QString problem;
};

LoadedEntry loadEntry() {
    QString problem;
    for (const QString &candidate : moduleCandidates()) {
        if (!QFile::exists(candidate))
            continue;
        QLibrary module(candidate);
        // Kept loaded for the rest of the run: the progress dialog's code lives there.
        if (auto entry = reinterpret_cast<PrintEntry>(module.resolve(PrintEntryName)))
            return {entry, {}};
        problem = module.errorString();
    }
    if (problem.isEmpty())
        problem = Words::tr("%1 is not installed.").arg(QStringLiteral(TONALMATIC_PRINTING_MODULE));
    return {nullptr, problem};
}

} // namespace

PrintResult printThroughModule(QWidget *parent, const QTextDocument &document) {
    static const LoadedEntry loaded = loadEntry();
    if (!loaded.entry)
        //: %1 is the system's reason
        return {
            PrintOutcome::Unreachable,
            Words::tr("Tonalmatic's printing module could not be loaded: %1").arg(loaded.problem)};
    PrintResult result;
    loaded.entry(parent, &document, &result);
    return result;
}

} // namespace tonalmatic
