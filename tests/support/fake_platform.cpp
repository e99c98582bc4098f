#include "tests/support/fake_platform.h"

#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

namespace tonalmatic {

PrintResult FakePlatform::printDocument(QWidget *, const QTextDocument &document) {
    if (printResult.outcome != PrintOutcome::Printed)
        return printResult;
    printedDocuments.append(document.toPlainText());
    if (!printer)
        return printResult;
    printWholeDocument(document, *printer);
    const QPrinter::PrinterState state = printer->printerState();
    if (state == QPrinter::Error || state == QPrinter::Aborted)
        return {PrintOutcome::Failed, {}};
    return printResult;
}

void FakePlatform::keepAboveOtherWindows(QWidget *window) {
    windowsKeptAbove.append(window->objectName());
}

} // namespace tonalmatic
