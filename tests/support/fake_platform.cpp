#include "tests/support/fake_platform.h"

#include <QTextDocument>
#include <QWidget>

namespace tonalmatic {

PrintResult FakePlatform::printDocument(const QTextDocument &document) {
    if (printResult.outcome != PrintOutcome::Printed)
        return printResult;
    printedDocuments.append(document.toPlainText());
    if (printer)
        return {printWholeDocument(document, *printer), {}};
    return printResult;
}

void FakePlatform::keepAboveOtherWindows(QWidget *window) {
    windowsKeptAbove.append(window->objectName());
}

} // namespace tonalmatic
