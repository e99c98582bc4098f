#include "fake_platform.h"

#include <QTextDocument>
#include <QWidget>

namespace tonalmatic {

bool FakePlatform::printDocument(const QTextDocument &document) {
    printedDocuments.append(document.toPlainText());
    return true;
}

void FakePlatform::keepAboveOtherWindows(QWidget *window) {
    windowsKeptAbove.append(window->objectName());
}

} // namespace tonalmatic
