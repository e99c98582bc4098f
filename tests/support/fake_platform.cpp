#include "fake_platform.h"

#include <QTextDocument>

namespace tonalmatic {

PrintOutcome FakePlatform::printDocument(const QTextDocument &document) {
    if (printOutcome != PrintOutcome::Printed)
        return printOutcome;
    printedDocuments.append(document.toPlainText());
    return printer ? printWholeDocument(document, *printer) : PrintOutcome::Printed;
}

} // namespace tonalmatic
