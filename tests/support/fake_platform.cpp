#include "fake_platform.h"

#include <QTextDocument>
#include <QWidget>

namespace tonalmatic {

PrintOutcome FakePlatform::printDocument(const QTextDocument &document) {
    if (printOutcome != PrintOutcome::Printed)
        return printOutcome;
    printedDocuments.append(document.toPlainText());
    return printer ? printWholeDocument(document, *printer) : PrintOutcome::Printed;
}

void FakePlatform::keepAboveOtherWindows(QWidget *window) {
    windowsKeptAbove.append(window->objectName());
}

} // namespace tonalmatic
