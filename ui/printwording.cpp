#include "ui/printwording.h"

#include <QCoreApplication>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

// The cause, in words the person can act on; the print system's own account where it gave one.
QString cause(const PrintResult &result) {
    switch (result.outcome) {
    case PrintOutcome::NoPrinter:
        return Words::tr("no printer is set up on this computer.");
    case PrintOutcome::Unreachable:
        //: %1 says why, as a sentence of its own
        return Words::tr("the print system could not be reached. %1").arg(result.reason).trimmed();
    case PrintOutcome::NoTemporaryFile:
        //: %1 names the folder and why, as a sentence of its own
        return Words::tr("its temporary file could not be made. %1").arg(result.reason).trimmed();
    case PrintOutcome::Failed:
        return result.reason.isEmpty() ? Words::tr("the printer failed.") : result.reason;
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        break;
    }
    return {};
}

} // namespace

std::optional<PrintProblem> printProblem(const PrintResult &result, const QString &couldNotPrint) {
    if (result.outcome == PrintOutcome::Printed || result.outcome == PrintOutcome::Cancelled)
        return std::nullopt;
    const MessageIcon icon = result.outcome == PrintOutcome::NoPrinter ? MessageIcon::Exclamation
                                                                       : MessageIcon::Critical;
    //: %1 what could not be printed, as "The report could not be printed", %2 why
    return PrintProblem{Words::tr("%1: %2").arg(couldNotPrint, cause(result)), icon};
}

} // namespace tonalmatic
