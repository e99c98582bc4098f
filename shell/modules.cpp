#include "shell/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMutex>

#include <map>
#include <memory>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Modules)
};

QStringList moduleCandidates(const QString &moduleFileName) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(moduleFileName),
            programFolder.filePath(QStringLiteral(TONALMATIC_MODULES_FROM_PROGRAM "/") +
                                   moduleFileName)};
}

// A module, loaded and kept for the rest of the run (a dialog's code may live there), or why it
// could not be.
struct LoadedModule {
    std::unique_ptr<QLibrary> library;
    QString problem;
};

LoadedModule loadModule(const QString &moduleFileName) {
    QString problem;
    for (const QString &candidate : moduleCandidates(moduleFileName)) {
        if (!QFile::exists(candidate))
            continue;
        auto library = std::make_unique<QLibrary>(candidate);
        if (library->load())
            return {std::move(library), {}};
        problem = library->errorString();
    }
    if (problem.isEmpty())
        //: %1 the file of one of the program's modules
        problem = Words::tr("%1 is not installed.").arg(moduleFileName);
    return {nullptr, problem};
}

} // namespace

QFunctionPointer resolveModuleEntry(const QString &moduleFileName, const char *symbol,
                                    QString *problem) {
    static QMutex guard;
    static std::map<QString, LoadedModule> modules;
    const QMutexLocker locked(&guard);
    auto module = modules.find(moduleFileName);
    if (module == modules.end())
        module = modules.emplace(moduleFileName, loadModule(moduleFileName)).first;
    const LoadedModule &loaded = module->second;
    if (!loaded.library) {
        *problem = loaded.problem;
        return nullptr;
    }
    if (const QFunctionPointer entry = loaded.library->resolve(symbol))
        return entry;
    *problem = loaded.library->errorString();
    return nullptr;
}

} // namespace tonalmatic
